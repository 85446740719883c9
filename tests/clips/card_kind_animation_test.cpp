// The card-kind animations: logo name, the logo slots, the hold frame on the Decade family, the
// run-through on the Diend family, and the holder that plays them on.
#include <gtest/gtest.h>

#include "clips/area_animation_parrent.h"
#include "clips/card_kind_animation.h"
#include "clips/logo_slot.h"
#include "clips_world.h"

namespace {

using clips::areaAnimation_parrent;
using clips::CardKindAnimation;
using clips_test::World;
using platform::Clip;

// Plays the card-kind animations tick by tick and compares the frames they pass through with a
// table of key frames per kind. The show function sets belt and card on the rider, adds a holder
// and has it load the animation; the Shown it returns looks up the animation and its two logo
// slots and records runs. The rider must be set before the load, because the logo name is taken on
// the animation's first frame, whereas the belt is read only at the hold frame. The holder tests
// at the end cover kinds that have no animation and content that cannot be played on.
struct Kind {
    const char* cardType;
    int logoTextReady, hold, active, last;
};
// In each row the logo text frame lies two before the hold and "active" one after it, as in 44,
// 46, 47 for kamenride. The tests lean on "active" following the hold directly.
const Kind kKinds[] = {
    {"kamenride", 44, 46, 47, 82},       {"attackride", 29, 31, 32, 72},
    {"formride", 44, 46, 47, 82},        {"finalattackride", 29, 31, 32, 67},
    {"finalformride", 49, 51, 52, 87},
};

// Keeps references only, so the World must outlive it. The accessors search afresh on each call
// and therefore follow a swap of the holder's content; animation() throws std::bad_cast if that
// content is not a card-kind animation.
struct Shown {
    World& w;
    areaAnimation_parrent& holder;

    CardKindAnimation& animation() const { return dynamic_cast<CardKindAnimation&>(*holder.content()); }
    Clip& logo() const { return animation().child<Clip>("areaLogo"); }
    Clip& logoText() const { return animation().child<Clip>("areaLogoText"); }
    static std::string content(Clip& slot) { return slot.child<Clip>("itemSentai").childAt<Clip>(0).className(); }

    // Ticks until the animation has stood still for a while; the frame after each tick.
    std::vector<int> run() {
        std::vector<int> frames;
        int still = 0;
        // Five unchanged ticks in a row count as standing still. The limit of 400 ends the loop
        // for an animation that never stops.
        while (still < 5 && frames.size() < 400) {
            int before = animation().currentFrame();
            w.ticks();
            frames.push_back(animation().currentFrame());
            still = frames.back() == before ? still + 1 : 0;
        }
        // Cuts off the five still ticks, so an animation that is already held gives an empty list.
        // The loop cannot end with fewer than five entries, so the subtraction does not wrap.
        frames.resize(frames.size() - 5);
        return frames;
    }
};

std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int f = from; f <= to; ++f) out.push_back(f);
    return out;
}

// Loading runs the animation's first frame at once, so the logos are already chosen on return and
// the first tick leads to frame 2. A second call in the same World changes the shared rider and
// adds another holder.
Shown show(World& w, const std::string& belt, const std::string& card, const std::string& kind) {
    w.rider().henshinBelt = belt;
    w.rider().itemLeft.name = card;
    auto& holder = w.add<areaAnimation_parrent>("areaAnimation_parrent");
    holder.itemReload(kind);
    return {w, holder};
}

// The cases pin down that "EX" is taken out and "FN" becomes "Final", each at its first occurrence
// only: "aEXbEX" gives "abEX" and "FNxFN" gives "FinalxFN". An "EX" at the very start stays, as in
// "EXaFN", while an "FN" there is replaced. Case matters, so "decadeex" is left alone.
TEST(Clips_CardKindAnimation, TheLogoNameRule) {
    struct {
        const char* card;
        const char* logo;
    } cases[] = {
        {"decadeEX", "decade"},   {"decadeFN", "decadeFinal"}, {"decadeFinal", "decadeFinal"},
        {"decadeFA", "decadeFA"}, {"kuugaDragon", "kuugaDragon"}, {"EXaFN", "EXaFinal"},
        {"aEXbEX", "abEX"},       {"FNxFN", "FinalxFN"},       {"decadeex", "decadeex"},
        {"decadefn", "decadefn"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CardKindAnimation::getNewCustomCardName(c.card), c.logo) << c.card;
}

TEST(Clips_CardKindAnimation, EachKindHoldsOnTheDecadeFamilyUntilPlayedOn) {
    for (const auto& k : kKinds)
        for (const char* belt : {"decadriver", "decade", "decade09", "darkdecade"}) {
            SCOPED_TRACE(std::string(k.cardType) + " on " + belt);
            World w;
            Shown s = show(w, belt, "kuugaFN", k.cardType);
            ASSERT_EQ(s.animation().className(), std::string("animation_") + k.cardType);
            EXPECT_EQ(s.animation().nameCardOrigin, "kuugaFinal");
            EXPECT_EQ(Shown::content(s.logo()), "logoeffect_kuugaFinal");
            EXPECT_EQ(Shown::content(s.logoText()), "logoeffecttext_kuugaFinal");

            std::vector<int> textFrame, logoFrame;
            // Frame 1 ran during the load, so the samples begin at frame 2 and there are hold - 1
            // of them.
            for (int f = 2; f <= k.hold; ++f) {
                w.ticks();
                ASSERT_EQ(s.animation().currentFrame(), f);
                textFrame.push_back(s.logoText().currentFrame());
                logoFrame.push_back(s.logo().currentFrame());
            }
            // For kamenride this is 42 ones for frames 2 to 43; the resize to 45 then appends
            // three twos for frames 44 to 46.
            std::vector<int> wantText(k.logoTextReady - 2, 1);
            wantText.resize(k.hold - 1, 2);
            EXPECT_EQ(textFrame, wantText) << "the logo text goes to \"ready\" on frame " << k.logoTextReady;
            EXPECT_EQ(logoFrame, std::vector<int>(k.hold - 1, 1));
            EXPECT_EQ(s.run(), std::vector<int>{}) << "held";
            EXPECT_FALSE(s.animation().isPlaying());

            // No tick lies between this call and the checks after it, so both the jump to "active"
            // and the logo's change must happen within the call.
            s.holder.playHenshinAnimation();
            EXPECT_EQ(s.animation().currentFrame(), k.active);
            EXPECT_EQ(s.logo().currentFrame(), 2) << "the logo goes to \"ready\" on \"active\"";
            EXPECT_EQ(s.run(), range(k.active + 1, k.last));
            EXPECT_EQ(s.logoText().currentLabel(), "ready");
            EXPECT_EQ(s.logo().currentLabel(), "ready");
        }
}

TEST(Clips_CardKindAnimation, EachKindRunsThroughOnTheDiendFamily) {
    for (const auto& k : kKinds)
        for (const char* belt : {"diend", "diend09"}) {
            SCOPED_TRACE(std::string(k.cardType) + " on " + belt);
            World w;
            Shown s = show(w, belt, "diendEX", k.cardType);
            // For kamenride the expected frames are 2 to 45 and then 47 to 82. The hold frame is
            // left within the same tick that reaches it, so it never shows up in the record.
            std::vector<int> want = range(2, k.hold - 1);
            for (int f : range(k.active, k.last)) want.push_back(f);
            EXPECT_EQ(s.run(), want) << "never stops on frame " << k.hold;
            EXPECT_EQ(s.logo().currentLabel(), "ready");
            EXPECT_EQ(s.logoText().currentLabel(), "ready");
            EXPECT_EQ(Shown::content(s.logo()), "logoeffect_diend");
        }
}

TEST(Clips_CardKindAnimation, TheHoldReadsTheBeltWhenTheHoldFrameIsReached) {
    World w;
    Shown held = show(w, "diend", "kuuga", "kamenride");
    // Twenty ticks lead to frame 21, which is before the hold of either kind (46 and 31), so the
    // belt changes while the animation is still on its way. The first belt would have let it run
    // through, the second makes it hold.
    w.ticks(20);
    w.rider().henshinBelt = "decade";
    held.run();
    EXPECT_EQ(held.animation().currentFrame(), 46);

    Shown through = show(w, "decade", "kuuga", "attackride");
    w.ticks(20);
    w.rider().henshinBelt = "diend09";
    // Here the change goes the other way, and the animation passes its hold at 31 and ends on 72.
    through.run();
    EXPECT_EQ(through.animation().currentFrame(), 72);
}

TEST(Clips_CardKindAnimation, PlayingOnAgainReplaysFromActiveWithTheSameLogo) {
    World w;
    Shown s = show(w, "decade", "agitoFA", "finalattackride");
    // The first run ends at the hold on 31, and the one after playing on ends on 67, so the replay
    // below starts from the last frame.
    s.run();
    s.holder.playHenshinAnimation();
    s.run();
    // The address is kept to show later that the very same logo clip is still in place, not an
    // equal one made anew.
    Clip* logoContent = &s.logo().child<Clip>("itemSentai").childAt<Clip>(0);
    w.rider().itemLeft.name = "ryuki";  // frame 1 is not run again: the logo stays

    s.holder.playHenshinAnimation();
    EXPECT_EQ(s.animation().currentFrame(), 32);
    EXPECT_EQ(s.run(), range(33, 67));
    EXPECT_EQ(&s.logo().child<Clip>("itemSentai").childAt<Clip>(0), logoContent);
    EXPECT_EQ(s.animation().nameCardOrigin, "agitoFA");
}

TEST(Clips_CardKindAnimation, PlayingOnBeforeTheLogoTextFrameSkipsIt) {
    World w;
    Shown s = show(w, "decade", "kuuga", "kamenride");
    // Ten ticks lead to frame 11, far ahead of frame 44 where the logo text would go to "ready".
    w.ticks(10);
    s.holder.playHenshinAnimation();
    EXPECT_EQ(s.animation().currentFrame(), 47);
    EXPECT_EQ(s.run(), range(48, 82));
    EXPECT_EQ(s.logoText().currentFrame(), 1) << "the logo-text frame was jumped over";
    EXPECT_EQ(s.logo().currentLabel(), "ready");
}

TEST(Clips_CardKindAnimation, WithoutALoadedCardOrLogoTheSlotsKeepTheirPlaceholders) {
    // An empty name and an unknown one both lead to no logo class, and the slots drop that
    // failure. The slots still go to "ready", since that moves the slot's own frame and does not
    // depend on its content.
    for (const char* card : {"", "nosuchcard"}) {
        World w;
        Shown s = show(w, "decade", card, "formride");
        EXPECT_EQ(Shown::content(s.logo()), "Symbol11_placeholder") << card;
        EXPECT_EQ(Shown::content(s.logoText()), "Symbol14_placeholder") << card;
        s.run();
        s.holder.playHenshinAnimation();
        s.run();
        EXPECT_EQ(s.animation().currentFrame(), 82) << card;
        EXPECT_EQ(s.logo().currentLabel(), "ready") << card;
        EXPECT_EQ(s.logoText().currentLabel(), "ready") << card;
    }
}

TEST(Clips_AnimationHolder, AKindWithoutAnAnimationKeepsTheEarlierOneToPlayOn) {
    World w;
    Shown s = show(w, "decade", "kuuga", "kamenride");
    s.run();
    s.holder.playHenshinAnimation();
    s.run();
    CardKindAnimation* earlier = &s.animation();
    // With another card set, a rerun of frame 1 would change the logo, so the check for the kuuga
    // logo below proves that the earlier animation was not started afresh.
    w.rider().itemLeft.name = "decadeFinal";

    // Taken after the setup, so errors logged before this point do not count.
    const size_t mark = w.mark();
    for (const char* kind : {"finalkamenattackformride", "finalform", ""}) {
        s.holder.itemReload(kind);
        EXPECT_EQ(&s.animation(), earlier) << kind;
        EXPECT_EQ(earlier->currentFrame(), 82) << kind;
    }
    s.holder.playHenshinAnimation();
    EXPECT_EQ(earlier->currentFrame(), 47);
    EXPECT_EQ(s.run(), range(48, 82));
    EXPECT_EQ(Shown::content(s.logo()), "logoeffect_kuuga");
    EXPECT_TRUE(w.errorsSince(mark).empty());
}

TEST(Clips_AnimationHolder, PlayingOnWithoutACardKindAnimationDoesNothing) {
    World w;
    auto& holder = w.add<areaAnimation_parrent>("areaAnimation_parrent");
    const size_t mark = w.mark();
    holder.playHenshinAnimation();  // the placeholder
    EXPECT_EQ(holder.content()->className(), "areaAnimation_parrent_placeholder");

    w.rider().itemLeft.name = "kuuga";
    holder.itemReload("kamenride");
    // Unlike an unknown kind, "none" has a class of its own, animation_none, so it does replace
    // the animation and leaves nothing to play on.
    holder.itemReload("none");
    EXPECT_EQ(holder.content()->className(), "animation_none");
    holder.playHenshinAnimation();
    // Longer than the longest animation in the table, which has its last frame at 87, so a late
    // start or swap would show.
    w.ticks(100);
    EXPECT_EQ(holder.content()->className(), "animation_none");
    EXPECT_TRUE(w.errorsSince(mark).empty());
}

}  // namespace

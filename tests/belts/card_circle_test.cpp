// The card circles of the Decade-family buckle and their card slots.
#include <gtest/gtest.h>

#include "belts/decade_belt_clip.h"
#include "belts_world.h"
#include "clips/area_animation_parrent.h"

namespace belts_test {
namespace {

// Taps the two card slots and the horizontal base of the Decade-family buckle, then reads the
// outcome from slot labels, itemLeft.indriver and the event log. The upright slot takes two taps,
// from ready to open and from open to active, while the horizontal one goes from ready to active
// in one tap, but only with a unit named. A mark() taken before a tap limits since() and
// playedSince() to what follows it. Running sounds and frames move on only when a test advances
// the virtual clock.
belts::CardSlotClip& slotAt(World& w, const char* path) { return w.inBelt<belts::CardSlotClip>(path); }

TEST(UprightCircle, TheFirstTapOpensSilentlyTheSecondPushesInLaterOnesDoNothing) {
    World w;
    ASSERT_TRUE(w.loadCard("kuuga"));
    auto& slot = slotAt(w, kUprightSlot);
    EXPECT_EQ(slot.currentLabel(), "ready");
    size_t m = w.mark();
    EXPECT_TRUE(w.tapBelt(std::string(kUprightSlot) + ".itemSentai.ridecard"));  // on the card clip itself
    EXPECT_TRUE(slot.isActiveCard);
    EXPECT_EQ(slot.currentLabel(), "open");
    EXPECT_FALSE(w.rider().itemLeft.indriver);
    EXPECT_EQ(w.since(m), std::vector<std::string>{});
    w.waitMs(300);
    EXPECT_EQ(slot.cardOnShow()->currentFrame(), 6);  // the card has run its opening
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    EXPECT_TRUE(w.rider().itemLeft.indriver);
    EXPECT_EQ(slot.currentLabel(), "active");
    w.waitMs(300);
    EXPECT_EQ(slot.currentFrame(), 6);
    EXPECT_FALSE(slot.isPlaying());
    size_t before = w.mark();
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    EXPECT_EQ(w.since(before), std::vector<std::string>{});
    // Emptied by the next pick: "none" closes the slot again.
    w.holder().clearBeltData();
    EXPECT_EQ(slot.currentLabel(), "none");
    EXPECT_FALSE(slot.isActiveCard);
}

TEST(UprightCircle, PushingInLoadsTheCardKindsAnimationExceptForKindsWithoutOne) {
    struct Case { const char* card; const char* kind; const char* shown; };
    for (const Case c : {Case{"kuuga", "", "animation_kamenride"}, Case{"kuugaGrowing", "", "animation_formride"},
                         Case{"elevenriderFA", "", nullptr}, Case{"kuuga", "finalform", nullptr}, Case{"kuuga", "rideride", nullptr}}) {
        SCOPED_TRACE(std::string(c.card) + " " + c.kind);
        World w;
        // Something on show first: a kind without an animation keeps it.
        ASSERT_TRUE(w.loadCard("ryukiStrike"));
        // Two taps are needed each time: the first opens the slot, the second pushes the card in
        // and asks for the animation.
        w.tapBelt(kUprightSlot);
        w.tapBelt(kUprightSlot);
        auto& holder = w.inBelt<clips::areaAnimation_parrent>("henshinBelt.areaAnimation");
        auto* before = holder.content();
        ASSERT_TRUE(w.loadCard(c.card));
        // Overwrites the kind after the load has filled itemLeft and before the push uses it, so
        // that kuuga can serve for finalform and rideride, which have no animation.
        if (*c.kind) w.rider().itemLeft.cardType = c.kind;
        w.tapBelt(kUprightSlot);
        w.tapBelt(kUprightSlot);
        if (c.shown) {
            EXPECT_EQ(holder.content()->className(), c.shown);
        } else {
            EXPECT_EQ(holder.content(), before);
        }
    }
}

TEST(UprightCircle, TakesItsTapsWhateverUnitIsNamed) {
    World w;
    ASSERT_TRUE(w.loadCard("kuuga"));
    // Only the name is set and no unit is attached, which shows that the upright slot ignores the
    // name the horizontal slot depends on.
    w.rider().unitName = "kamenriser";
    w.tapBelt(kUprightSlot);
    size_t m = w.mark();
    // The clock does not move after this tap, so the list holds just the insert sound and not the
    // calls that follow when it ends.
    w.tapBelt(kUprightSlot);
    EXPECT_EQ(w.playedSince(m), std::vector<std::string>{"decadriverInsertSound"});
}

TEST(HorizontalCircle, IgnoresEveryTapWhileNoUnitIsNamed) {
    World w;
    auto& belt = dynamic_cast<belts::DecadeBeltClip&>(w.belt());
    belt.horizontalSlot().itemReload("kuuga");
    w.rider().itemLeft.indriver = true;  // even with a card pushed in, the base answers nothing
    size_t m = w.mark();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(w.tapBelt(kHorizontalSlot));
        EXPECT_TRUE(w.tapBelt(kHorizontalBase));
    }
    w.waitMs(2000);
    EXPECT_EQ(w.since(m), std::vector<std::string>{});
    EXPECT_EQ(belt.horizontalSlot().currentLabel(), "ready");
}

TEST(HorizontalCircle, EveryInsertTapStartsOneMoreChainBesideWhatIsPlaying) {
    World w;
    w.pickUnit("ktouch");
    // Brings the clock to a fixed time, since the expected log lines carry absolute milliseconds.
    w.waitUntil(4000);
    ASSERT_TRUE(w.loadCard("kuuga"));
    auto& slot = slotAt(w, kHorizontalSlot);
    ASSERT_EQ(slot.cardOnShow()->className(), "kuuga");
    size_t m = w.mark();
    EXPECT_TRUE(w.tapBelt(kHorizontalSlot));  // no open step: pushed in at once
    EXPECT_TRUE(w.rider().itemLeft.indriver);
    EXPECT_EQ(slot.currentLabel(), "active");
    w.waitMs(300);
    EXPECT_TRUE(w.tapBelt(kHorizontalSlot));
    w.waitMs(3000);
    // Both chains run the same steps 300 ms apart: the insert sound lasts 600 ms (4000 to 4600),
    // the kind call 1000 ms (4600 to 5600), then the loop starts. The second insert stops nothing,
    // so the two chains overlap and take their channels in turn.
    EXPECT_EQ(w.since(m), (std::vector<std::string>{
                              "4000 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
                              "4300 sound.play decadriverInsertSound offset=0 repeat=0 ch=2",
                              "4600 sound.complete ch=1",
                              "4600 sound.play ridecardKamenRideSound offset=0 repeat=0 ch=3",
                              "4900 sound.complete ch=2",
                              "4900 sound.play ridecardKamenRideSound offset=0 repeat=0 ch=4",
                              "5600 sound.complete ch=3",
                              "5600 sound.play decadriverLoopSound offset=0 repeat=9999 ch=5",
                              "5900 sound.complete ch=4",
                              "5900 sound.play decadriverLoopSound offset=0 repeat=9999 ch=6",
                          }));
    // No animation is asked for, and the card clip is never opened.
    EXPECT_EQ(w.inBelt<clips::areaAnimation_parrent>("henshinBelt.areaAnimation").content()->className(),
              "areaAnimation_parrent_placeholder");
    EXPECT_EQ(slot.cardOnShow()->currentFrame(), 1);
    EXPECT_EQ(slot.currentFrame(), 11);
}

TEST(HorizontalCircle, TheBasePlaysTheOpenSoundWithTheNameCallAndThenTheVoicesWithoutTransforming) {
    struct Case { const char* card; std::vector<std::string> played; };
    const Case cases[] = {
        {"kuugaGrowing", {"decadriverOpenSound", "ridecardKuugaNameSound", "ridecardKuugaGrowingNameSound", "ridecardKuugaGrowingHenshinSound"}},
        {"kuuga", {"decadriverOpenSound", "ridecardKuugaNameSound", "ridecardKuugaHenshinSound"}},  // never the 2009 voice
        {"zeronos", {"decadriverOpenSound", "ridecardZeronosNameSound", "decadriverHenshinEndSound"}},
        {"gavvEX", {"decadriverOpenSound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        World w;
        w.pickUnit("ktouch");
        ASSERT_TRUE(w.loadCard(c.card));
        size_t m = w.mark();
        EXPECT_TRUE(w.tapBelt(kHorizontalBase));  // not pushed in yet: nothing
        EXPECT_EQ(w.since(m), std::vector<std::string>{});
        EXPECT_TRUE(w.tapBelt(kHorizontalSlot));
        // Shorter than the 600 ms insert sound, so the base tap stops the chain before its kind
        // call, and no kind call appears in the played lists. The new mark below leaves out the
        // insert sound itself.
        w.waitMs(500);
        m = w.mark();
        EXPECT_TRUE(w.tapBelt(kHorizontalBase));
        w.waitMs(8000);
        EXPECT_EQ(w.playedSince(m), c.played);
        EXPECT_FALSE(w.rider().isHenshin);
    }
}

TEST(HorizontalCircle, TheBaseTapStopsAllAndStartsAgain) {
    World w;
    w.pickUnit("ktouchdiend");
    w.waitUntil(4000);
    ASSERT_TRUE(w.loadCard("kuuga"));
    EXPECT_TRUE(w.tapBelt(kHorizontalSlot));
    // Long enough for the insert chain to reach its loop on channel 3 (4000 + 600 + 1000 = 5600),
    // so the first base tap at 7000 stops a running loop and its own sounds begin at channel 4.
    w.waitMs(3000);
    size_t m = w.mark();
    EXPECT_TRUE(w.tapBelt(kHorizontalBase));
    // The open sound lasts 800 ms and the name call 1200 ms, so after 1000 ms the first has ended
    // and the second is cut off. Channel 5 therefore gets no complete line and no voice follows
    // it; channel 7 is left to end at 9200, and its voice starts then.
    w.waitMs(1000);
    EXPECT_TRUE(w.tapBelt(kHorizontalBase));
    w.waitMs(5000);
    EXPECT_EQ(w.since(m), (std::vector<std::string>{
                              "7000 sound.stopall",
                              "7000 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
                              "7000 sound.play ridecardKuugaNameSound offset=0 repeat=0 ch=5",
                              "7800 sound.complete ch=4",
                              "8000 sound.stopall",
                              "8000 sound.play decadriverOpenSound offset=0 repeat=0 ch=6",
                              "8000 sound.play ridecardKuugaNameSound offset=0 repeat=0 ch=7",
                              "8800 sound.complete ch=6",
                              "9200 sound.complete ch=7",
                              "9200 sound.play ridecardKuugaHenshinSound offset=0 repeat=0 ch=8",
                              "11600 sound.complete ch=8",
                          }));
}

TEST(CardSlot, LoadingReplacesTheCardOnShowAndAFailedLoadChangesNothing) {
    World w;
    auto& slot = dynamic_cast<belts::DecadeBeltClip&>(w.belt()).uprightSlot();
    slot.itemReload("kuuga");
    auto* first = slot.cardOnShow();
    // Moved off ready and flagged open by hand, so that the next load shows which of the two it
    // resets: the label, not the flag.
    slot.gotoAndStop("open");
    slot.isActiveCard = true;
    slot.itemReload("agito");
    EXPECT_TRUE(first->dropped());
    EXPECT_EQ(slot.cardOnShow()->className(), "agito");
    EXPECT_EQ(slot.cardOnShow()->name, "ridecard");
    EXPECT_EQ(slot.currentLabel(), "ready");
    EXPECT_TRUE(slot.isActiveCard);  // a load leaves the open flag alone
    // Back to open first, because from ready nobody could see whether the failed load had still
    // moved the slot to ready.
    slot.gotoAndStop("open");
    EXPECT_THROW(slot.itemReload("tycoon"), platform::AssetNotFound);
    EXPECT_EQ(slot.cardOnShow()->className(), "agito");
    EXPECT_EQ(slot.currentLabel(), "open");
}

TEST(CardSlot, TheSlotShowsNoCardInNone) {
    World w;
    auto& slot = dynamic_cast<belts::DecadeBeltClip&>(w.belt()).uprightSlot();
    EXPECT_FALSE(slot.itemSentai().visible);
    slot.itemReload("kuuga");
    EXPECT_TRUE(slot.itemSentai().visible);
    slot.gotoAndPlay("active");
    EXPECT_TRUE(slot.itemSentai().visible);
    // The card is not unloaded here; moving to the none label alone must hide itemSentai.
    slot.gotoAndStop("none");
    EXPECT_FALSE(slot.itemSentai().visible);
}

}  // namespace
}  // namespace belts_test

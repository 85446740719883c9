// The Diend-family faces, where they differ from the Decade family: the gun's slide instead of the
// handles, the insert that plays only its insert sound, the opening chain, the trigger and the
// plain shots, none of which but the insert and the transformation stops a sound.
#include <gtest/gtest.h>

#include "belts/diend_belt_clip.h"
#include "belts/diend_face.h"
#include "belts_world.h"
#include "clips/area_animation_parrent.h"

namespace belts_test {
namespace {

constexpr const char* kOverSlot = "henshinBelt.areaCard";
constexpr const char* kGun = "henshinBelt.areaDriver";
constexpr const char* kTrigger = "henshinBelt.activeButtonOver";

belts::DiendFace& face(World& w) { return dynamic_cast<belts::DiendFace&>(w.belt().henshinBelt()); }
// The child that content() returns tells whether an animation was loaded: its class is a
// placeholder until the slide opens with a card in.
clips::areaAnimation_parrent& animationHolder(World& w) { return w.inBelt<clips::areaAnimation_parrent>("henshinBelt.areaAnimation"); }

// The diend belt with the card loaded and pushed in (and handed into the gun) at 4000 ms.
void pushIn(World& w, const std::string& card, const std::string& belt = "diend") {
    // The helper fixes the clock for its callers. The first slot tap opens at 3900 and the second
    // pushes in at 4000. The last wait outlasts the 600 ms insert sound and leaves the clock at
    // 5000, from which the expected times below are counted. A failed ASSERT returns from this
    // helper only, so the calling test would run on.
    w.pickBelt(belt);
    w.waitUntil(3900);
    ASSERT_TRUE(w.loadCard(card));
    w.tapBelt(kOverSlot);
    w.waitUntil(4000);
    w.tapBelt(kOverSlot);
    w.waitMs(1000);
}

TEST(DiendFace, OnlyTheGunMovesTheSlideAndNoUnitRefusesIt) {
    for (const char* unit : {"", "ktouch21", "kamenriser"}) {
        SCOPED_TRACE(unit);
        World w;
        w.pickBelt("diend");
        w.pickUnit(unit);
        // These handles move the driver on a Decade-family belt. Here all three taps together must
        // leave the slide closed, whichever unit is named.
        for (const char* handle : {"henshinBelt.activeLeftButton", "henshinBelt.activeRightButton", "henshinBelt.areaDriverBelt"})
            w.tapBelt(handle);
        EXPECT_FALSE(face(w).isActiveDecade);
        size_t m = w.mark();
        EXPECT_TRUE(w.tapBelt(kGun));
        EXPECT_TRUE(face(w).isActiveDecade);
        EXPECT_EQ(face(w).areaDriver().currentLabel(), "active");
        EXPECT_TRUE(w.tapBelt("henshinBelt.areaDriver.legendDriver.areaCard"));  // inside the gun: the same tap
        EXPECT_FALSE(face(w).isActiveDecade);
        EXPECT_EQ(face(w).areaDriver().currentLabel(), "unactive");
        // No card loaded: the open sound alone, no stop, and the icons stay as they are.
        EXPECT_EQ(w.playedSince(m), (std::vector<std::string>{"diendriverOpenSound", "diendriverOpenSound"}));
        // No time passes between the mark and this line, so no completion can be in the log. Two
        // entries are therefore the two open sounds, with no stop among them.
        EXPECT_EQ(w.since(m).size(), 2u);
        EXPECT_EQ(w.belt().selectCard().currentLabel(), "none");
        EXPECT_TRUE(w.belt().selectUnit().visible);
    }
}

TEST(DiendFace, TheGunIsRefusedOnlyWhileALoadedCardIsNotPushedIn) {
    World w;
    w.pickBelt("diend");
    ASSERT_TRUE(w.loadCard("diend"));
    size_t m = w.mark();
    // A true result says only that the tap landed. The refusal shows in the flag and the empty log
    // below, because each of these three taps returns true and changes nothing that is checked.
    EXPECT_TRUE(w.tapBelt(kGun));
    EXPECT_TRUE(w.tapBelt(kOverSlot));  // opened, not pushed in
    EXPECT_TRUE(w.tapBelt(kGun));
    EXPECT_FALSE(face(w).isActiveDecade);
    EXPECT_EQ(w.since(m), std::vector<std::string>{});
}

TEST(DiendFace, TheInsertPlaysOnlyItsSoundTheOpeningBringsTheKindCallAndTheAnimation) {
    World w;
    w.pickBelt("diend");
    w.waitUntil(4000);
    size_t m = w.mark();
    ASSERT_TRUE(w.loadCard("diendBlast"));
    // The child is noted before the push, so that the comparison after the insert can prove that
    // the insert loads no animation. Only the gun tap replaces it.
    auto* before = animationHolder(w).content();
    EXPECT_TRUE(w.tapBelt(kOverSlot));
    EXPECT_EQ(w.since(m), std::vector<std::string>{});  // the first tap opens silently
    EXPECT_TRUE(w.tapBelt(std::string(kOverSlot) + ".itemSentai.ridecard"));
    EXPECT_TRUE(w.rider().itemLeft.indriver);
    w.waitMs(2000);
    EXPECT_EQ(animationHolder(w).content(), before);
    EXPECT_TRUE(w.tapBelt(kGun));
    EXPECT_EQ(animationHolder(w).content()->className(), "animation_attackride");
    w.waitMs(6000);
    // Two sounds start together at 6000, and the chain hangs on the longer one: the open sound
    // ends at 6500 and starts nothing, while the 900 ms card sound ends at 6900 and brings the
    // kind call. That runs 1000 ms to 7900, the name 1200 ms to 9100, and then the loop starts.
    // The single stopall belongs to the insert, and the opening adds none.
    EXPECT_EQ(w.since(m), (std::vector<std::string>{
                              "4000 sound.stopall",
                              "4000 sound.play diendriverInsertCardSound offset=0 repeat=0 ch=1",
                              "4600 sound.complete ch=1",
                              "6000 sound.play diendriverOpenSound offset=0 repeat=0 ch=2",
                              "6000 sound.play diendriverOpenWithCardSound offset=0 repeat=0 ch=3",
                              "6500 sound.complete ch=2",
                              "6900 sound.complete ch=3",
                              "6900 sound.play ridecardAttackRideSound offset=0 repeat=0 ch=4",
                              "7900 sound.complete ch=4",
                              "7900 sound.play ridecardDecadeBlastNameSound offset=0 repeat=0 ch=5",
                              "9100 sound.complete ch=5",
                              "9100 sound.play diendriverLoopSound offset=0 repeat=9999 ch=6",
                          }));
    // On a Diend-family belt the animation runs through at once.
    auto* shown = animationHolder(w).content();
    // The last frame is reached within the wait, with no further tap to drive the animation on.
    EXPECT_EQ(shown->currentFrame(), shown->totalFrames());
}

TEST(DiendFace, WhatFollowsTheKindCallWhenTheSlideOpens) {
    // A non-empty kind replaces the card's own cardType after the push, and an empty one leaves
    // the card as loaded. That gives kinds which no card in this table brings by itself.
    struct Case { const char* card; const char* kind; std::vector<std::string> played; };
    const Case cases[] = {
        {"diend", "", {"diendriverOpenSound", "diendriverOpenWithCardSound", "ridecardKamenRideSound", "diendriverLoopSound x9999"}},
        {"diend", "finalform", {"diendriverOpenSound", "diendriverOpenWithCardSound", "ridecardKamenRideSound", "diendriverLoopSound x9999"}},
        {"kuugaGrowing", "", {"diendriverOpenSound", "diendriverOpenWithCardSound", "ridecardFormRideSound", "ridecardKuugaNameSound",
                              "ridecardKuugaGrowingNameSound", "diendriverSummonSound"}},
        {"diendFA", "", {"diendriverOpenSound", "diendriverOpenWithCardSound", "ridecardFinalAttackRideSound",
                         "ridecardDiendFinishNameSound", "diendriverLoopSound x9999"}},
        {"decadriver", "", {"diendriverOpenSound", "diendriverOpenWithCardSound", "ridecardFinalFormRideSound",
                            "ridecardDecadeFinishNameSound", "diendriverLoopSound x9999"}},
        {"elevenriderFA", "", {"diendriverOpenSound", "diendriverOpenWithCardSound", "ridecardFinalKamenAttackFormRideSound",
                               "ridecardDecadeFinishNameSound", "diendriverLoopSound x9999"}},
        {"diend", "rideride", {"diendriverOpenSound"}},  // no kind call: the open sound alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " " + c.kind);
        World w;
        pushIn(w, c.card);
        // Testing the first character tells an empty kind from a given one. The overwrite must
        // come after pushIn, which loads the card, and before the gun tap, which picks the kind
        // call.
        if (*c.kind) w.rider().itemLeft.cardType = c.kind;
        size_t m = w.mark();
        EXPECT_TRUE(w.tapBelt(kGun));
        w.waitMs(10000);
        // Only the sounds started are compared here, in their order and with the repeat count as
        // "x9999". Times and channels are left to the full log of the test above.
        EXPECT_EQ(w.playedSince(m), c.played);
        EXPECT_TRUE(face(w).isActiveDecade);
    }
}

TEST(DiendFace, TheTriggerTransformsOncePerCardWithTheChainOfItsKind) {
    // The chain depends on the belt as well as the card: "diend" ends in ridecardDiendHenshinSound
    // on the diend belt but in ridecardDiend2009HenshinSound on diend09, while "diendFinal" gives
    // the same four sounds on both.
    struct Case { const char* belt; const char* card; std::vector<std::string> played; };
    const Case cases[] = {
        {"diend", "diend", {"diendriverTriggerSound", "ridecardDiendDiendNameSound", "ridecardDiendHenshinSound"}},
        {"diend09", "diend", {"diendriverTriggerSound", "ridecardDiendDiendNameSound", "ridecardDiend2009HenshinSound"}},
        {"diend09", "diendPower", {"diendriverTriggerSound", "ridecardDiendDiendNameSound", "ridecardDiend2009HenshinSound"}},
        {"diend", "diendFinal", {"diendriverTriggerSound", "ridecardDiendDiendNameSound", "ridecardDecadeFinalNameSound",
                                 "ridecardDecadeFinalHenshinSound"}},
        {"diend09", "diendFinal", {"diendriverTriggerSound", "ridecardDiendDiendNameSound", "ridecardDecadeFinalNameSound",
                                   "ridecardDecadeFinalHenshinSound"}},
        {"diend", "kuuga", {"diendriverTriggerSound", "ridecardKuugaNameSound", "diendriverSummonSound"}},
        {"diend09", "kuugaFinal", {"diendriverTriggerSound", "ridecardKuugaNameSound", "ridecardKuugaFinalNameSound",
                                   "diendriverSummonSound"}},
        {"diend", "diendBlast", {"diendriverTriggerSound", "diendriverSummonSound"}},
        {"diend", "kuugaGrowing", {"diendriverTriggerSound"}},
        {"diend", "diendFA", {"diendriverTriggerSound", "ridecardDiendFinishSound"}},
        {"diend09", "decadriver", {"diendriverTriggerSound", "ridecardDecaderiverHenshinSound"}},
        {"diend", "elevenriderFA", {"diendriverTriggerSound", "ridecardDecadeFinishNameSound", "diendriverSummonSound"}},
        {"diend", "gavvEX", {"diendriverTriggerSound"}},  // no name call: the chain ends there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.belt) + " " + c.card);
        World w;
        pushIn(w, c.card, c.belt);
        size_t m = w.mark();
        EXPECT_TRUE(w.tapBelt(kTrigger));
        // The flag is set at the tap itself and not at the end of the chain. A second tap during
        // the name call would therefore already count as a plain shot.
        EXPECT_TRUE(w.rider().isHenshin);
        w.waitMs(10000);
        // pushIn leaves the clock at 5000, so the very first thing the transformation does is stop
        // all sounds, ahead of the trigger sound.
        EXPECT_EQ(w.since(m).front(), "5000 sound.stopall");
        EXPECT_EQ(w.playedSince(m), c.played);
        // The slide was never opened: no animation was loaded for the card.
        EXPECT_EQ(animationHolder(w).content()->className(), "areaAnimation_parrent_placeholder");
    }
}

TEST(DiendFace, EveryOtherTriggerTapIsAPlainShotThatStopsNothing) {
    // The three set-ups cover each way of missing the transformation: no card, a card that is
    // loaded but not in, and a rider who is already transformed.
    struct Case { const char* what; std::function<void(World&)> setUp; };
    const Case cases[] = {
        {"no card", [](World& w) { w.pickBelt("diend"); }},
        {"a card not pushed in", [](World& w) { w.pickBelt("diend"); w.loadCard("diend"); }},
        {"after the transformation", [](World& w) { pushIn(w, "diend"); w.tapBelt(kTrigger); w.waitMs(6000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        c.setUp(w);
        // The third case starts with the flag true, so the check compares with this value instead
        // of false: a shot neither sets the flag nor clears it.
        bool transformed = w.rider().isHenshin;
        size_t m = w.mark();
        for (int shot = 0; shot < 3; ++shot) EXPECT_TRUE(w.tapBelt(kTrigger));
        EXPECT_EQ(w.rider().isHenshin, transformed);
        EXPECT_EQ(w.playedSince(m), (std::vector<std::string>{"diendriverAttackSound", "diendriverAttackSound", "diendriverAttackSound"}));
        // The three taps happen at one moment, so the log can hold no completions. A count of
        // three leaves no room for a stop between the shots.
        EXPECT_EQ(w.since(m).size(), 3u);
        EXPECT_EQ(w.inBelt("henshinBelt.activeButton").currentLabel(), "active");
        EXPECT_EQ(w.inBelt("henshinBelt.areaDriver.legendDriver.effectGun1").currentLabel(), "active");
        EXPECT_EQ(w.inBelt("henshinBelt.areaDriver.legendDriver.effectGun2").currentLabel(), "active");
    }
}

TEST(DiendFace, PlainShotsPlayBesideTheStandbyLoop) {
    World w;
    pushIn(w, "diend");
    EXPECT_TRUE(w.tapBelt(kGun));
    // The gun opened at 5000. The card sound takes 900 ms and the kind call 1000 ms, and "diend"
    // has no name call at the opening, so the loop starts at 6900 and the clock now stands at
    // 9000.
    w.waitMs(4000);  // the loop plays from 6900
    // A new card from the card menu stops no sound; not pushed in, the trigger only shoots.
    ASSERT_TRUE(w.loadCard("diendPower"));
    size_t m = w.mark();
    EXPECT_TRUE(w.tapBelt(kTrigger));
    w.waitMs(200);
    EXPECT_TRUE(w.tapBelt(kTrigger));
    w.waitMs(1000);
    // Each shot lasts 400 ms. The second starts at 9200 while the first still sounds until 9400,
    // so it gets a channel of its own instead of cutting the first off. Channels 1 to 5 went to
    // the insert, the two opening sounds, the kind call and the loop.
    EXPECT_EQ(w.since(m), (std::vector<std::string>{
                              "9000 sound.play diendriverAttackSound offset=0 repeat=0 ch=6",
                              "9200 sound.play diendriverAttackSound offset=0 repeat=0 ch=7",
                              "9400 sound.complete ch=6",
                              "9600 sound.complete ch=7",
                          }));
    EXPECT_EQ(w.stage->playingChannels(), 1);  // the loop
}

TEST(DiendFace, AfterTheTransformationTheGunPlaysOnlyItsOpenSound) {
    World w;
    pushIn(w, "diendBlast");
    EXPECT_TRUE(w.tapBelt(kTrigger));
    // The trigger chain has to be over before the mark. A link that came later would appear in the
    // list and hide whether the gun started a chain of its own.
    w.waitMs(5000);
    size_t m = w.mark();
    EXPECT_TRUE(w.tapBelt(kGun));
    w.waitMs(5000);
    // Even the card sound is missing, though the card is still in. Once the rider is transformed,
    // an opening plays what it plays with no card loaded.
    EXPECT_EQ(w.playedSince(m), std::vector<std::string>{"diendriverOpenSound"});
    EXPECT_TRUE(face(w).isActiveDecade);
}

TEST(DiendFace, OpeningAgainBeforeTheTransformationStartsASecondChainBesideTheFirst) {
    World w;
    pushIn(w, "diend");
    size_t m = w.mark();
    EXPECT_TRUE(w.tapBelt(kGun));  // opens at 5000
    w.waitMs(500);
    EXPECT_TRUE(w.tapBelt(kGun));  // closes: what plays goes on
    w.waitMs(500);
    EXPECT_TRUE(w.tapBelt(kGun));  // opens again: a second opening chain
    w.waitMs(5000);
    // The two chains run side by side without knowing of each other. The first goes 5000, 5900,
    // 6900 and starts its loop on channel 8. The second goes 6000, 6900, 7900 and starts another
    // on channel 10. The tap at 5500 closes the slide, so it plays the open sound but starts no
    // chain. No stop appears in the log, so both loops go on together.
    EXPECT_EQ(w.since(m), (std::vector<std::string>{
                              "5000 sound.play diendriverOpenSound offset=0 repeat=0 ch=2",
                              "5000 sound.play diendriverOpenWithCardSound offset=0 repeat=0 ch=3",
                              "5500 sound.complete ch=2",
                              "5500 sound.play diendriverOpenSound offset=0 repeat=0 ch=4",
                              "5900 sound.complete ch=3",
                              "5900 sound.play ridecardKamenRideSound offset=0 repeat=0 ch=5",
                              "6000 sound.complete ch=4",
                              "6000 sound.play diendriverOpenSound offset=0 repeat=0 ch=6",
                              "6000 sound.play diendriverOpenWithCardSound offset=0 repeat=0 ch=7",
                              "6500 sound.complete ch=6",
                              "6900 sound.complete ch=5",
                              "6900 sound.play diendriverLoopSound offset=0 repeat=9999 ch=8",
                              "6900 sound.complete ch=7",
                              "6900 sound.play ridecardKamenRideSound offset=0 repeat=0 ch=9",
                              "7900 sound.complete ch=9",
                              "7900 sound.play diendriverLoopSound offset=0 repeat=9999 ch=10",
                          }));
}

TEST(DiendFace, TheKindCallIsTheOneOfTheTapAndTheLinksAfterItReadTheCardAsTheyRun) {
    World w;
    pushIn(w, "diendBlast");
    EXPECT_TRUE(w.tapBelt(kGun));  // kind call chosen now: attackride
    // The 900 ms card sound is still running after 100 ms, so the new card arrives after the kind
    // call was chosen but before it is heard.
    w.waitMs(100);
    // A pick from the card menu before the kind call: the call stays, the rest follows the new card.
    ASSERT_TRUE(w.loadCard("kuugaGrowing"));
    size_t m = w.mark();
    w.waitMs(8000);
    // "kuugaGrowing" would bring ridecardFormRideSound if it were in at the opening, as the table
    // above shows. The attack ride call here comes from "diendBlast", while both names and the
    // summon sound come from the new card. A change that reads the kind at play time, or the names
    // at the tap, breaks this list.
    EXPECT_EQ(w.playedSince(m), (std::vector<std::string>{"ridecardAttackRideSound", "ridecardKuugaNameSound",
                                                          "ridecardKuugaGrowingNameSound", "diendriverSummonSound"}));
}

}  // namespace
}  // namespace belts_test

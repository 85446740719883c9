// The road of one card on a Decade-family belt, from launch: the card loaded the way the card menu
// loads it, then only taps and time. Each case compares the exact event log (the connectivity
// probe's lines left out).
#include <gtest/gtest.h>

#include "belts_world.h"
#include "clips/area_animation_parrent.h"

namespace belts_test {
namespace {

// Plays cards through a Decade-family belt on the World's clock and compares the logged sounds
// with exact times. Pushing a card in starts the insert sound, its end starts the kind call, and
// the end of that starts the standby loop. Closing the belt stops all sound and plays the open
// sound, whose end leads to the name calls and the transformation voice. As a link waits for the
// sound before it to complete, stopping that sound drops the rest of the chain. runRoad drives the
// rows of the table; the later tests change the timing, the card or the belt.
struct Road {
    const char* belt;
    const char* card;
    const char* kind;       // overrides the catalogue's card kind when not empty
    bool transformed;       // riderMember.isHenshin afterwards
    const char* animation;  // the card-kind animation loaded at the insert; empty: none
    std::vector<std::string> log;
};

// Card loaded at 4000 ms; slot opened at 4000, card pushed in at 4500, belt closed at 8500.
// Gives the log from the load on.
std::vector<std::string> runRoad(World& w, const Road& r) {
    // A new World already wears the decade belt, so only the other belts have to be picked.
    if (std::string(r.belt) != "decade") w.pickBelt(r.belt);
    // This waits for a point on the clock, not for a span, so the times in the table hold whatever
    // picking a belt took before it. From here the waits add up: 4000 + 500 gives the push at
    // 4500, + 4000 the closing at 8500, + 8000 the end at 16500.
    w.waitUntil(4000);
    size_t m = w.mark();
    // The checks in here are EXPECT and not ASSERT because a fatal gtest assertion returns without
    // a value, which does not compile in a function that returns the log.
    EXPECT_TRUE(w.loadCard(r.card));
    // The override has to follow the load, which fills itemLeft, and come before the push, which
    // reads the kind. Only the kind changes; the name call and the transformation voice remain
    // those of the loaded card.
    if (*r.kind) w.rider().itemLeft.cardType = r.kind;
    // The same tap does two things in turn: this one opens the slot, the one after the wait pushes
    // the card in. That is why no row has a log line before 4500.
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    w.waitMs(500);
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    w.waitMs(4000);
    EXPECT_TRUE(w.tapBelt(kLeftHandle));
    // This must outlast the longest chain in the table. The slowest rows, "kuugaFA" and
    // "elevenriderFA", complete their last sound at 15300, which leaves 1200 ms in which an
    // unwanted extra sound would still be logged.
    w.waitMs(8000);
    return w.since(m);
}

// Times follow from the sound lengths. In the first row the open sound runs 800 ms from 8500 to
// 9300, the name call 1200 to 10500, the transformation voice 2400 to 12900. A second name call
// adds a link, as in "kuugaGrowing". The loop has no complete line because the stopall at 8500
// cuts it. Channel numbers rise by one per sound played, so a sound added early shifts the later
// ones. "kuuga" on the decade belt has to stay the first row, since kuugaRoad() takes the front of
// the table.
const std::vector<Road> kRoads = {
    {"decade", "kuuga", "", true, "animation_kamenride", {
        "4500 sound.stopall",
        "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
        "5100 sound.complete ch=1",
        "5100 sound.play ridecardKamenRideSound offset=0 repeat=0 ch=2",
        "6100 sound.complete ch=2",
        "6100 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
        "9300 sound.complete ch=4",
        "9300 sound.play ridecardKuugaNameSound offset=0 repeat=0 ch=5",
        "10500 sound.complete ch=5",
        "10500 sound.play ridecardKuugaHenshinSound offset=0 repeat=0 ch=6",
        "12900 sound.complete ch=6",
    }},
    {"decade", "ryukiStrike", "", true, "animation_attackride", {
        "4500 sound.stopall",
        "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
        "5100 sound.complete ch=1",
        "5100 sound.play ridecardAttackRideSound offset=0 repeat=0 ch=2",
        "6100 sound.complete ch=2",
        "6100 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
        "9300 sound.complete ch=4",
        "9300 sound.play ridecardRyukiStrikeNameSound offset=0 repeat=0 ch=5",
        "10500 sound.complete ch=5",
        "10500 sound.play ridecardRyukiStrikeHenshinSound offset=0 repeat=0 ch=6",
        "12900 sound.complete ch=6",
    }},
    {"decade", "kuugaGrowing", "", true, "animation_formride", {
        "4500 sound.stopall",
        "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
        "5100 sound.complete ch=1",
        "5100 sound.play ridecardFormRideSound offset=0 repeat=0 ch=2",
        "6100 sound.complete ch=2",
        "6100 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
        "9300 sound.complete ch=4",
        "9300 sound.play ridecardKuugaNameSound offset=0 repeat=0 ch=5",
        "10500 sound.complete ch=5",
        "10500 sound.play ridecardKuugaGrowingNameSound offset=0 repeat=0 ch=6",
        "11700 sound.complete ch=6",
        "11700 sound.play ridecardKuugaGrowingHenshinSound offset=0 repeat=0 ch=7",
        "14100 sound.complete ch=7",
    }},
    {"decade", "kuugaFA", "", true, "animation_finalattackride", {
        "4500 sound.stopall",
        "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
        "5100 sound.complete ch=1",
        "5100 sound.play ridecardFinalAttackRideSound offset=0 repeat=0 ch=2",
        "6400 sound.complete ch=2",
        "6400 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
        "9300 sound.complete ch=4",
        "9300 sound.play ridecardKuugaFinishNameSound offset=0 repeat=0 ch=5",
        "12300 sound.complete ch=5",
        "12300 sound.play ridecardKuugaFinish1Sound offset=0 repeat=0 ch=6",
        "15300 sound.complete ch=6",
    }},
    {"decade", "kuugaGouram", "", true, "animation_finalformride", {
        "4500 sound.stopall",
        "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
        "5100 sound.complete ch=1",
        "5100 sound.play ridecardFinalFormRideSound offset=0 repeat=0 ch=2",
        "6400 sound.complete ch=2",
        "6400 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
        "9300 sound.complete ch=4",
        "9300 sound.play ridecardKuugaFinishNameSound offset=0 repeat=0 ch=5",
        "12300 sound.complete ch=5",
        "12300 sound.play ridecardKuugaGouramHenshinSound offset=0 repeat=0 ch=6",
        "14700 sound.complete ch=6",
    }},
    {"decade", "elevenriderFA", "", true, "", {
        "4500 sound.stopall",
        "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
        "5100 sound.complete ch=1",
        "5100 sound.play ridecardFinalKamenAttackFormRideSound offset=0 repeat=0 ch=2",
        "6900 sound.complete ch=2",
        "6900 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
        "9300 sound.complete ch=4",
        "9300 sound.play ridecardDecadeFinishNameSound offset=0 repeat=0 ch=5",
        "12300 sound.complete ch=5",
        "12300 sound.play ridecardDecade11RiderFinalAttackSound offset=0 repeat=0 ch=6",
        "15300 sound.complete ch=6",
    }},
    {"decade", "kuuga", "finalform", true, "", {
        "4500 sound.stopall",
        "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
        "5100 sound.complete ch=1",
        "5100 sound.play ridecardKamenRideSound offset=0 repeat=0 ch=2",
        "6100 sound.complete ch=2",
        "6100 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
        "9300 sound.complete ch=4",
        "9300 sound.play ridecardKuugaNameSound offset=0 repeat=0 ch=5",
        "10500 sound.complete ch=5",
        "10500 sound.play ridecardKuugaHenshinSound offset=0 repeat=0 ch=6",
        "12900 sound.complete ch=6",
    }},
    {"darkdecade", "kuuga", "", true, "animation_kamenride", {
        "4500 sound.stopall",
        "4500 sound.play darkdecadeInsertSound offset=0 repeat=0 ch=1",
        "5200 sound.complete ch=1",
        "5200 sound.play darkdecadeKamenRideSound offset=0 repeat=0 ch=2",
        "6300 sound.complete ch=2",
        "6300 sound.play darkdecadeLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play darkdecadeOpenSound offset=0 repeat=0 ch=4",
        "9400 sound.complete ch=4",
        "9400 sound.play ridecardKuugaNameSound offset=0 repeat=0 ch=5",
        "10600 sound.complete ch=5",
        "10600 sound.play ridecardKuuga2009HenshinSound offset=0 repeat=0 ch=6",
        "13000 sound.complete ch=6",
    }},
    {"darkdecade", "decade", "", true, "animation_kamenride", {
        "4500 sound.stopall",
        "4500 sound.play darkdecadeInsertSound offset=0 repeat=0 ch=1",
        "5200 sound.complete ch=1",
        "5200 sound.play darkdecadeKamenRideSound offset=0 repeat=0 ch=2",
        "6300 sound.complete ch=2",
        "6300 sound.play darkdecadeLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play darkdecadeOpenSound offset=0 repeat=0 ch=4",
        "9400 sound.complete ch=4",
        "9400 sound.play darkdecadeDecadeNameSound offset=0 repeat=0 ch=5",
        "10500 sound.complete ch=5",
        "10500 sound.play darkdecadeDecadeHenshinSound offset=0 repeat=0 ch=6",
        "12100 sound.complete ch=6",
    }},
    {"darkdecade", "decadeFN", "", true, "animation_kamenride", {
        "4500 sound.stopall",
        "4500 sound.play darkdecadeInsertSound offset=0 repeat=0 ch=1",
        "5200 sound.complete ch=1",
        "5200 sound.play darkdecadeKamenRideSound offset=0 repeat=0 ch=2",
        "6300 sound.complete ch=2",
        "6300 sound.play darkdecadeLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play darkdecadeOpenSound offset=0 repeat=0 ch=4",
        "9400 sound.complete ch=4",
        "9400 sound.play darkdecadeDecadeNameSound offset=0 repeat=0 ch=5",
        "10500 sound.complete ch=5",
        "10500 sound.play darkdecadeDecadeFinalNameSound offset=0 repeat=0 ch=6",
        "11800 sound.complete ch=6",
        "11800 sound.play darkdecadeDecadeFinalHenshinSound offset=0 repeat=0 ch=7",
        "13500 sound.complete ch=7",
    }},
    {"darkdecade", "decadeFA1", "", true, "animation_finalattackride", {
        "4500 sound.stopall",
        "4500 sound.play darkdecadeInsertSound offset=0 repeat=0 ch=1",
        "5200 sound.complete ch=1",
        "5200 sound.play darkdecadeFinalAttackRideSound offset=0 repeat=0 ch=2",
        "6600 sound.complete ch=2",
        "6600 sound.play darkdecadeLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play darkdecadeOpenSound offset=0 repeat=0 ch=4",
        "9400 sound.complete ch=4",
        "9400 sound.play darkdecadeDecadeFinishNameSound offset=0 repeat=0 ch=5",
        "10800 sound.complete ch=5",
        "10800 sound.play ridecardDecadeFinish2Sound offset=0 repeat=0 ch=6",
        "13800 sound.complete ch=6",
    }},
    {"darkdecade", "kuugaGrowing", "", true, "animation_formride", {
        "4500 sound.stopall",
        "4500 sound.play darkdecadeInsertSound offset=0 repeat=0 ch=1",
        "5200 sound.complete ch=1",
        "5200 sound.play darkdecadeFormRideSound offset=0 repeat=0 ch=2",
        "6300 sound.complete ch=2",
        "6300 sound.play darkdecadeLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play darkdecadeOpenSound offset=0 repeat=0 ch=4",
        "9400 sound.complete ch=4",
        "9400 sound.play ridecardKuugaNameSound offset=0 repeat=0 ch=5",
        "10600 sound.complete ch=5",
        "10600 sound.play ridecardKuugaGrowingNameSound offset=0 repeat=0 ch=6",
        "11800 sound.complete ch=6",
        "11800 sound.play ridecardKuugaGrowingHenshinSound offset=0 repeat=0 ch=7",
        "14200 sound.complete ch=7",
    }},
    {"decade09", "kuuga", "", true, "animation_kamenride", {
        "4500 sound.stopall",
        "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
        "5100 sound.complete ch=1",
        "5100 sound.play ridecardKamenRideSound offset=0 repeat=0 ch=2",
        "6100 sound.complete ch=2",
        "6100 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
        "9300 sound.complete ch=4",
        "9300 sound.play ridecardKuugaNameSound offset=0 repeat=0 ch=5",
        "10500 sound.complete ch=5",
        "10500 sound.play ridecardKuuga2009HenshinSound offset=0 repeat=0 ch=6",
        "12900 sound.complete ch=6",
    }},
    {"decade09", "decade", "", true, "animation_kamenride", {
        "4500 sound.stopall",
        "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
        "5100 sound.complete ch=1",
        "5100 sound.play ridecardKamenRideSound offset=0 repeat=0 ch=2",
        "6100 sound.complete ch=2",
        "6100 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
        "9300 sound.complete ch=4",
        "9300 sound.play ridecardDecadeNameSound offset=0 repeat=0 ch=5",
        "10500 sound.complete ch=5",
        "10500 sound.play ridecardDecade2009HenshinSound offset=0 repeat=0 ch=6",
        "12900 sound.complete ch=6",
    }},
    {"decade09", "kuugaFinal", "", true, "animation_kamenride", {
        "4500 sound.stopall",
        "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
        "5100 sound.complete ch=1",
        "5100 sound.play ridecardKamenRideSound offset=0 repeat=0 ch=2",
        "6100 sound.complete ch=2",
        "6100 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
        "9300 sound.complete ch=4",
        "9300 sound.play ridecardKuugaNameSound offset=0 repeat=0 ch=5",
        "10500 sound.complete ch=5",
        "10500 sound.play ridecardKuugaFinalNameSound offset=0 repeat=0 ch=6",
        "11700 sound.complete ch=6",
        "11700 sound.play ridecardKuugaFinalHenshinSound offset=0 repeat=0 ch=7",
        "14100 sound.complete ch=7",
    }},
    {"decade", "zeronos", "", true, "animation_kamenride", {
        "4500 sound.stopall",
        "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
        "5100 sound.complete ch=1",
        "5100 sound.play ridecardKamenRideSound offset=0 repeat=0 ch=2",
        "6100 sound.complete ch=2",
        "6100 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
        "9300 sound.complete ch=4",
        "9300 sound.play ridecardZeronosNameSound offset=0 repeat=0 ch=5",
        "10500 sound.complete ch=5",
        "10500 sound.play decadriverHenshinEndSound offset=0 repeat=0 ch=6",
        "12000 sound.complete ch=6",
    }},
    {"decade", "tycoon", "", false, "animation_kamenride", {
        "4500 sound.stopall",
        "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
        "5100 sound.complete ch=1",
        "5100 sound.play ridecardKamenRideSound offset=0 repeat=0 ch=2",
        "6100 sound.complete ch=2",
        "6100 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
        "8500 sound.stopall",
        "8500 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
        "9300 sound.complete ch=4",
    }},
};

// Each row gets a World of its own, so the clock, the channel numbers and the isHenshin flag start
// afresh and the rows can be reordered, apart from the first, without changing their logs.
TEST(DecadeRoad, InsertAndCloseOneCardOfEachKindOnEachBelt) {
    for (const Road& r : kRoads) {
        SCOPED_TRACE(std::string(r.belt) + " " + r.card + " " + r.kind);
        World w;
        EXPECT_EQ(runRoad(w, r), r.log);
        // Only the "tycoon" row expects false: its log ends with the open sound, with no name call
        // after it. "zeronos" does transform, with decadriverHenshinEndSound as its last voice.
        EXPECT_EQ(w.rider().isHenshin, r.transformed);
        // The animation loaded at the insert has been let go on by the closing and has run out.
        auto* shown = w.inBelt<clips::areaAnimation_parrent>("henshinBelt.areaAnimation").content();
        // The pointer is dereferenced just below, so a null has to end the test here. As a fatal
        // assertion it leaves the whole loop, and the remaining rows are then not run.
        ASSERT_NE(shown, nullptr);
        // An empty name in the table does not mean that the clip is missing: content() is then the
        // placeholder. This holds for "elevenriderFA" and for "kuuga" with the kind "finalform",
        // although both rows do play a kind call at 5100.
        if (*r.animation) {
            EXPECT_EQ(shown->className(), r.animation);
            // Reaching the last frame proves that the animation was released, because it halts on
            // an earlier frame until the belt is closed on the card.
            EXPECT_EQ(shown->currentFrame(), shown->totalFrames());
        } else {
            EXPECT_EQ(shown->className(), "areaAnimation_parrent_placeholder");
        }
    }
}


// The first road of the table: "kuuga" on the decade belt, ending at 16500 ms.
const Road& kuugaRoad() { return kRoads.front(); }

TEST(DecadeRoad, ASecondClosingReplaysOnlyTheVoices) {
    World w;
    // The returned log is dropped, as the table test compares it already. What counts is the state
    // left behind: the belt closed at 16500, the card still pushed in, the rider transformed and
    // six channels used, so the next sound gets ch=7.
    runRoad(w, kuugaRoad());
    auto* animation = w.inBelt<clips::areaAnimation_parrent>("henshinBelt.areaAnimation").content();
    size_t m = w.mark();
    // Opening plays the same sound as closing but has no chain behind it: it completes at 17300
    // and nothing follows, although a card is pushed in.
    EXPECT_TRUE(w.tapBelt(kLeftHandle));  // opens
    w.waitMs(1000);
    EXPECT_TRUE(w.tapBelt(kLeftHandle));  // closes again
    // The closing at 17500 needs 800 + 1200 + 2400 ms and is done at 21900; the wait ends at
    // 23500. The insert sound, the kind call and the loop do not return, because they belong to
    // the push and not to the closing.
    w.waitMs(6000);
    EXPECT_EQ(w.since(m), (std::vector<std::string>{
                              "16500 sound.stopall",
                              "16500 sound.play decadriverOpenSound offset=0 repeat=0 ch=7",
                              "17300 sound.complete ch=7",
                              "17500 sound.stopall",
                              "17500 sound.play decadriverOpenSound offset=0 repeat=0 ch=8",
                              "18300 sound.complete ch=8",
                              "18300 sound.play ridecardKuugaNameSound offset=0 repeat=0 ch=9",
                              "19500 sound.complete ch=9",
                              "19500 sound.play ridecardKuugaHenshinSound offset=0 repeat=0 ch=10",
                              "21900 sound.complete ch=10",
                          }));
    EXPECT_TRUE(w.rider().isHenshin);
    // The animation is the one of the first closing, left where it ended.
    EXPECT_EQ(w.inBelt<clips::areaAnimation_parrent>("henshinBelt.areaAnimation").content(), animation);
    // A replay of the animation would have rewound it. Together with the pointer check above, this
    // shows that the clip was neither replaced nor started again.
    EXPECT_EQ(animation->currentFrame(), animation->totalFrames());
}

TEST(DecadeRoad, WithoutAPushedInCardTheBeltOpensAndClosesWithTheOpenSoundAlone) {
    World w;
    w.waitUntil(4000);
    size_t m = w.mark();
    auto& cardIcon = w.belt().selectCard();
    // With no card loaded, the card icon follows the belt: "disable" while closed, "none" while
    // open. The reference is taken once and read after each tap, so it must stay valid through
    // opening and closing.
    EXPECT_EQ(cardIcon.currentLabel(), "disable");
    EXPECT_TRUE(w.tapBelt(kLeftHandle));
    EXPECT_EQ(cardIcon.currentLabel(), "none");
    EXPECT_TRUE(w.belt().selectUnit().visible);
    w.waitMs(1000);
    EXPECT_TRUE(w.tapBelt("henshinBelt.buttonRightOver"));
    EXPECT_EQ(cardIcon.currentLabel(), "disable");
    EXPECT_FALSE(w.belt().selectUnit().visible);
    // The closing's open sound is over at 5800, and a name call would start at that moment.
    // Waiting until 10000 gives any such link time to show up in the log.
    w.waitMs(5000);
    EXPECT_EQ(w.since(m), (std::vector<std::string>{
                              "4000 sound.stopall",
                              "4000 sound.play decadriverOpenSound offset=0 repeat=0 ch=1",
                              "4800 sound.complete ch=1",
                              "5000 sound.stopall",
                              "5000 sound.play decadriverOpenSound offset=0 repeat=0 ch=2",
                              "5800 sound.complete ch=2",
                          }));
    EXPECT_FALSE(w.rider().isHenshin);
}

TEST(DecadeRoad, AnOpenBeltRefusesToCloseOnALoadedCardNotPushedIn) {
    World w;
    w.waitUntil(4000);
    // Without the load the belt would still be closed, and the taps below would open it instead of
    // being refused.
    ASSERT_TRUE(w.loadCard("kuuga"));  // opens the closed belt, silently
    EXPECT_TRUE(w.belt().henshinBelt().isActiveDecade);
    EXPECT_TRUE(w.tapBelt(kUprightSlot));  // the slot opens; the card is not pushed in
    // The mark comes after the slot tap so that the log covers the handle taps alone.
    size_t m = w.mark();
    // tapBelt still returns true for these taps: they reach a handle, and the refusal shows only
    // in the belt's state and in the log.
    for (const char* handle : {"henshinBelt.buttonLeftOver", "henshinBelt.buttonRightOver", "henshinBelt.activeLeftButton",
                               "henshinBelt.activeRightButton"})
        EXPECT_TRUE(w.tapBelt(handle));
    w.waitMs(3000);
    // The empty log is the stronger check here. Four taps are an even number, so a belt that
    // closed and opened twice would also end up open, but each of those moves would have logged a
    // stopall and an open sound.
    EXPECT_EQ(w.since(m), std::vector<std::string>{});
    EXPECT_TRUE(w.belt().henshinBelt().isActiveDecade);
}

TEST(DecadeRoad, ClosingBeforeTheStandbyLoopCutsTheInsertChainOff) {
    World w;
    w.waitUntil(4000);
    size_t m = w.mark();
    ASSERT_TRUE(w.loadCard("kuuga"));
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    w.waitMs(500);
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    w.waitMs(1000);  // the kind call plays from 5100 to 6100
    // The tap falls at 5500, in the middle of the kind call. Its stopall means that channel 2 has
    // no complete line, and so the loop, due at 6100, does not start.
    EXPECT_TRUE(w.tapBelt(kLeftHandle));
    // The voices after the closing are the usual ones, only earlier: 5500 + 800 gives the name
    // call at 6300, + 1200 the transformation voice at 7500, + 2400 its end at 9900. The closing
    // therefore needs a pushed-in card, but not a finished insert chain.
    w.waitMs(8000);
    EXPECT_EQ(w.since(m), (std::vector<std::string>{
                              "4500 sound.stopall",
                              "4500 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
                              "5100 sound.complete ch=1",
                              "5100 sound.play ridecardKamenRideSound offset=0 repeat=0 ch=2",
                              "5500 sound.stopall",
                              "5500 sound.play decadriverOpenSound offset=0 repeat=0 ch=3",
                              "6300 sound.complete ch=3",
                              "6300 sound.play ridecardKuugaNameSound offset=0 repeat=0 ch=4",
                              "7500 sound.complete ch=4",
                              "7500 sound.play ridecardKuugaHenshinSound offset=0 repeat=0 ch=5",
                              "9900 sound.complete ch=5",
                          }));
}

TEST(DecadeRoad, ReopeningDuringTheOpenSoundOfAClosingCancelsTheTransformation) {
    World w;
    w.waitUntil(4000);
    ASSERT_TRUE(w.loadCard("kuuga"));
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    // With both slot taps at 4000, the insert sound ends at 4600 and the kind call at 5600, so the
    // loop is already running on channel 3 at 7000. That is why the closing's open sound gets
    // channel 4.
    w.waitMs(3000);
    size_t m = w.mark();
    EXPECT_TRUE(w.tapBelt(kLeftHandle));  // closes at 7000: the open sound runs to 7800
    // The wait has to be shorter than the open sound's 800 ms. At 7500 that sound is still
    // playing, so the stopall of the reopening removes the completion at 7800 that the name call
    // was waiting for.
    w.waitMs(500);
    EXPECT_TRUE(w.tapBelt(kLeftHandle));  // opens again at 7500
    // This runs on to 15500, far past 7800 and 8300, so a name call left over from the cancelled
    // closing would be seen.
    w.waitMs(8000);
    EXPECT_EQ(w.since(m), (std::vector<std::string>{
                              "7000 sound.stopall",
                              "7000 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
                              "7500 sound.stopall",
                              "7500 sound.play decadriverOpenSound offset=0 repeat=0 ch=5",
                              "8300 sound.complete ch=5",
                          }));
    // The flag is still false although the belt did close on a pushed-in card, so the closing tap
    // alone does not transform the rider; the open sound has to run to its end.
    EXPECT_FALSE(w.rider().isHenshin);
    // The animation still waits on its hold frame.
    auto* animation = w.inBelt<clips::areaAnimation_parrent>("henshinBelt.areaAnimation").content();
    EXPECT_EQ(animation->className(), "animation_kamenride");
    // Stopped and short of the last frame together mean held: an animation that had run out would
    // be stopped as well, but on its last frame.
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_LT(animation->currentFrame(), animation->totalFrames());
}

TEST(DecadeRoad, EachLinkReadsTheCardLoadedWhenItRuns) {
    World w;
    w.waitUntil(4000);
    size_t m = w.mark();
    ASSERT_TRUE(w.loadCard("kuuga"));
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    // The new card has to arrive while the insert sound is playing, which is from 4000 to 4600. At
    // 4300 the kind call has not been chosen yet; after 4600 the call for "kuuga" would already be
    // running.
    w.waitMs(300);
    // A pick from the card menu stops no sound: the kind call follows the new card's kind.
    ASSERT_TRUE(w.loadCard("ryukiStrike"));
    // The wait reaches 7300, past the start of the loop at 5600. The log has a single stopall, the
    // one from the push, so the second load left the running chain alone and only changed what its
    // next link found in itemLeft.
    w.waitMs(3000);
    EXPECT_EQ(w.since(m), (std::vector<std::string>{
                              "4000 sound.stopall",
                              "4000 sound.play decadriverInsertSound offset=0 repeat=0 ch=1",
                              "4600 sound.complete ch=1",
                              "4600 sound.play ridecardAttackRideSound offset=0 repeat=0 ch=2",
                              "5600 sound.complete ch=2",
                              "5600 sound.play decadriverLoopSound offset=0 repeat=9999 ch=3",
                          }));
}

TEST(DecadeRoad, AChainEndsSilentlyWhereTheCardLacksAVoice) {
    World w;
    w.waitUntil(4000);
    ASSERT_TRUE(w.loadCard("kuugaGrowing"));
    // The change has to come after loadCard, which fills the record, and before the closing, whose
    // last link reads it. It affects only the loaded record of this World.
    w.rider().itemLeft.henshinSound = nullptr;  // a record with a second name call and no transformation voice
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    w.waitMs(3000);
    size_t m = w.mark();
    EXPECT_TRUE(w.tapBelt(kLeftHandle));
    // The second name call completes at 10200, where the transformation voice would follow.
    // Waiting until 15000 shows that the missing voice ends the chain and that no other sound
    // takes its place.
    w.waitMs(8000);
    EXPECT_EQ(w.since(m), (std::vector<std::string>{
                              "7000 sound.stopall",
                              "7000 sound.play decadriverOpenSound offset=0 repeat=0 ch=4",
                              "7800 sound.complete ch=4",
                              "7800 sound.play ridecardKuugaNameSound offset=0 repeat=0 ch=5",
                              "9000 sound.complete ch=5",
                              "9000 sound.play ridecardKuugaGrowingNameSound offset=0 repeat=0 ch=6",
                              "10200 sound.complete ch=6",
                          }));
    // The transformation does not depend on its voice: the name calls were reached, and that is
    // enough for the flag. A card without a name call, as in the next test, stays untransformed.
    EXPECT_TRUE(w.rider().isHenshin);
}

TEST(DecadeRoad, ACardWithoutANameCallStaysUntransformedAndTheNextClosingTriesAgain) {
    World w;
    w.waitUntil(4000);
    // Unlike the record edited in the test above, this card lacks its name call as it is loaded,
    // so nothing has to be changed after the load.
    ASSERT_TRUE(w.loadCard("gavvEX"));
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    w.waitMs(3000);
    // Each pass closes and reopens the belt, so the two passes give the four open sounds in the
    // list below. The second pass shows that an untransformed closing leaves the belt in working
    // order.
    for (int closing = 0; closing < 2; ++closing) {
        EXPECT_TRUE(w.tapBelt(kLeftHandle));  // closes
        // The open sound is over after 800 ms, so by 2000 ms the chain has reached the point where
        // a name call would have begun and the flag has had its chance to change.
        w.waitMs(2000);
        EXPECT_FALSE(w.rider().isHenshin);
        EXPECT_TRUE(w.tapBelt(kLeftHandle));  // opens
        w.waitMs(1000);
    }
    // A mark of 0 takes in everything since launch. This list holds only the sounds played,
    // without times or channels, and writes the repeat count after the name, as in "x9999" for the
    // loop.
    EXPECT_EQ(w.playedSince(0), (std::vector<std::string>{"decadriverInsertSound", "ridecardKamenRideSound", "decadriverLoopSound x9999",
                                                          "decadriverOpenSound", "decadriverOpenSound", "decadriverOpenSound",
                                                          "decadriverOpenSound"}));
}

TEST(DecadeRoad, AnEmptySlotPushedInBlinksTheLedsAndVoicesNothing) {
    World w;
    w.pickBelt("decade09");
    w.waitUntil(4000);
    // This opening plays its sound on channel 1, before the mark, which is why the expected log
    // begins with channel 2.
    EXPECT_TRUE(w.tapBelt(kLeftHandle));  // opens, with no card loaded
    w.waitMs(1000);
    size_t m = w.mark();
    EXPECT_TRUE(w.tapBelt(kUprightSlot));  // opens the empty slot
    EXPECT_TRUE(w.tapBelt(kUprightSlot));  // pushes nothing in: an empty kind has no kind call
    // The insert sound runs from 5000 to 5600. With no kind call to complete, the standby loop is
    // not reached either, so the slot is silent when the belt closes at 6000.
    w.waitMs(1000);
    EXPECT_TRUE(w.tapBelt(kLeftHandle));
    // The slot counts as pushed in, yet the icon goes back to "disable" because no card is loaded;
    // with a loaded card it would keep its label when the belt closes.
    EXPECT_EQ(w.belt().selectCard().currentLabel(), "disable");
    // The labels are read straight after the closing tap, before the clock moves on. The blink
    // starts with the closing itself and does not wait for the open sound.
    EXPECT_EQ(w.inBelt("henshinBelt.activeLeftButton.buttonActive.ledAnimation").currentLabel(), "active");
    EXPECT_EQ(w.inBelt("henshinBelt.activeRightButton.buttonActive.ledAnimation").currentLabel(), "active");
    w.waitMs(5000);
    EXPECT_EQ(w.since(m), (std::vector<std::string>{
                              "5000 sound.stopall",
                              "5000 sound.play decadriverInsertSound offset=0 repeat=0 ch=2",
                              "5600 sound.complete ch=2",
                              "6000 sound.stopall",
                              "6000 sound.play decadriverOpenSound offset=0 repeat=0 ch=3",
                              "6800 sound.complete ch=3",
                          }));
    // An empty slot that was pushed in makes the LEDs blink but does not transform the rider: the
    // chain finds no name call after the open sound at 6800.
    EXPECT_FALSE(w.rider().isHenshin);
}

TEST(DecadeRoad, TheDarkVoicesStayInTheRecordUntilTheCardIsLookedUpAgain) {
    World w;
    w.pickBelt("darkdecade");
    w.waitUntil(4000);
    ASSERT_TRUE(w.loadCard("decade"));
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    EXPECT_TRUE(w.tapBelt(kUprightSlot));
    w.waitMs(3000);
    EXPECT_TRUE(w.tapBelt(kLeftHandle));
    // On the dark belt the chain takes 900 + 1100 + 1600 ms, so a closing at 7000 is finished at
    // 10600, within this wait.
    w.waitMs(5000);
    // The dark voices are written into itemLeft itself and not just picked for playing, so code
    // that reads the record after a closing on this belt gets the replaced sounds.
    EXPECT_EQ(w.rider().itemLeft.onlyNameSound->displayName(), "darkdecadeDecadeNameSound");
    // A later closing uses the replaced voices, without replacing them again.
    EXPECT_TRUE(w.tapBelt(kLeftHandle));
    // The dark open sound lasts 900 ms. It has ended before the mark, so the list below starts
    // with the sound of the second closing.
    w.waitMs(1000);
    size_t m = w.mark();
    EXPECT_TRUE(w.tapBelt(kLeftHandle));
    w.waitMs(5000);
    EXPECT_EQ(w.playedSince(m), (std::vector<std::string>{"darkdecadeOpenSound", "darkdecadeDecadeNameSound", "darkdecadeDecadeHenshinSound"}));
    // Loading the same card again is what brings the ordinary voices back. It also shows that the
    // replacement did not reach the catalogue, where the next lookup would otherwise have found
    // the dark sounds.
    ASSERT_TRUE(w.loadCard("decade"));
    EXPECT_EQ(w.rider().itemLeft.onlyNameSound->displayName(), "ridecardDecadeNameSound");
    EXPECT_EQ(w.rider().itemLeft.henshinSound->displayName(), "ridecardDecadeHenshinSound");
}

TEST(DecadeRoad, TheLedsBlinkOnClosingWithAPushedInCardOnTheDecade09AndDarkBeltsOnly) {
    struct Case { const char* belt; bool pushedIn; bool blink; };
    // The blink needs both a belt that has it and a pushed-in slot. The decade row fails on the
    // belt, the last two rows on the slot; all five run without a card, so a loaded card is not a
    // condition.
    for (const Case c : {Case{"decade", true, false}, Case{"decade09", true, true}, Case{"darkdecade", true, true},
                         Case{"decade09", false, false}, Case{"darkdecade", false, false}}) {
        SCOPED_TRACE(std::string(c.belt) + (c.pushedIn ? " pushed in" : " not pushed in"));
        World w;
        // The decade row keeps the belt that a new World starts with, as runRoad does.
        if (std::string(c.belt) != "decade") w.pickBelt(c.belt);
        EXPECT_TRUE(w.tapBelt(kLeftHandle));  // opens, no card loaded
        if (c.pushedIn) {
            // The first tap opens the slot and the second pushes it in. Leaving both out is the
            // whole difference between the rows that blink and those of the same belts that do
            // not.
            EXPECT_TRUE(w.tapBelt(kUprightSlot));
            EXPECT_TRUE(w.tapBelt(kUprightSlot));
        }
        EXPECT_TRUE(w.tapBelt(kLeftHandle));  // closes
        // Both sides are checked, since the two LED clips sit under different buttons. "none" is
        // their label when the closing has not started them.
        for (const char* led : {"henshinBelt.activeLeftButton.buttonActive.ledAnimation", "henshinBelt.activeRightButton.buttonActive.ledAnimation"})
            EXPECT_EQ(w.inBelt(led).currentLabel(), c.blink ? "active" : "none");
    }
}

}  // namespace
}  // namespace belts_test

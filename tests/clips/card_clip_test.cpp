// Card clips: every card of the library rests on frame 1, opens from "active" to frame 6 (again
// when asked again), and shows frame 7 as a still.
#include <gtest/gtest.h>

#include "clips/card_clip.h"
#include "clips/symbol_reload.h"
#include "clips_world.h"
#include "platform/table.h"

namespace {

using clips::CardClip;
using clips_test::World;

// Drives CardClip instances on a headless World by counted ticks and checks the frame and play
// state after each step. The names come from the shipped card table, so the first test covers the
// whole list, while the others use single cards. Two tests put the card into a slot through
// symbolReload instead of adding it to the root, and the last one only constructs Worlds from
// small data strings, where the check of the library either throws or passes.
std::vector<std::string> cardNames() {
    auto table = platform::readTable(std::filesystem::path(CARDBELT_LIBRARY_DIR) / "../tables/card_clips.tsv");
    std::vector<std::string> names;
    for (const auto& row : table.rows) names.push_back(row[table.column("name")]);
    return names;
}

TEST(Clips_CardClip, EveryCardRestsOpensToSixAndOpensAgain) {
    World w;
    const auto names = cardNames();
    // The exact count keeps an empty or cut-off table from passing, since the loop below would
    // then check little or nothing. It has to change along with the table.
    ASSERT_EQ(names.size(), 343u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        CardClip& card = w.add<CardClip>(name);
        const int active = *card.clipClass().frameOf("active");
        ASSERT_GE(active, 2);
        // The bounds are asserted, not just expected, because the tick count further down is
        // worked out from this frame.
        ASSERT_LE(active, 6);
        EXPECT_EQ(card.currentFrame(), 1);
        EXPECT_FALSE(card.isPlaying());

        // The second pass starts from the opened frame, so it shows that opening jumps back to
        // "active" and does not play on from where the card stands.
        for (int pass = 0; pass < 2; ++pass) {
            card.openRideCard();
            EXPECT_EQ(card.currentFrame(), active);
            EXPECT_TRUE(card.isPlaying());
            // With "active" on 2 this gives 6 ticks, with "active" on 6 it gives 2, so the card
            // also has time to run past the frame if it failed to stop.
            w.ticks(CardClip::kOpenedFrame - active + 2);  // one tick more than the run takes
            EXPECT_EQ(card.currentFrame(), CardClip::kOpenedFrame);
            EXPECT_FALSE(card.isPlaying());
        }
        w.stage->root()->removeChild(card);
    }
}

TEST(Clips_CardClip, ANewCardStaysOnFrameOneUntilAsked) {
    World w;
    CardClip& card = w.add<CardClip>("kuugaEX");
    w.ticks(30);
    EXPECT_EQ(card.currentFrame(), 1);
    EXPECT_FALSE(card.isPlaying());
}

TEST(Clips_CardClip, FrameSevenIsAStillAndTheRunStartsAgainFromIt) {
    // The slot needs its placeholder because symbolReload replaces the child at index 0 and throws
    // when there is none.
    World w(R"({"clips": {"itemSentai": {"children": [{"name": "placeholder", "class": "animation_none"}]}}})");
    auto& slot = w.add("itemSentai");
    // The inner slot of the gun: the card it has just made goes to frame 7 and stops there.
    clips::symbolReload(slot, "diendBlast", "ridecard");
    auto& card = slot.childAt<CardClip>(0);
    card.gotoAndStop(CardClip::kGunFrame);
    w.ticks(30);
    EXPECT_EQ(card.currentFrame(), CardClip::kGunFrame);
    EXPECT_FALSE(card.isPlaying());

    card.openRideCard();
    w.ticks(10);
    EXPECT_EQ(card.currentFrame(), CardClip::kOpenedFrame);
}

TEST(Clips_CardClip, LoadingTheSameCardAgainGivesAFreshCardOnFrameOne) {
    World w(R"({"clips": {"itemSentai": {"children": [{"name": "placeholder", "class": "animation_none"}]}}})");
    auto& slot = w.add("itemSentai");
    clips::symbolReload(slot, "decadeFA", "ridecard");
    auto& first = slot.childAt<CardClip>(0);
    // Opening moves the first card off frame 1, so finding frame 1 after the reload cannot come
    // from a card that was left in place.
    first.openRideCard();
    w.ticks(10);
    clips::symbolReload(slot, "decadeFA", "ridecard");
    auto& second = slot.childAt<CardClip>(0);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.currentFrame(), 1);
    EXPECT_FALSE(second.isPlaying());
}

// Card data that breaks the card's frames is refused when the library is checked.
TEST(Clips_CardClip, DataWithoutTheCardFramesIsRefused) {
    // Each entry breaks one rule: six frames leave no frame 7, "active" on 7 lies behind the
    // opened frame, "active" on 1 falls on the resting frame, and the last has no label.
    const char* bad[] = {
        R"({"clips": {"short": {"behaviour": "CardClip", "frames": 6, "labels": {"active": 2}}}})",
        R"({"clips": {"late": {"behaviour": "CardClip", "frames": 7, "labels": {"active": 7}}}})",
        R"({"clips": {"early": {"behaviour": "CardClip", "frames": 7, "labels": {"active": 1}}}})",
        R"({"clips": {"unlabelled": {"behaviour": "CardClip", "frames": 7}}})",
    };
    for (const char* data : bad) EXPECT_THROW(World w(data, clips_test::kBareRoot, false), platform::LibraryError) << data;
    // More than seven frames are accepted, and 6 is the highest frame "active" may have.
    EXPECT_NO_THROW(World w(R"({"clips": {"fine": {"behaviour": "CardClip", "frames": 9, "labels": {"active": 6}}}})",
                            clips_test::kBareRoot, false));
}

}  // namespace

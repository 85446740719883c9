// The monkey in CI: eight runs of 4,000 events on seeds of their own (32,000 events in all, run
// side by side by ctest), each printing its figures and error lines; a failing one prints its
// seed and the session's script for a replay.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "app/launch.h"
#include "monkey.h"
#include "platform/backend.h"
#include "platform/library.h"

namespace {

class Robustness_Monkey : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Robustness_Monkey, RandomInputBreaksNoInvariant) {
    monkey::Options options;
    options.seed = GetParam();
    options.events = 4000;
    monkey::Report report = monkey::run(options);
    std::ostringstream text;
    monkey::print(report, text);
    std::cout << text.str();
    EXPECT_EQ(report.failure, "") << text.str();
    EXPECT_GE(report.events, options.events);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Robustness_Monkey, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

// A failing session is replayed from its seed, or by its script through the runner: both must
// give the same events again.
TEST(Robustness_MonkeyRules, ASessionReplaysFromItsSeedAndItsScriptRunsOnTheRunner) {
    monkey::Options options;
    options.keepScript = true;
    auto first = monkey::replaySession(424242, 1500, options);
    auto again = monkey::replaySession(424242, 1500, options);
    ASSERT_EQ(first.failure, "");
    EXPECT_EQ(again.script, first.script);
    EXPECT_EQ(again.errors, first.errors);
    EXPECT_EQ(again.peakLiveClips, first.peakLiveClips);
    EXPECT_NE(first.script.find("\ntapat "), std::string::npos);

    platform::Library library;
    app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
    platform::SilentAudio audio;
    std::ostringstream log;
    app::runHeadless(library, audio, app::parseScript(first.script, "session.txt"), "AppRoot", log);
    int64_t errors = 0;
    for (const auto& [message, count] : first.errors) errors += count;
    std::string text = log.str();
    int64_t logged = 0;
    for (size_t at = text.find(" error "); at != std::string::npos; at = text.find(" error ", at + 1)) ++logged;
    EXPECT_EQ(logged, errors) << "the runner meets the same failures on the way";
}

TEST(Robustness_MonkeyRules, CrashClassErrorLinesAreToldFromDroppedFailures) {
    struct Case {
        const char* message;
        bool crash;
    } cases[] = {
        {"vector::_M_range_check: __n (which is 3) >= this->size() (which is 3)", true},
        {"bad_weak_ptr", true},
        {"henshinbelt_decade has no frame 40", true},
        {"addChildAt: ridecard was removed and cannot come back", true},
        {"unknown failure", true},
        {"no asset named \"menuchild_nothing\"", false},
        {"AppRoot.areaMenuList has no child \"menuChildItem\"", false},
        {"class cardSlotItem has no label \"open\"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(monkey::crashClass(c.message), c.crash) << c.message;
}

}  // namespace

// Determinism: the long run gives the same event log every time, and that log is pinned by its
// hash. A change of behaviour anywhere on the road changes the hash: check the new log (print it
// with `build/src/cardbelt-run tests/robustness/determinism/long_run.txt`), then pin the value the
// failure shows.
#include <gtest/gtest.h>

#include "long_run.h"
#include "platform/headless/headless_backend.h"

namespace {

constexpr uint64_t kPinnedHash = 0x735872c3affac0ecULL;
constexpr size_t kPinnedLines = 4672;

TEST(Robustness_Determinism, TheLongRunGivesOnePinnedEventLog) {
    platform::headless::RecordingAudio first, second;
    auto log = robustness::longRunLog(first);
    EXPECT_EQ(robustness::longRunLog(second), log) << "a second run on a new stage differs";
    std::ostringstream hex;
    hex << std::hex << robustness::hashOf(log);
    EXPECT_EQ(robustness::hashOf(log), kPinnedHash) << "the long run's log changed: hash 0x" << hex.str() << ", "
                                                    << log.size() << " lines";
    EXPECT_EQ(log.size(), kPinnedLines);
    EXPECT_GE(robustness::soundLines(log).size(), 1500u) << "the run plays the road through";
}

}  // namespace

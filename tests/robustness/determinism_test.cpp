// Determinism: the long run gives the same event log every time, and that log is kept beside the
// script (determinism/long_run.log) with its hash and length (determinism/long_run.hash). A change of
// behaviour anywhere on the road shows as the first line that differs; when the change is meant,
// re-pin with CARDBELT_REPIN=1 (see kRepin), which rewrites both files, and read the log's diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iomanip>

#include "long_run.h"
#include "platform/headless/headless_backend.h"

namespace {

const std::string kLogFile = CARDBELT_TEST_DIR "/robustness/determinism/long_run.log";
const std::string kHashFile = CARDBELT_TEST_DIR "/robustness/determinism/long_run.hash";
// Set (to anything but "" or "0") to write the run's log and hash as the new pin.
constexpr const char* kRepin = "CARDBELT_REPIN";

std::vector<std::string> readLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string hashLine(const std::vector<std::string>& log) {
    std::ostringstream out;
    out << "0x" << std::hex << std::setw(16) << std::setfill('0') << robustness::hashOf(log) << std::dec << " " << log.size();
    return out.str();
}

TEST(Robustness_Determinism, TheLongRunGivesOnePinnedEventLog) {
    platform::headless::RecordingAudio first, second;
    auto log = robustness::longRunLog(first);
    EXPECT_EQ(robustness::longRunLog(second), log) << "a second run on a new stage differs";
    EXPECT_GE(robustness::soundLines(log).size(), 1500u) << "the run plays the road through";

    if (const char* repin = std::getenv(kRepin); repin && *repin && std::string(repin) != "0") {
        std::ofstream logOut(kLogFile), hashOut(kHashFile);
        for (const auto& line : log) logOut << line << "\n";
        hashOut << hashLine(log) << "\n";
        ASSERT_TRUE(logOut.good() && hashOut.good()) << "cannot write " << kLogFile << " or " << kHashFile;
        GTEST_SKIP() << "re-pinned " << kLogFile << " (" << hashLine(log) << "): read its diff";
    }

    // The kept log is the one its hash pins: a hand edit or a cut file shows here.
    const auto pinned = readLines(kLogFile);
    const auto pinnedHash = readLines(kHashFile);
    ASSERT_FALSE(pinnedHash.empty()) << "no " << kHashFile;
    EXPECT_EQ(hashLine(pinned), pinnedHash[0]) << kLogFile << " is not the log that " << kHashFile << " pins";

    const size_t common = std::min(log.size(), pinned.size());
    const size_t at = static_cast<size_t>(std::mismatch(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(common),
                                                        pinned.begin()).first - log.begin());
    if (at < common) {
        ADD_FAILURE() << "the long run's log changed at line " << at + 1 << " of " << kLogFile << "\n  expected: " << pinned[at]
                      << "\n  got:      " << log[at] << "\nnow " << hashLine(log) << "; if the change is meant, re-pin with "
                      << kRepin << "=1";
    } else if (log.size() != pinned.size()) {
        ADD_FAILURE() << "the long run's log has " << log.size() << " lines, the kept one " << pinned.size() << "; line "
                      << at + 1 << ":\n  expected: " << (at < pinned.size() ? pinned[at] : "(the end)")
                      << "\n  got:      " << (at < log.size() ? log[at] : "(the end)") << "\nif the change is meant, re-pin with "
                      << kRepin << "=1";
    }
}

}  // namespace

// The user's sounds folder on the real mixer (SDL's dummy audio driver): every kept sound file
// (corpus/sound_file/, the first byte picking the file's name) plays or falls back to the
// placeholder with one message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness_sound.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Robustness_SoundFiles, EveryKeptFilePlaysOrFallsBackToThePlaceholderWithOneMessage) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<fs::path> cases;
    for (const auto& e : fs::directory_iterator(fs::path(CARDBELT_TEST_DIR) / "robustness" / "corpus" / "sound_file"))
        cases.push_back(e.path());
    std::sort(cases.begin(), cases.end());
    ASSERT_FALSE(cases.empty());
    for (const auto& file : cases) {
        std::string data = slurp(file);
        testing::internal::CaptureStderr();
        std::string fault = harness::feedSoundFile(data);
        std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(fault, "") << file.filename();
        // At most one line: "does not decode" for a file the mixer cannot read, or the folder's note.
        EXPECT_LE(std::count(told.begin(), told.end(), '\n'), 1) << file.filename() << ":\n" << told;
        if (!told.empty()) {
            EXPECT_NE(told.find("/sounds/"), std::string::npos) << "names the file: " << told;
        }
    }
}

}  // namespace

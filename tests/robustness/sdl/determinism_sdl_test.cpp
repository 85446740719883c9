// Determinism on the real backend: the long run through the window program's screenshot mode
// (SDL's offscreen video and dummy audio) and through the real mixer gives the sound log of the
// headless run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../long_run.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/mixer_audio.h"

namespace {

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(Robustness_DeterminismSdl, TheWindowProgramsScreenshotModeGivesTheHeadlessSoundLog) {
    platform::headless::RecordingAudio recording;
    auto headless = robustness::soundLines(robustness::longRunLog(recording));
    auto dir = std::filesystem::temp_directory_path() / ("cardbelt_robustness_" + std::to_string(::getpid())) / "determinism_sdl";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string cmd = "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 XDG_CACHE_HOME='" +
                      dir.string() + "' '" + CARDBELT_PROGRAM + "' --screenshot '" + (dir / "shot.png").string() +
                      "' --script '" + robustness::longRunScript + "' >'" + (dir / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_EQ(robustness::soundLines(linesOf(dir / "out.txt")), headless);
}

TEST(Robustness_DeterminismSdl, TheRealMixerGivesTheHeadlessSoundLog) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::headless::RecordingAudio recording;
    auto headless = robustness::longRunLog(recording);
    platform::sdl::MixerAudio mixer(nullptr);
    EXPECT_EQ(robustness::longRunLog(mixer), headless);
}

}  // namespace

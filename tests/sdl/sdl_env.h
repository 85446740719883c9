#pragma once
// The real backend's tests run without a display or sound card: SDL's offscreen video driver and
// dummy audio driver, set before SDL starts (and inherited by programs the tests run).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/sdl_hints.h"

namespace sdltest {

inline void useHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// SDL's hints: what a VoiceMaker or a Window is made with. SDL's video starts on the offscreen
// driver at the first call and stays started for the rest of the test program; the audio driver
// is left as the test chose it.
inline const platform::sdl::SdlHints& hints() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return platform::sdl::SdlHints::set();
}

// A fresh, empty folder for one test, of this process alone (builds tested side by side share /tmp).
inline std::filesystem::path scratch() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() / ("cardbelt_sdl_tests_" + std::to_string(::getpid())) /
               (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The whole of a file, empty when it cannot be read.
inline std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a program run by a test left: its exit status (-1 when it did not exit) and its output.
struct Outcome {
    int exit = -1;
    std::string out, err;
};

// How a test runs a program: environment changes (as for env(1)), standard input (the text
// `input`, or the file `from` when one is given), and whether it runs inside the test's folder
// (for paths given relative to it).
struct RunOptions {
    std::string env = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";
    std::string input;
    std::string from;
    bool inDir = false;
};

// Runs `program` with `args` (shell words), its voices cached and its output kept in `dir`.
inline Outcome run(const std::string& program, const std::string& args, const std::filesystem::path& dir,
        const RunOptions& options = {}) {
    std::ofstream(dir / "in.txt", std::ios::binary) << options.input;
    std::string cmd;
    if (options.inDir) {
        cmd += "cd '";
        cmd += dir.string();
        cmd += "' && ";
    }
    cmd += "env ";
    cmd += options.env;
    cmd += " XDG_CACHE_HOME='";
    cmd += dir.string();
    cmd += "' ASAN_OPTIONS=detect_leaks=0 '";
    cmd += program;
    cmd += "' ";
    cmd += args;
    cmd += " <'";
    cmd += options.from.empty() ? (dir / "in.txt").string() : options.from;
    cmd += "' >'";
    cmd += (dir / "out.txt").string();
    cmd += "' 2>'";
    cmd += (dir / "err.txt").string();
    cmd += "'";
    int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "out.txt"), slurp(dir / "err.txt")};
}

// Runs the window program with `args` under the environment changes `env` (as for env(1)),
// its output in `dir`/out.txt and `dir`/err.txt; its exit status, -1 when it did not exit.
inline int runProgram(const std::string& env, const std::string& args, const std::filesystem::path& dir) {
    std::string cmd = "env " + env + " '" + CARDBELT_PROGRAM + "' " + args + " >'" + (dir / "out.txt").string() +
                      "' 2>'" + (dir / "err.txt").string() + "'";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace sdltest

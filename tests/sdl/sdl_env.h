#pragma once
// The real backend's tests run without a display or sound card: SDL's offscreen video driver and
// dummy audio driver, set before SDL starts (and inherited by programs the tests run).
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace sdltest {

inline void useHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A fresh, empty folder for one test.
inline std::filesystem::path scratch() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() / "cardbelt_sdl_tests" / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace sdltest

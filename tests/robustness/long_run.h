#pragma once
// The determinism scenario (determinism/long_run.txt, made by make_long_run.py): every screen, a
// hundred cards over the five belts, the units (the touch panels swept, transformed and summoned),
// the weapon, the notice and the probe; run on the shipped application exactly as cardbelt-run
// runs a script.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/launch.h"
#include "platform/backend.h"
#include "platform/library.h"

namespace robustness {

inline const std::string longRunScript = CARDBELT_TEST_DIR "/robustness/determinism/long_run.txt";

// The event log of the long run with the given sound device, one line per event.
inline std::vector<std::string> longRunLog(platform::AudioOut& audio) {
    platform::Library library;
    app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
    std::ostringstream out;
    app::runHeadless(library, audio, app::readScript(longRunScript), "AppRoot", out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines that are sound events, for comparing sound logs.
inline std::vector<std::string> soundLines(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const auto& line : log)
        if (line.find(" sound.") != std::string::npos) out.push_back(line);
    return out;
}

// FNV-1a over the lines, each ended by a newline: the whole log as one number.
inline uint64_t hashOf(const std::vector<std::string>& log) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (const auto& line : log)
        for (unsigned char c : line + "\n") h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

}  // namespace robustness

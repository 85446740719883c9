// The window program through a fixed session on the real clock, started as `cardbelt` starts
// (library, placeholder voices made ahead of need, mixer, HTTP probe, window), so a whole process
// can be measured with /usr/bin/time against the minimal SDL programs:
//   cardbelt-session still <ms>      the play button once the splash's intro has run, then the
//                                    main screen left alone for <ms>
//   cardbelt-session sounds <n>      the play button, then <n> different sounds of the library,
//                                    one every 100 ms, each stopped by the next
//   cardbelt-session script <file>   the taps (by path, at the centre of what the clip draws, as
//                                    a finger lands) and waits of a scenario script, on the real
//                                    clock from the start
// It prints the frames drawn (in all and after the first tap), the CPU time of the part after the
// first tap, the plays that sounded a tone instead of a voice, and the bytes of decoded sound the
// mixer holds at the end.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <sys/resource.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/launch.h"
#include "app/scenario.h"
#include "platform/library.h"
#include "platform/sdl/curl_http.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/sdl_hints.h"
#include "platform/sdl/voice_maker.h"
#include "platform/sdl/window.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// The CPU time of espeak-ng making voices: the children waited for.
double childrenCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

constexpr int64_t kIntroMs = 3600;  // the splash's intro has run (its frame 84 at 24 a second)

// Something the session does at a time since the start.
struct Action {
    int64_t atMs = 0;
    std::function<void()> run;
};

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 2 ? argv[1] : "";
    std::string arg = argc > 2 ? argv[2] : "";
    int64_t amount = mode == "script" ? 1 : std::atoll(arg.c_str());
    if ((mode != "still" && mode != "sounds" && mode != "script") || amount <= 0) {
        std::cerr << "usage: cardbelt-session still <ms> | sounds <count> | script <file>\n";
        return 2;
    }
    app::Script script;
    try {
        if (mode == "script") script = app::readScript(arg);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    platform::Library library;
    app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
    // SDL's hints before the voice maker: its workers read them.
    const auto& hints = platform::sdl::SdlHints::set();
    platform::sdl::VoiceMaker voices(hints, platform::sdl::voiceCacheFolder());
    platform::sdl::MixerAudio audio(&voices);
    voices.prefetch(platform::sdl::placeholderSounds(library));
    platform::sdl::CurlHttp http;
    platform::Stage stage(library, audio, http);
    library.validate(stage);
    platform::sdl::Window window(hints, stage, {"cardbelt", CARDBELT_FONT, 0});
    stage.start("AppRoot");

    std::vector<std::string> names = library.soundNames();
    if (mode == "sounds" && names.size() < static_cast<size_t>(amount)) {
        std::cerr << "cardbelt-session: the library has only " << names.size() << " sounds\n";
        return 2;
    }
    std::vector<Action> actions;
    auto tapPath = [&](const std::string& path) {
        return [&stage, path] {
            auto* target = app::resolvePath(stage, path);
            if (!target) {
                std::cerr << "cardbelt-session: no clip " << path << '\n';
                return;
            }
            platform::Point at = stage.drawnCentre(*target);
            stage.press(at);
            stage.release(at);
        };
    };
    int64_t endMs = 0;
    std::vector<platform::SoundPtr> sounds;
    if (mode == "script") {
        int64_t at = 0;
        for (const auto& c : script.commands) {
            if (c.name == "wait") at += c.ms;
            else if (c.name == "tap") actions.push_back({at, tapPath(c.args[0])});
            else if (c.name == "tapat")
                actions.push_back({at, [&stage, p = platform::Point{c.x, c.y}] {
                                       stage.press(p);
                                       stage.release(p);
                                   }});
            else {
                std::cerr << script.file << ':' << c.line << ": cardbelt-session plays only tap, tapat and wait\n";
                return 2;
            }
        }
        endMs = at;
    } else {
        actions.push_back({kIntroMs, tapPath("playButton")});
        endMs = kIntroMs + (mode == "still" ? amount : amount * 100 + 100);
        for (int64_t i = 0; mode == "sounds" && i < amount; ++i)
            actions.push_back({kIntroMs + 100 + i * 100, [&, i] {
                                   stage.stopAll();
                                   sounds.push_back(stage.makeSound(names[static_cast<size_t>(i)]));
                                   sounds.back()->play();
                               }});
    }

    const Uint64 hz = SDL_GetPerformanceFrequency(), t0 = SDL_GetPerformanceCounter();
    auto elapsedUs = [&] { return static_cast<int64_t>((SDL_GetPerformanceCounter() - t0) * 1000000 / hz); };
    double cpuAtTap = 0;
    int64_t framesAtTap = 0;
    size_t next = 0;
    http.setWake([&] { window.wake(); });
    while (window.running()) {
        int64_t at = elapsedUs();
        while (next < actions.size() && at >= actions[next].atMs * 1000) {
            if (next == 0) {
                cpuAtTap = cpuSeconds();
                framesAtTap = window.framesDrawn();
            }
            stage.event(actions[next].run);
            ++next;
        }
        if (at >= endMs * 1000) break;
        int64_t nextMs = next < actions.size() ? actions[next].atMs : endMs;
        int64_t due = at + window.turn(&http, at);
        int64_t wait = std::min(due, nextMs * 1000) - elapsedUs();
        if (wait > 0) window.sleep(wait);
    }
    std::cout << "frames " << window.framesDrawn() << "\nframes_after_first_tap " << window.framesDrawn() - framesAtTap
              << "\ncpu_after_first_tap_s " << cpuSeconds() - cpuAtTap << "\ncpu_espeak_so_far_s " << childrenCpuSeconds()
              << "\ntones_played " << audio.tonesPlayed()
              << "\nsounds_played " << sounds.size() << "\ncached_sound_bytes " << audio.cachedBytes() << '\n';
    http.setWake({});
    sounds.clear();
    return 0;
}

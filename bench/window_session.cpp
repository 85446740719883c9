// The window program through a fixed session on the real clock, started as `cardbelt` starts
// (library, placeholder voices, mixer, HTTP probe, window), so a whole process can be measured
// with /usr/bin/time against the minimal SDL programs:
//   cardbelt-session still <ms>    the play button once the splash's intro has run, then the
//                                  main screen left alone for <ms>
//   cardbelt-session sounds <n>    the play button, then <n> different sounds of the library,
//                                  one every 100 ms, each stopped by the next
// It prints the frames drawn (in all and after the play button), the CPU time of the part after the play button and the bytes of
// decoded sound the mixer holds at the end.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <sys/resource.h>

#include <iostream>
#include <string>

#include "app/launch.h"
#include "app/scenario.h"
#include "platform/library.h"
#include "platform/sdl/curl_http.h"
#include "platform/sdl/mixer_audio.h"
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

constexpr int64_t kIntroMs = 3600;  // the splash's intro has run (its frame 84 at 24 a second)

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    int64_t amount = argc > 2 ? std::stoll(argv[2]) : 0;
    if ((mode != "still" && mode != "sounds") || amount <= 0) {
        std::cerr << "usage: cardbelt-session still <ms> | sounds <count>\n";
        return 2;
    }
    platform::Library library;
    app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
    platform::sdl::VoiceMaker voices(platform::sdl::voiceCacheFolder());
    platform::sdl::MixerAudio audio(&voices);
    platform::sdl::CurlHttp http;
    platform::Stage stage(library, audio, http);
    library.validate(stage);
    platform::sdl::Window window(stage, {"cardbelt", CARDBELT_FONT, 0});
    stage.start("AppRoot");

    std::vector<std::string> names = library.soundNames();
    if (mode == "sounds" && names.size() < static_cast<size_t>(amount)) {
        std::cerr << "cardbelt-session: the library has only " << names.size() << " sounds\n";
        return 2;
    }
    const int64_t endMs = kIntroMs + (mode == "still" ? amount : amount * 100 + 100);
    const Uint64 hz = SDL_GetPerformanceFrequency(), t0 = SDL_GetPerformanceCounter();
    auto elapsedUs = [&] { return static_cast<int64_t>((SDL_GetPerformanceCounter() - t0) * 1000000 / hz); };
    bool tapped = false;
    double cpuAtTap = 0;
    int64_t framesAtTap = 0;
    int64_t played = 0;
    std::vector<platform::SoundPtr> sounds;
    http.setWake([&] { window.wake(); });
    while (window.running()) {
        int64_t at = elapsedUs();
        int64_t nextMs = endMs;
        if (!tapped && at >= kIntroMs * 1000) {
            tapped = true;
            cpuAtTap = cpuSeconds();
            framesAtTap = window.framesDrawn();
            stage.runUntil(stage.nowUs());
            if (auto* button = app::resolvePath(stage, "playButton")) stage.tapOn(*button);
        }
        if (!tapped) nextMs = kIntroMs;
        if (tapped && mode == "sounds" && played < amount) {
            int64_t dueMs = kIntroMs + 100 + played * 100;
            if (at >= dueMs * 1000) {
                stage.event([&] {
                    stage.stopAll();
                    sounds.push_back(stage.makeSound(names[static_cast<size_t>(played)]));
                    sounds.back()->play();
                });
                ++played;
                dueMs += 100;
            }
            nextMs = std::min(nextMs, dueMs);
        }
        if (at >= endMs * 1000) break;
        int64_t due = at + window.turn(&http, at);
        int64_t wait = std::min(due, nextMs * 1000) - elapsedUs();
        if (wait > 0) window.sleep(wait);
    }
    std::cout << "frames " << window.framesDrawn() << "\nframes_after_play_button " << window.framesDrawn() - framesAtTap
              << "\ncpu_after_play_button_s " << cpuSeconds() - cpuAtTap
              << "\nsounds_played " << played << "\ncached_sound_bytes " << audio.cachedBytes() << '\n';
    http.setWake({});
    sounds.clear();
    return 0;
}

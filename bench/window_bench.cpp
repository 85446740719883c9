// The window's costs on SDL's offscreen video and dummy audio, at the window's default size: one
// frame of the main screen with the decade belt open and a card in its slot, a tap on the card
// slot until the mixer has started its sound, and the first play of a sound whose voice an
// earlier start left on disk. The voices are those of the user's cache, made first when missing.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "app/launch.h"
#include "app/scenario.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/sdl_hints.h"
#include "platform/sdl/voice_maker.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace {

using Clock = std::chrono::steady_clock;

// The road of the card up to its slot opened, as a user goes: the play button, the belt opened,
// the card menu, the card "decade" picked, the slot opened.
constexpr const char* kToTheSlot = R"(wait 3500
tap playButton
wait 500
tap areaHenshinBelt.menuChildItem.ridecard.henshinBelt.buttonLeftOver
wait 1000
tap areaHenshinBelt.menuChildItem.ridecard.selectCard.activeButton
wait 500
tap areaMenuList.menuBase.areaMenu.menuChildItem.ridecard.menuItemDecade
wait 500
tap areaHenshinBelt.menuChildItem.ridecard.henshinBelt.areaDriver.legendDriver.areaCard
wait 500
)";
constexpr const char* kSlot = "areaHenshinBelt.menuChildItem.ridecard.henshinBelt.areaDriver.legendDriver.areaCard";

// The voices of the library, all on disk in the user's cache (made now where missing, as the
// window program makes them).
platform::sdl::VoiceMaker& filledVoices(const platform::Library& library) {
    static platform::sdl::VoiceMaker voices(platform::sdl::SdlHints::set(), platform::sdl::voiceCacheFolder());
    static bool filled = [&] {
        voices.prefetch(platform::sdl::placeholderSounds(library));
        voices.waitIdle();
        return true;
    }();
    (void)filled;
    return voices;
}

// The mixer, noting when a play has started on it.
class TimedMixer : public platform::AudioOut {
public:
    explicit TimedMixer(platform::sdl::VoiceMaker* voices) : mixer(voices) {}
    platform::sdl::MixerAudio mixer;
    Clock::time_point lastPlay;
    bool play(int channel, const platform::SoundClass& sound, int64_t offsetMs, int repeatCount) override {
        bool started = mixer.play(channel, sound, offsetMs, repeatCount);
        lastPlay = Clock::now();
        return started;
    }
    void stop(int channel) override { mixer.stop(channel); }
    void finished(int channel) override { mixer.finished(channel); }
};

struct MainScreen {
    platform::Library library;
    std::unique_ptr<TimedMixer> mixer;
    platform::headless::ScriptedHttp http;
    std::unique_ptr<platform::Stage> stage;
    std::unique_ptr<platform::sdl::Window> window;
    TimedMixer& audio;

    MainScreen() : audio(load()) {
        stage = std::make_unique<platform::Stage>(library, audio, http);
        http.attach(*stage);
        window = std::make_unique<platform::sdl::Window>(platform::sdl::SdlHints::set(), *stage, platform::sdl::WindowOptions{"cardbelt", CARDBELT_FONT, std::nullopt});
        stage->start("AppRoot");
        app::runScript(app::parseScript(kToTheSlot, "bench"), *stage, http);
    }
    TimedMixer& load() {
        app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
        mixer = std::make_unique<TimedMixer>(&filledVoices(library));
        return *mixer;
    }
};

void useHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

void BM_FrameOfTheMainScreenWithACardIn(benchmark::State& state) {
    useHeadlessDrivers();
    MainScreen w;
    // The card goes in: the kind's animation runs beside it.
    w.stage->tapOn(*app::resolvePath(*w.stage, kSlot));
    w.stage->advanceMs(1000);
    w.window->drawFrame();
    for (auto _ : state) w.window->drawFrame();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w.window->sdlWindow(), &ww, &wh);
    state.counters["width"] = ww;
    state.counters["height"] = wh;
}
BENCHMARK(BM_FrameOfTheMainScreenWithACardIn)->Unit(benchmark::kMillisecond);

void BM_PressOnTheCardSlotToThePlayCall(benchmark::State& state) {
    useHeadlessDrivers();
    MainScreen w;
    auto& rider = dynamic_cast<root::AppRoot&>(*w.stage->root()).riderMember;
    auto* slot = app::resolvePath(*w.stage, kSlot);
    platform::Point at = slot->localToGlobal({0, 0});
    // Where a user's pointer lands: the slot's own drawing, found as the window finds it.
    for (double dy = 0; dy < 400 && w.stage->hitTest(at) != slot; dy += 10) at = slot->localToGlobal({40, dy});
    for (auto _ : state) {
        rider.itemLeft.indriver = false;  // the card back out of the driver, the slot still open
        w.stage->advanceMs(100);
        Clock::time_point t0 = Clock::now();
        w.stage->press(at);
        w.stage->release(at);
        if (w.audio.lastPlay < t0) {
            state.SkipWithError("the tap played nothing");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(w.audio.lastPlay - t0).count());
    }
}
BENCHMARK(BM_PressOnTheCardSlotToThePlayCall)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first play in a run of a sound whose voice is on disk: looked for (one stat), read, converted
// to the device's format and started. Each round is a new run: a new voice maker and mixer, every
// sound of the library once. The slowest play is given beside the mean.
void BM_FirstPlayOfAVoiceOnDisk(benchmark::State& state) {
    useHeadlessDrivers();
    platform::Library library;
    app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
    auto wanted = platform::sdl::placeholderSounds(library);
    (void)filledVoices(library);
    std::unique_ptr<platform::sdl::VoiceMaker> voices;
    std::unique_ptr<platform::sdl::MixerAudio> mixer;
    size_t next = wanted.size();
    int64_t tones = 0;
    double slowest = 0;
    for (auto _ : state) {
        if (next == wanted.size()) {
            mixer.reset();
            voices = std::make_unique<platform::sdl::VoiceMaker>(platform::sdl::SdlHints::set(), platform::sdl::voiceCacheFolder());
            mixer = std::make_unique<platform::sdl::MixerAudio>(voices.get());
            next = 0;
        }
        const auto* sound = library.soundClass(wanted[next++].soundName);
        Clock::time_point t0 = Clock::now();
        mixer->play(1, *sound, 0, 1);
        const double took = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(took);
        slowest = std::max(slowest, took);
        mixer->stop(1);
        tones = mixer->tonesPlayed();
    }
    state.counters["slowest_us"] = slowest * 1e6;
    if (tones) state.SkipWithError("a voice on disk played as the tone");
}
BENCHMARK(BM_FirstPlayOfAVoiceOnDisk)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A copy of the user's voice cache in a folder of its own, and a stand-in for espeak-ng there
// that sleeps a while before it writes one of those voices: the voice maker's workers keep
// starting and waiting for it while the voices on disk are played.
struct SlowVoices {
    std::filesystem::path folder, program;
    std::vector<platform::sdl::VoiceMaker::Wanted> missing;

    explicit SlowVoices(const platform::Library& library) {
        (void)filledVoices(library);
        folder = std::filesystem::temp_directory_path() / ("cardbelt_bench_voices_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::path some;
        for (const auto& entry : std::filesystem::directory_iterator(platform::sdl::voiceCacheFolder()))
            if (entry.path().string().ends_with(".v2.wav")) {
                std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
                some = entry.path();
            }
        program = folder / "slow-speaker";
        std::ofstream(program) << "#!/bin/sh\nsleep 0.05\ncp '" << some.string() << "' \"$2\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        for (int i = 0; i < 100000; ++i) missing.push_back({"standIn" + std::to_string(i) + "SoundClass", 0});
    }
    ~SlowVoices() { std::filesystem::remove_all(folder); }
};

// Threads that keep every core busy at normal priority (all but the one the benchmark runs on).
class BusyCores {
public:
    explicit BusyCores(bool on) {
        int n = on ? std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1) : 0;
        for (int i = 0; i < n; ++i)
            threads_.emplace_back([this] {
                uint64_t x = 1;
                while (!stop_.load(std::memory_order_relaxed)) x = x * 6364136223846793005u + 1;
                sink_.store(x, std::memory_order_relaxed);
            });
    }
    ~BusyCores() {
        stop_ = true;
        for (auto& t : threads_) t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<uint64_t> sink_{0};
    std::vector<std::thread> threads_;
};

// The first play of a voice on disk while the workers are making others with a slow program, on
// an otherwise idle machine (0) and with every core busy (1): the same cost in both, since the
// play takes no lock that a worker holds across starting or waiting for a program.
void BM_FirstPlayOfAVoiceOnDiskWhileOthersAreMade(benchmark::State& state) {
    useHeadlessDrivers();
    platform::Library library;
    app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
    auto wanted = platform::sdl::placeholderSounds(library);
    SlowVoices slow(library);
    BusyCores busy(state.range(0) != 0);
    std::unique_ptr<platform::sdl::VoiceMaker> voices;
    std::unique_ptr<platform::sdl::MixerAudio> mixer;
    size_t next = wanted.size();
    int64_t tones = 0;
    double most = 0;
    long blocked = 0;
    for (auto _ : state) {
        if (next == wanted.size()) {
            mixer.reset();
            voices = std::make_unique<platform::sdl::VoiceMaker>(platform::sdl::SdlHints::set(), slow.folder, slow.program.string());
            mixer = std::make_unique<platform::sdl::MixerAudio>(voices.get());
            voices->prefetch(slow.missing);
            next = 0;
        }
        const auto* sound = library.soundClass(wanted[next++].soundName);
        rusage before{}, after{};
        getrusage(RUSAGE_THREAD, &before);
        Clock::time_point t0 = Clock::now();
        mixer->play(1, *sound, 0, 1);
        double s = std::chrono::duration<double>(Clock::now() - t0).count();
        getrusage(RUSAGE_THREAD, &after);
        blocked += after.ru_nvcsw - before.ru_nvcsw;
        state.SetIterationTime(s);
        most = std::max(most, s);
        mixer->stop(1);
        tones += mixer->tonesPlayed();
    }
    // The longest play, and the plays that slept, waiting for something (a lock): the second does
    // not count the time the busy threads take from this one.
    state.counters["max_us"] = most * 1e6;
    state.counters["waits"] = static_cast<double>(blocked);
    if (tones) state.SkipWithError("a voice on disk played as the tone");
}
BENCHMARK(BM_FirstPlayOfAVoiceOnDiskWhileOthersAreMade)->Arg(0)->Arg(1)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// The window's costs on SDL's offscreen video and dummy audio, at the window's default size: one
// frame of the main screen with the decade belt open and a card in its slot, a tap on the card
// slot until the mixer has started its sound, and the first play of a sound whose voice an
// earlier start left on disk. The voices are those of the user's cache, made first when missing.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "app/launch.h"
#include "app/scenario.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/sdl/mixer_audio.h"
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
    static platform::sdl::VoiceMaker voices(platform::sdl::voiceCacheFolder());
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
        window = std::make_unique<platform::sdl::Window>(*stage, platform::sdl::WindowOptions{"cardbelt", CARDBELT_FONT, std::nullopt});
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

// The first play in a run of a sound whose voice is on disk: looked for (one stat), decoded and
// started. Each round is a new run: a new voice maker and mixer, every sound of the library once.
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
    for (auto _ : state) {
        if (next == wanted.size()) {
            mixer.reset();
            voices = std::make_unique<platform::sdl::VoiceMaker>(platform::sdl::voiceCacheFolder());
            mixer = std::make_unique<platform::sdl::MixerAudio>(voices.get());
            next = 0;
        }
        const auto* sound = library.soundClass(wanted[next++].soundName);
        Clock::time_point t0 = Clock::now();
        mixer->play(1, *sound, 0, 1);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        mixer->stop(1);
        tones = mixer->tonesPlayed();
    }
    if (tones) state.SkipWithError("a voice on disk played as the tone");
}
BENCHMARK(BM_FirstPlayOfAVoiceOnDisk)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// The window's costs on SDL's offscreen video and dummy audio, at the window's default size: one
// frame of the main screen with the decade belt open and a card in its slot, and a tap on the
// card slot up to the mixer's play call.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "app/launch.h"
#include "app/scenario.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/sdl/mixer_audio.h"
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

// The mixer, noting when a play reaches it.
class TimedMixer : public platform::AudioOut {
public:
    platform::sdl::MixerAudio mixer{nullptr};
    Clock::time_point lastPlay;
    bool play(int channel, const platform::SoundClass& sound, int64_t offsetMs, int repeatCount) override {
        lastPlay = Clock::now();
        return mixer.play(channel, sound, offsetMs, repeatCount);
    }
    void stop(int channel) override { mixer.stop(channel); }
    void finished(int channel) override { mixer.finished(channel); }
};

struct MainScreen {
    platform::Library library;
    TimedMixer audio;
    platform::headless::ScriptedHttp http;
    std::unique_ptr<platform::Stage> stage;
    std::unique_ptr<platform::sdl::Window> window;

    MainScreen() {
        app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
        stage = std::make_unique<platform::Stage>(library, audio, http);
        http.attach(*stage);
        window = std::make_unique<platform::sdl::Window>(*stage, platform::sdl::WindowOptions{"cardbelt", CARDBELT_FONT, 0});
        stage->start("AppRoot");
        app::runScript(app::parseScript(kToTheSlot, "bench"), *stage, http);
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

}  // namespace

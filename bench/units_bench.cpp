// One press swept over the 11 crests of the complete 21 card's panel, on the main screen of the
// shipped application with the decade belt and its touch-panel unit: every move is hit-tested
// through the whole screen and selects a crest (its name voice starts). Between sweeps, untimed,
// the row is emptied and the sound stopped. The "move" counter is the time of one move.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/launch.h"
#include "belts/belt_holder.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "root/app_root.h"
#include "units/ktouch_unit.h"
#include "units/led_panel.h"

namespace {

void BM_SweepOverThe21Panel(benchmark::State& state) {
    platform::Library library;
    app::loadLibrary(library, CARDBELT_LIBRARY_DIR);
    platform::headless::RecordingAudio audio;
    platform::headless::ScriptedHttp http;
    platform::Stage stage(library, audio, http);
    http.attach(stage);
    stage.start("AppRoot");
    auto& root = root::appRoot(*stage.root());
    stage.event([&] { root.gotoAndStop("main"); });
    auto& holder = root.child<belts::BeltHolder>("areaHenshinBelt");
    stage.event([&] {
        holder.beltReload("decade");
        root.riderMember.unitName = "ktouch21";
        holder.reloadUnit("ktouch21");
        holder.reloadCardOnUnit("complete21card");
    });
    auto& belt = holder.child<platform::Container>("menuChildItem").childAt<platform::Container>(0);
    auto& unit = belt.child<platform::Container>("henshinBelt").child<platform::Container>("areaUnit").childAt<units::KtouchUnitClip>(0);
    stage.tapOn(unit.itemUnit().areaCard());
    stage.advanceMs(2000);
    auto* panel = dynamic_cast<units::LedTouchPanel*>(unit.itemUnit().areaLed().onShow());
    if (!panel) {
        state.SkipWithError("the panel did not open");
        return;
    }
    std::vector<platform::Point> crests;
    for (const auto& r : panel->style().row) crests.push_back(stage.drawnCentre(panel->child<platform::DisplayObject>(r.crest)));
    const platform::Point outside{2000, 40};

    for (auto _ : state) {
        state.PauseTiming();
        stage.stopAll();
        stage.event([&] {
            panel->inputSequence.clear();
            panel->enableAllButton();
            panel->clearAllLed();
        });
        audio.calls.clear();
        stage.press(outside);
        state.ResumeTiming();
        for (const auto& p : crests) stage.move(p);
        state.PauseTiming();
        stage.release(outside);
        if (panel->inputSequence != panel->correctSequence) state.SkipWithError("the sweep did not complete the row");
        state.ResumeTiming();
    }
    state.counters["move"] = benchmark::Counter(static_cast<double>(crests.size()),
                                                benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SweepOverThe21Panel)->Unit(benchmark::kMicrosecond);

}  // namespace

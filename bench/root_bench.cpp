// Start-up of the application root on the shipped library: from an empty stage to the start
// screen, with the root's tables read, the sound bank and the catalogue built.
#include <benchmark/benchmark.h>

#include "app/behaviours.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace {

void BM_RootStartUpToStartScreen(benchmark::State& state) {
    platform::Library library;
    app::registerBehaviours(library);
    library.loadFolder(CARDBELT_LIBRARY_DIR);
    platform::headless::RecordingAudio audio;
    platform::headless::ScriptedHttp http;
    size_t records = 0;
    for (auto _ : state) {
        auto stage = std::make_unique<platform::Stage>(library, audio, http);
        http.attach(*stage);
        stage->start("AppRoot");
        records = dynamic_cast<root::AppRoot&>(*stage->root()).BUCKLE.size();
        benchmark::DoNotOptimize(records);
        state.PauseTiming();
        stage.reset();
        state.ResumeTiming();
    }
    if (records != 376) state.SkipWithError("the catalogue was not built");
}
BENCHMARK(BM_RootStartUpToStartScreen)->Unit(benchmark::kMillisecond);

}  // namespace

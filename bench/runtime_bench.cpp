// Runtime costs: a frame tick over a large tree, making a clip with placed children, and
// delivering many sound completions.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"

namespace {

using namespace platform;

struct World {
    Library library;
    headless::RecordingAudio audio;
    headless::ScriptedHttp http;
    std::unique_ptr<Stage> stage;

    World() {
        // leaf: a still box. player: 10 frames, playing. ranger: 2 frames, plays, and places a
        // child on frame 2 only, so every tick makes or removes one. ten: 10 placed leaves.
        library.loadString(R"({
          "clips": {
            "leaf": {"draw": [{"shape": "rect", "w": 10, "h": 10}]},
            "player": {"frames": 10},
            "ranger": {"frames": 2, "children": [{"name": "flash", "class": "leaf", "frames": [2, 2]}]},
            "ten": {"children": [
              {"name": "c0", "class": "leaf"}, {"name": "c1", "class": "leaf"}, {"name": "c2", "class": "leaf"},
              {"name": "c3", "class": "leaf"}, {"name": "c4", "class": "leaf"}, {"name": "c5", "class": "leaf"},
              {"name": "c6", "class": "leaf"}, {"name": "c7", "class": "leaf"}, {"name": "c8", "class": "leaf"},
              {"name": "c9", "class": "leaf"}]},
            "root": {}
          },
          "sounds": {"beepClass": {"durationMs": 10}}
        })", "bench.json");
        stage = std::make_unique<Stage>(library, audio, http);
    }
};

void BM_TickOf2000Clips(benchmark::State& state) {
    World w;
    Clip& root = w.stage->start("root");
    // 20 groups of 100: 10 players, 2-3 rangers (50 in all), the rest still leaves.
    int rangers = 0;
    for (int g = 0; g < 20; ++g) {
        auto group = w.stage->makeClip("leaf");
        root.addChild(group);
        auto* c = group.get();
        for (int i = 0; i < 99; ++i) {
            std::string cls = i < 10 ? "player" : (i < 13 && rangers < 50 ? "ranger" : "leaf");
            if (cls == "ranger") ++rangers;
            c->addChild(w.stage->makeClip(cls));
        }
    }
    while (rangers < 50) {
        root.addChild(w.stage->makeClip("ranger"));
        ++rangers;
    }
    for (auto _ : state) w.stage->runUntil(w.stage->nextDueUs());
    state.counters["clips"] = w.stage->liveClips();
}
BENCHMARK(BM_TickOf2000Clips);

void BM_MakeClipWith10Children(benchmark::State& state) {
    World w;
    for (auto _ : state) benchmark::DoNotOptimize(w.stage->makeClip("ten"));
}
BENCHMARK(BM_MakeClipWith10Children);

void BM_Dispatch1000Completions(benchmark::State& state) {
    World w;
    Clip& root = w.stage->start("root");
    auto sound = w.stage->makeSound("beepClass");
    int done = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) sound->play().onComplete(root, [&] { ++done; });
        state.ResumeTiming();
        w.stage->advanceMs(10);
    }
    benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_Dispatch1000Completions);

}  // namespace

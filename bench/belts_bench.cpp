// One card's insert-and-close sequence on the decade belt, per card kind, through the scenario
// runner on the shipped library: open the slot, push the card in, let the insert chain run, close
// the belt and let the voice chain run. The virtual waits cost no wall time; what is measured is
// the processing of the taps, the sound completions and the frame ticks on the way.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/behaviours.h"
#include "app/scenario.h"
#include "belts/belt_holder.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "root/app_root.h"

namespace {

// One card of each kind; "finalform", which no catalogue card holds, on a card given that kind.
struct KindCard {
    const char* card;
    const char* kind;
};
const KindCard kCards[] = {{"kuuga", "kamenride"},         {"ryukiStrike", "attackride"},   {"kuugaGrowing", "formride"},
                           {"kuugaFA", "finalattackride"}, {"kuugaGouram", "finalformride"}, {"elevenriderFA", "finalkamenattackformride"},
                           {"kuuga", "finalform"}};

constexpr const char* kSequence = R"(
tap areaHenshinBelt.menuChildItem.ridecard.henshinBelt.areaDriver.legendDriver.areaCard
wait 500
tap areaHenshinBelt.menuChildItem.ridecard.henshinBelt.areaDriver.legendDriver.areaCard
wait 4000
tap areaHenshinBelt.menuChildItem.ridecard.henshinBelt.buttonLeftOver
wait 8000
)";

void BM_DecadeInsertAndClose(benchmark::State& state) {
    const KindCard& pick = kCards[state.range(0)];
    platform::Library library;
    app::registerBehaviours(library);
    library.loadFolder(CARDBELT_LIBRARY_DIR);
    platform::headless::RecordingAudio audio;
    platform::headless::ScriptedHttp http;
    const app::Script launch = app::parseScript("wait 3500\ntap playButton\n", "launch");
    const app::Script sequence = app::parseScript(kSequence, "sequence");
    size_t plays = 0;
    for (auto _ : state) {
        state.PauseTiming();
        audio.calls.clear();
        auto stage = std::make_unique<platform::Stage>(library, audio, http);
        http.attach(*stage);
        stage->start("AppRoot");
        app::runScript(launch, *stage, http);
        auto& root = root::appRoot(*stage->root());
        root.findInArray(pick.card, true);
        root.riderMember.itemLeft.cardType = pick.kind;
        root.clearDataDecade();
        dynamic_cast<belts::BeltHolder&>(*root.getChildByName("areaHenshinBelt")).reloadCard(root.riderMember.itemLeft.name);
        state.ResumeTiming();
        app::runScript(sequence, *stage, http);
        state.PauseTiming();
        plays = 0;
        for (const auto& c : audio.calls) plays += c.what == "play";
        stage.reset();
        state.ResumeTiming();
    }
    state.SetLabel(pick.kind);
    if (plays < 5) state.SkipWithError("the sequence did not play its chains");
}
BENCHMARK(BM_DecadeInsertAndClose)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace

// Card clips: making each of the 343 card clips once, as the card slots do (the holder swap into a
// slot's container, which runs the card's first frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "clips/register.h"
#include "clips/symbol_reload.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "platform/table.h"

namespace {

void BM_MakeEveryCardClipOnce(benchmark::State& state) {
    platform::Library library;
    clips::registerBehaviours(library);
    // Only the .json files whose names begin with "clips" are loaded, to go with the clips
    // behaviours, the only ones registered above.
    for (const auto& entry : std::filesystem::directory_iterator(CARDBELT_LIBRARY_DIR))
        if (entry.path().filename().string().starts_with("clips") && entry.path().extension() == ".json")
            library.loadFile(entry.path());
    // A minimal stand for the cards: "slot" places one itemSentai, whose single placeholder child
    // gives the first swap something to start from.
    library.loadString(R"({"clips": {"slot": {"children": [{"name": "itemSentai", "class": "itemSentai"}]},
                                     "itemSentai": {"children": [{"name": "placeholder", "class": "animation_none"}]}}})",
                       "bench.json");
    platform::headless::RecordingAudio audio;
    platform::headless::ScriptedHttp http;
    platform::Stage stage(library, audio, http);
    auto table = platform::readTable(std::filesystem::path(CARDBELT_LIBRARY_DIR) / "../tables/card_clips.tsv");
    std::vector<std::string> names;
    // The names are copied out before the loop, so reading the table is not timed.
    for (const auto& row : table.rows) names.push_back(row[table.column("name")]);

    auto& slot = stage.start("slot");
    auto& box = slot.child<platform::Clip>("itemSentai");
    // One iteration puts the whole list through the same box, so the reported time is for all
    // cards together: 34.3 ms over 343 cards would be 0.1 ms a card.
    for (auto _ : state)
        for (const auto& name : names) clips::symbolReload(box, name, "ridecard");
    state.counters["cards"] = static_cast<double>(names.size());
}
BENCHMARK(BM_MakeEveryCardClipOnce)->Unit(benchmark::kMillisecond);

}  // namespace

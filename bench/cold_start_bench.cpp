// Start-up cost: a fresh engine loading the game scene (which adds level select) and running its first frame,
// then a level scene added next to it and its first frame. The process-level part (font, sound synthesis,
// window) is measured by timing `tankgame --headless` itself.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_storage.h"
#include "game/data/player_data.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/build_list.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_manager.h"

namespace {

using namespace tank;

void BM_GameSceneThenFirstLevelFirstFrames(benchmark::State& state) {
    Log::SetLevel(Log::Level::Error);
    const std::filesystem::path assets = TANK_BENCH_ASSETS_DIR;
    bench::BenchStorage storage(state, "tank-bench-cold-start");
    if (!storage.Ready()) return;
    Result<BuildList> buildList = BuildList::Load(assets / "build_list.json");
    for (const Status& ready :
         {Layers::Load(assets / "layers.json"), buildList ? Status{} : Error{buildList.Message()}})
        if (!ready) {
            state.SkipWithError(ready.Message().c_str());
            return;
        }
    for (auto _ : state) {
        Engine engine({assets, 1});
        engine.Scenes().SetBuildList(*buildList);
        engine.Scenes().LoadScene("SampleScene");
        engine.RunFrame(1.0f / 60.0f);
        engine.Scenes().LoadScene("Level1", LoadSceneMode::Additive);
        engine.RunFrame(1.0f / 60.0f);
        state.PauseTiming();
        game::PlayerData::Unload();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameSceneThenFirstLevelFirstFrames)->Unit(benchmark::kMillisecond);

}  // namespace

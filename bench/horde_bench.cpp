// A room of the benchmark level made for crowds (horde_level.h) in play, headless: the player's tank drives in
// bursts and fires against 12 to 200 enemy tanks; no tank can die. Each iteration is one frame of 1/60 s (one
// physics step or none, as the game's own frames go). The cost per added tank is the slope between two rows.
// "allocs per steady frame" counts heap allocations (malloc and its relatives, the libraries' included) in the frames
// that made and ended no object (no shot fired, none ending, no debris): what play itself costs the heap.
// "contact points per tank" says how tightly the room packs as tanks are added.
// BM_HordeFrame keeps the 60 x 60 m room, so every added tank crowds the others: more pushing between hulls and more
// tanks in sight of the player. BM_HordeFrameSpread grows the room with the crowd, every tank keeping the floor a tank
// has in the 12-tank room: what a tank costs the frame when the crowding stays the same.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "fight_timeline.h"
#include "headless_game.h"
#include "horde_level.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "game/flow/gameplay_manager.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

namespace {

using namespace tank;

// Frames before measuring: the level loads behind its cover, the tank starts and every enemy has woken and moved.
constexpr int kWarmUpFrames = 600;
constexpr int kMeasuredFrames = 600;
// Contact points between bodies are counted in the last frames of the warm-up, outside the timed frames: how
// tightly the room packs, which the solver's work follows.
constexpr int kContactFrames = 100;

void PlayHorde(benchmark::State& state, float spread) {
    const int tanks = static_cast<int>(state.range(0));
    Result<bench::HordeAssets> assets = bench::MakeHordeAssets(tanks, spread);
    if (!assets) {
        state.SkipWithError(assets.Message().c_str());
        return;
    }
    {
        bench::HeadlessGame game({assets->Folder,
                                  7,
                                  assets->Level,
                                  bench::FightTimeline(kWarmUpFrames + kMeasuredFrames + 1, false),
                                  {},
                                  {}});
        if (!game.Started()) {
            state.SkipWithError(game.Started().Message().c_str());
            return;
        }
        bool guarded = false;
        int64_t contactPoints = 0;
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            game.RunFrame();
            if (frame >= kWarmUpFrames - kContactFrames) contactPoints += Physics::ContactPoints();
            if (!guarded) guarded = bench::MakePlayerUnkillable();
        }
        if (!guarded) {
            state.SkipWithError("the level did not start");
            return;
        }
        int64_t steadyFrames = 0;
        int64_t steadyAllocations = 0;
        int64_t allocations = 0;
        for (auto _ : state) {
            const uint64_t madeBefore = Object::MadeSoFar();
            const uint64_t endedBefore = Object::EndedSoFar();
            const int64_t before = bench::AllocationsSoFar();
            game.RunFrame();
            const int64_t made = bench::AllocationsSoFar() - before;
            allocations += made;
            if (Object::MadeSoFar() == madeBefore && Object::EndedSoFar() == endedBefore) {
                ++steadyFrames;
                steadyAllocations += made;
            }
        }
        const game::GameplayManager* gameplay = game::GameplayManager::Instance();
        if (!gameplay || !gameplay->GameInProgress()) state.SkipWithError("play ended while measuring");
        state.counters["tanks"] = tanks;
        state.counters["contact points per tank"] =
            static_cast<double>(contactPoints) / static_cast<double>(kContactFrames * tanks);
        state.counters["allocs per frame"] =
            static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
        state.counters["steady frames"] = static_cast<double>(steadyFrames);
        state.counters["allocs per steady frame"] =
            steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : -1.0;
    }
    std::filesystem::remove_all(assets->Folder);
}
void BM_HordeFrame(benchmark::State& state) { PlayHorde(state, 1.0f); }

void BM_HordeFrameSpread(benchmark::State& state) {
    PlayHorde(state, bench::EvenSpread(static_cast<int>(state.range(0))));
}

void CrowdSizes(benchmark::internal::Benchmark* benchmark) {
    for (int tanks : {12, 25, 50, 100, 200}) benchmark->Arg(tanks);
    benchmark->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_HordeFrame)->Apply(CrowdSizes);
BENCHMARK(BM_HordeFrameSpread)->Apply(CrowdSizes);

}  // namespace

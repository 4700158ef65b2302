// The busiest shipped level played headless, as `tankgame --headless --level 3` plays it: the tank drives in
// bursts and fires at every release, and the defeat screen's restart is tapped every 400 frames, so the rooms
// fight, the tank dies and the level starts again. Each iteration plays 100 s of game from the first frame after
// the level tap; "x real time" is game time over the processor time the frames took on this thread (on a machine
// shared with other work that is what the code costs; "x wall time" is over the clock on the wall). Run it on one
// core (bench/run pins it).
#include <benchmark/benchmark.h>

#include "fight_timeline.h"
#include "headless_game.h"

#include <chrono>
#include <ctime>
#include <memory>

namespace {

using namespace tank;

constexpr int kFrames = 6000;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void BM_BusiestLevelHeadless(benchmark::State& state) {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    double processorSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<bench::HeadlessGame>(
            bench::HeadlessGame::Setup{bench::ShippedAssets(), 7, 3, bench::FightTimeline(kFrames + 1, true), {}, {}});
        if (!game->Started()) {
            state.SkipWithError(game->Started().Message().c_str());
            break;
        }
        game->RunFrame();  // the start scene and level select; the level is tapped after it
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = ThreadSeconds();
        for (int frame = 0; frame < kFrames; ++frame) game->RunFrame();
        processorSeconds += ThreadSeconds() - processorStart;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += kFrames * bench::HeadlessGame::kFrameSeconds;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    if (processorSeconds <= 0.0) return;
    state.counters["x real time"] = gameSeconds / processorSeconds;
    state.counters["x wall time"] = gameSeconds / wallSeconds;
    state.counters["frame us"] = 1e6 * processorSeconds / (static_cast<double>(state.iterations()) * kFrames);
}
BENCHMARK(BM_BusiestLevelHeadless)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// The enemy's one-bounce shot search on a level the size the game plays on: 40 x 165 m, a floor, four
// border walls and 56 wall segments in staggered rows, 12 tanks. The plain search runs the physics queries
// for every turn; the bounded search only for the turns its bound of the level leaves open. Each runs once
// where no bounce reaches the player (every turn is tried) and once where a wide turn finds it.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/enemies/ricochet_search.h"
#include "platform/core/log.h"
#include "platform/core/vector_rules.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision_matrix.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"

namespace {

using namespace tank;
using namespace tank::game;

constexpr int kObstacle = 8;
constexpr int kTank = 9;
constexpr int kPlayer = 11;

void Block(glm::vec3 centre, glm::vec3 size, int layer) {
    GameObject& block = GameObject::Create("Block");
    block.SetLayer(layer);
    block.GetTransform().SetPosition(centre);
    block.AddComponent<BoxCollider>().SetSize(size);
}

struct Scene {
    glm::vec3 Enemy;
    glm::vec3 Player;
    bool Reachable;
};

// Picked with the plain search: three rows of walls up the level no bounce gets through; two rows down the
// first shot that does is turned 133 degrees away from the player.
const Scene kUnreachable{{12.5f, 0.5f, 30.0f}, {32.75f, 0.5f, 60.0f}, false};
const Scene kReachable{{12.5f, 0.5f, 30.0f}, {24.25f, 0.5f, 10.5f}, true};

struct Level {
    std::unique_ptr<Engine> Owner;
    RicochetQuery Query;

    explicit Level(const Scene& scene) {
        Log::SetLevel(Log::Level::Error);
        // Benchmarks that ran before may have loaded the game's own layer names and collision matrix.
        Layers::Reset();
        CollisionMatrix::Reset();
        Layers::SetName(kObstacle, "Obstacle");
        Layers::SetName(kTank, "Tank");
        Layers::SetName(kPlayer, "Player");
        Owner = std::make_unique<Engine>(Engine::Settings{{}, 7});
        Block({20, -0.5f, 82.5f}, {40, 1, 165}, kObstacle);
        Block({20, 1, -0.5f}, {42, 2, 1}, kObstacle);
        Block({20, 1, 165.5f}, {42, 2, 1}, kObstacle);
        Block({-0.5f, 1, 82.5f}, {1, 2, 165}, kObstacle);
        Block({40.5f, 1, 82.5f}, {1, 2, 165}, kObstacle);
        for (int row = 0; row < 14; ++row)
            for (int i = 0; i < 4; ++i) {
                const float x = 5.0f + 10.0f * static_cast<float>(i) + (row % 2 ? 3.0f : -3.0f);
                Block({x, 1, 8.0f + 11.0f * static_cast<float>(row)}, {6, 2, 1}, kObstacle);
            }
        for (int i = 0; i < 12; ++i)
            Block({5.0f + 10.0f * static_cast<float>(i % 4), 0.5f, 13.5f + 33.0f * static_cast<float>(i / 4)},
                  {1.5f, 1, 2}, kTank);
        Block(scene.Player, {1.5f, 1, 2}, kPlayer);
        Owner->RunFrame(0.02f);
        Query = {scene.Enemy, Vec::FlatDirection(scene.Player - scene.Enemy), Layers::GetMask({"Obstacle"}),
                 Layers::GetMask({"Obstacle", "Tank", "Player"}), Layers::GetMask({"Player"})};
    }
};

void BM_PlainSearch(benchmark::State& state, const Scene& scene) {
    Level level(scene);
    RicochetShot shot;
    for (auto _ : state) {
        const bool found = RicochetSearch::FindPlain(level.Query, shot);
        if (found != scene.Reachable) state.SkipWithError("the level no longer gives the expected answer");
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK_CAPTURE(BM_PlainSearch, Unreachable, kUnreachable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainSearch, Reachable, kReachable)->Unit(benchmark::kMillisecond);

void BM_BoundedSearch(benchmark::State& state, const Scene& scene) {
    Level level(scene);
    RicochetSearch search;
    RicochetShot shot;
    for (auto _ : state) {
        const bool found = search.Find(level.Query, shot);
        if (found != scene.Reachable) state.SkipWithError("the level no longer gives the expected answer");
        benchmark::DoNotOptimize(shot);
    }
    state.counters["exact_tries"] = search.ExactTries();
    state.counters["windows"] = search.Bound().Windows();
}
BENCHMARK_CAPTURE(BM_BoundedSearch, Unreachable, kUnreachable)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BoundedSearch, Reachable, kReachable)->Unit(benchmark::kMicrosecond);

}  // namespace

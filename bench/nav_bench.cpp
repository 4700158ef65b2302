// Navigation costs on a level the size the game plays on: 40 x 165 m with about 60 wall boxes.
// The game asks for a graph rebuild every second, so what counts on the main thread is the refresh
// (nothing moved, or one wall moved); the full build of every tile is there to compare.
// Plus a path search from one end of the level to the other.
#include <benchmark/benchmark.h>

#include "bench_level.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/nav/path.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"

namespace {

using namespace tank;

constexpr int kObstacle = 8;

/// The level: a floor slab, four border walls and 56 wall segments in staggered rows with gaps.
struct Level {
    std::unique_ptr<Engine> Owner;
    std::vector<NavObstacle> Obstacles;
    BoxCollider* Movable = nullptr;

    Level() {
        Log::SetLevel(Log::Level::Error);
        Layers::SetName(kObstacle, "Obstacle");
        Owner = std::make_unique<Engine>(Engine::Settings{{}, 7});
        // The last wall segment is the one the refresh benchmarks move.
        bench::ForEachLevelWall([this](glm::vec3 centre, glm::vec3 size) { Movable = &Wall(centre, size); });
    }

    BoxCollider& Wall(glm::vec3 centre, glm::vec3 size) {
        GameObject& wall = GameObject::Create("Wall");
        wall.SetLayer(kObstacle);
        wall.GetTransform().SetPosition(centre);
        BoxCollider& box = wall.AddComponent<BoxCollider>();
        box.SetSize(size);
        Obstacles.push_back({centre, 0.5f * size, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
        return box;
    }

    static NavMeshSettings Settings() {
        NavMeshSettings settings;
        settings.Obstacles = Layers::GetMask({"Obstacle"});
        settings.AgentRadius = 0.75f;
        settings.GroundMin = {0.0f, 0.0f};
        settings.GroundMax = {40.0f, 165.0f};
        return settings;
    }

    NavMeshSurface& Surface() {
        NavMeshSurface& surface = GameObject::Create("Navigation").AddComponent<NavMeshSurface>();
        surface.SetSettings(Settings());
        surface.Build();
        return surface;
    }
};

void BM_NavMeshFullBuildTiled(benchmark::State& state) {
    Level level;
    NavMesh mesh(Level::Settings());
    for (auto _ : state) benchmark::DoNotOptimize(mesh.Build(level.Obstacles));
    state.counters["tiles"] = mesh.TileCount();
}
BENCHMARK(BM_NavMeshFullBuildTiled)->Unit(benchmark::kMillisecond);

void BM_NavMeshRefreshNothingMoved(benchmark::State& state) {
    Level level;
    NavMeshSurface& surface = level.Surface();
    for (auto _ : state) surface.Refresh();
    state.counters["tiles rebuilt"] = surface.TilesRebuilt();
}
BENCHMARK(BM_NavMeshRefreshNothingMoved)->Unit(benchmark::kMicrosecond);

/// Moves one wall 2 m back and forth between refreshes. Arg 0: a wall of the level, which touches two
/// tiles; arg 1: the same wall moved onto a corner where four 8 m tiles meet, the worst place for it.
void BM_NavMeshRefreshOneWallMoved(benchmark::State& state) {
    Level level;
    Transform& wall = level.Movable->GetTransform();
    if (state.range(0) == 1) wall.SetPosition({16.0f, 1.0f, 144.0f});
    NavMeshSurface& surface = level.Surface();
    const glm::vec3 home = wall.Position();
    bool away = false;
    int most = 0;
    for (auto _ : state) {
        away = !away;
        wall.SetPosition(home + glm::vec3(0.0f, 0.0f, away ? 2.0f : 0.0f));
        surface.Refresh();
        most = std::max(most, surface.TilesRebuilt());
    }
    state.counters["tiles rebuilt"] = most;
}
BENCHMARK(BM_NavMeshRefreshOneWallMoved)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PathAcrossTheLevel(benchmark::State& state) {
    Level level;
    const NavMesh& mesh = *level.Surface().Mesh();
    Path& path = Path::Acquire();
    path.Claim();
    for (auto _ : state) mesh.FindPath({3, 0, 3}, {37, 0, 162}, path);
    state.counters["corners"] = static_cast<double>(path.Points.size());
    state.counters["error"] = path.Error;
    path.Release();
}
BENCHMARK(BM_PathAcrossTheLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

// Navigation costs on a level the size the game plays on: 40 x 165 m with about 60 wall boxes.
// The game asks for a graph rebuild every second, so what counts on the main thread is the refresh
// (nothing moved, or one wall moved); the full build of every tile is there to compare.
// Plus path searches, long and short, through our mesh and straight through Detour on the same mesh.
#include <benchmark/benchmark.h>

#include "bench_level.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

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

/// Each build's obstacles stand a hair further east than the last one's: tiles built before would be copied from the
/// tile cache, and this measures building them.
void BM_NavMeshFullBuildTiled(benchmark::State& state) {
    Level level;
    NavMesh mesh(Level::Settings());
    std::vector<NavObstacle> shifted = level.Obstacles;
    for (auto _ : state) {
        for (NavObstacle& obstacle : shifted) obstacle.Centre.x += 1e-4f;
        benchmark::DoNotOptimize(mesh.Build(shifted));
    }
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
/// tiles; arg 1: the same wall moved onto a corner where four 8 m tiles meet, the worst place for it. After the
/// first two refreshes both places are in the tile cache, as a door swinging open and shut is.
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

/// Arg 0: from one end of the level to the other; arg 1: a short way between two rows of walls, as enemies in a
/// room ask for.
struct PathPair {
    glm::vec3 From;
    glm::vec3 To;
};
constexpr PathPair kPairs[] = {{{3, 0, 3}, {37, 0, 162}}, {{4, 0, 13}, {24, 0, 17}}};

void BM_PathAcrossTheLevel(benchmark::State& state) {
    Level level;
    const NavMesh& mesh = *level.Surface().Mesh();
    const PathPair& pair = kPairs[state.range(0)];
    Path& path = Path::Acquire();
    path.Claim();
    for (auto _ : state) mesh.FindPath(pair.From, pair.To, path);
    state.counters["corners"] = static_cast<double>(path.Points.size());
    state.counters["error"] = path.Error;
    path.Release();
}
BENCHMARK(BM_PathAcrossTheLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The same search on the same mesh straight through Detour, as its own samples make it: nearest polygons within
/// the same reach, the polygon path, the corners, into arrays on the stack.
void BM_PathAcrossTheLevelDetourItself(benchmark::State& state) {
    Level level;
    const NavMesh& mesh = *level.Surface().Mesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(mesh.DetourMesh(), 4096);
    const dtQueryFilter filter;
    const NavMeshSettings& settings = mesh.Settings();
    const float extents[] = {settings.SnapDistance, std::max(settings.AgentHeight, 2.0f), settings.SnapDistance};
    const PathPair& pair = kPairs[state.range(0)];
    const float* from = &pair.From.x;
    const float* to = &pair.To.x;
    int corners = 0;
    for (auto _ : state) {
        dtPolyRef startRef = 0;
        dtPolyRef endRef = 0;
        float start[3];
        float end[3];
        query->findNearestPoly(from, extents, &filter, &startRef, start);
        query->findNearestPoly(to, extents, &filter, &endRef, end);
        dtPolyRef polys[1024];
        int count = 0;
        query->findPath(startRef, endRef, start, end, &filter, polys, &count, 1024);
        float straight[3 * 256];
        query->findStraightPath(start, end, polys, count, straight, nullptr, nullptr, &corners, 256);
        benchmark::DoNotOptimize(straight);
    }
    state.counters["corners"] = corners;
    dtFreeNavMeshQuery(query);
}
BENCHMARK(BM_PathAcrossTheLevelDetourItself)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

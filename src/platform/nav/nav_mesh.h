#pragma once
// A tiled Detour navigation mesh over the ground plane, carved by obstacle boxes. Build makes every tile;
// Refresh rebuilds only the tiles whose obstacles changed (the ground and obstacles are compared per tile),
// which gives the same mesh as Build at a fraction of the cost, so it can run every second. Tiles built once from
// the same inputs are copied from the process's tile cache instead of built again (a level loaded twice).
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/result.h"
#include "platform/nav/nav_mesh_settings.h"
#include "platform/nav/nav_obstacle.h"
#include "platform/nav/nav_tile_builder.h"
#include "platform/physics/physics_debug_draw.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace tank {

class Path;

class NavMesh {
public:
    explicit NavMesh(const NavMeshSettings& settings);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshSettings& Settings() const { return _settings; }
    /// Builds every tile; an error when the ground is empty or Detour refuses the layout.
    Status Build(std::span<const NavObstacle> obstacles);
    /// Rebuilds the tiles whose obstacles (or ground) changed since the last build; returns how many.
    /// Falls back to Build when the tile layout itself changed.
    Result<int> Refresh(std::span<const NavObstacle> obstacles);
    bool IsBuilt() const { return _mesh != nullptr; }
    /// Tiles holding walkable ground.
    int TileCount() const;

    /// The point of the mesh nearest to `point` within `maxDistance` metres on the ground plane.
    bool SamplePosition(glm::vec3 point, float maxDistance, glm::vec3& onMesh) const;
    /// True when the mesh connects the points (each taken to the mesh within SnapDistance).
    bool HasPath(glm::vec3 from, glm::vec3 to) const;
    /// True when a search from `from` finds a way towards `to` at all: to it, or, when it is cut off, to the
    /// reachable point nearest to it (both points taken to the mesh within SnapDistance).
    bool HasPartialPath(glm::vec3 from, glm::vec3 to) const;
    /// Searches from start to end and fills `path`; sets its Error when there is no way there.
    void FindPath(glm::vec3 start, glm::vec3 end, Path& path) const;

    /// The Detour mesh itself, for tools that query it directly (nullptr until built).
    const dtNavMesh* DetourMesh() const { return _mesh.get(); }

    /// Emits the edges of every polygon, slightly above the ground.
    void DrawDebug(const DebugLineSink& line, Color colour = {0.2f, 0.8f, 1.0f, 1.0f}) const;

private:
    struct MeshFree {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryFree {
        void operator()(dtNavMeshQuery* query) const;
    };

    /// Keeps the obstacles that rise above the climb height.
    void SelectBlocking(std::span<const NavObstacle> obstacles);
    /// Builds every tile from the selected obstacles.
    Status BuildAll();
    /// The tile layout the obstacles call for; false when there is no ground.
    bool Layout(std::span<const NavObstacle> obstacles, NavTileGrid& grid) const;
    /// Lists, per tile, the obstacles within its reach and a fingerprint of them.
    void AssignObstacles(const NavTileGrid& grid, std::span<const NavObstacle> obstacles);
    bool BuildTile(int x, int z, std::span<const NavObstacle> obstacles);
    /// The polygon nearest to `point` within SnapDistance, and the point moved onto it; 0 when none.
    uint32_t Locate(glm::vec3 point, glm::vec3& onMesh) const;
    /// Searches the polygons from `from` to `to` into the scratch list; returns Detour's status.
    uint32_t SearchPolys(glm::vec3 from, glm::vec3 to, uint32_t& endRef, int& count) const;

    NavMeshSettings _settings;
    NavTileBuilder _builder;
    NavTileGrid _grid;
    std::unique_ptr<dtNavMesh, MeshFree> _mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> _query;
    std::vector<std::vector<int>> _tileObstacles;  // per tile, indices into the obstacle list
    std::vector<uint64_t> _tilePrints;  // per tile, the fingerprint its mesh was built from
    std::vector<uint64_t> _newPrints;
    std::vector<NavObstacle> _blocking;  // the obstacles that stand above the climb height
    std::vector<NavObstacle> _tileInputs;  // the obstacles of the tile being built
    mutable std::vector<uint32_t> _polys;  // search scratch
    mutable std::vector<float> _corners;
};

}  // namespace tank

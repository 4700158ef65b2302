#pragma once
// Recast's build of one tile of the navigation mesh: the ground plane, with each obstacle box standing on
// it as a solid column, filtered for the agent, eroded by its radius and turned into Detour tile data.
// Internal to the navigation module.
#include <glm/glm.hpp>

#include <span>

#include "platform/nav/nav_mesh_settings.h"
#include "platform/nav/nav_obstacle.h"

namespace tank {

/// Where the tiles lie: shared by every tile of one mesh.
struct NavTileGrid {
    /// Corner of tile (0, 0) on the x/z plane, metres.
    glm::vec2 Origin{0.0f};
    /// Side of a tile, metres.
    float TileSize = 0.0f;
    int TilesX = 0;
    int TilesZ = 0;
    /// The walkable ground on the x/z plane, metres.
    glm::vec2 GroundMin{0.0f};
    glm::vec2 GroundMax{0.0f};

    friend bool operator==(const NavTileGrid&, const NavTileGrid&) = default;
};

class NavTileBuilder {
public:
    explicit NavTileBuilder(const NavMeshSettings& settings);

    /// Metres beyond its own square that a tile's build looks at: obstacles within it shape the tile.
    float Reach() const;
    /// Lowest and highest heights the mesh covers, metres.
    float Bottom() const;
    float Top() const;
    /// Builds tile (x, z) from the obstacles listed by `indices`. Returns data for dtNavMesh::addTile
    /// (allocated with dtAlloc) and its size, or nullptr when the tile holds no walkable ground.
    unsigned char* Build(const NavTileGrid& grid, int x, int z, std::span<const NavObstacle> obstacles,
                         std::span<const int> indices, int& size) const;

private:
    NavMeshSettings _settings;
    int _walkableHeight;
    int _walkableClimb;
    int _walkableRadius;
    int _border;
};

}  // namespace tank

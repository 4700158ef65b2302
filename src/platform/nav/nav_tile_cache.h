#pragma once
// Tiles already built, kept for the rest of the process: a level that loads again (a restart), a door that swings
// back, give the same ground, the same obstacles and so the same tile, which is then copied instead of built.
// A tile is reused only for exactly the same inputs (the builder's settings, the grid, the tile's place and every
// obstacle it was built from, in order), so a copy is always what a build would make. Internal to the navigation
// module; the oldest tiles go first once the cache holds kMaxBytes.
#include <cstddef>
#include <cstdint>
#include <list>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/nav/nav_mesh_settings.h"
#include "platform/nav/nav_obstacle.h"
#include "platform/nav/nav_tile_builder.h"

namespace tank {

class NavTileCache {
public:
    static constexpr size_t kMaxBytes = 32u << 20;

    static NavTileCache& Shared();

    /// A copy (allocated with dtAlloc, as addTile takes it) of the tile built from these inputs before, or
    /// nullptr; `obstacles` are the ones the tile was built from, in the builder's order.
    unsigned char* Find(const NavMeshSettings& settings, const NavTileGrid& grid, int x, int z,
                        std::span<const NavObstacle> obstacles, int& size);
    /// Keeps a copy of what the builder made (nothing when it made no tile).
    void Add(const NavMeshSettings& settings, const NavTileGrid& grid, int x, int z,
             std::span<const NavObstacle> obstacles, const unsigned char* data, int size);

private:
    struct Entry {
        uint64_t Key = 0;
        NavMeshSettings Settings;
        NavTileGrid Grid;
        int X = 0;
        int Z = 0;
        std::vector<NavObstacle> Obstacles;
        std::vector<unsigned char> Data;
    };

    static uint64_t KeyOf(const NavTileGrid& grid, int x, int z, std::span<const NavObstacle> obstacles);
    static bool Matches(const Entry& entry, const NavMeshSettings& settings, const NavTileGrid& grid, int x, int z,
                        std::span<const NavObstacle> obstacles);

    std::list<Entry> _tiles;  // oldest first
    std::unordered_multimap<uint64_t, std::list<Entry>::iterator> _byKey;
    size_t _bytes = 0;
};

}  // namespace tank

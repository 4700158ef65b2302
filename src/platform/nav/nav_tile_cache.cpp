/*
 * Stores built navigation tiles and hands out copies when the same inputs return. Find and Add
 * both hash the grid, place and obstacles; the key only narrows the search, and Matches then
 * compares the full inputs. Entries sit in a list by age while the multimap holds iterators into
 * it, so both must change together. Nothing here locks, so calls must not overlap between threads.
 */
#include "platform/nav/nav_tile_cache.h"

#include <DetourAlloc.h>

#include <bit>
#include <cstring>

namespace tank {
namespace {

uint64_t Mix(uint64_t hash, uint32_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

uint64_t MixFloats(uint64_t hash, std::initializer_list<float> values) {
    for (float value : values) hash = Mix(hash, std::bit_cast<uint32_t>(value));
    return hash;
}

/// The settings the builder uses, compared exactly.
bool SameBuild(const NavMeshSettings& a, const NavMeshSettings& b) {
    // A setting that starts to affect the built tile must be added here, or tiles built with its
    // old value would still match.
    return a.AgentRadius == b.AgentRadius && a.AgentHeight == b.AgentHeight && a.AgentClimb == b.AgentClimb &&
           a.CellSize == b.CellSize && a.CellHeight == b.CellHeight && a.TileCells == b.TileCells &&
           a.GroundHeight == b.GroundHeight;
}

bool SameObstacle(const NavObstacle& a, const NavObstacle& b) {
    return a.Centre == b.Centre && a.HalfExtents == b.HalfExtents && a.Rotation == b.Rotation;
}

}  // namespace

NavTileCache& NavTileCache::Shared() {
    static NavTileCache cache;
    return cache;
}

// The settings stay out of the key, so tiles that differ only in them share one and Matches tells
// them apart.
uint64_t NavTileCache::KeyOf(const NavTileGrid& grid, int x, int z, std::span<const NavObstacle> obstacles) {
    uint64_t hash = Mix(Mix(0, static_cast<uint32_t>(x)), static_cast<uint32_t>(z));
    hash = MixFloats(hash, {grid.Origin.x, grid.Origin.y, grid.TileSize});
    for (const NavObstacle& box : obstacles)
        hash = MixFloats(hash, {box.Centre.x, box.Centre.y, box.Centre.z, box.HalfExtents.x, box.HalfExtents.y,
                                box.HalfExtents.z, box.Rotation.x, box.Rotation.y, box.Rotation.z, box.Rotation.w});
    return hash;
}

bool NavTileCache::Matches(const Entry& entry, const NavMeshSettings& settings, const NavTileGrid& grid, int x, int z,
                           std::span<const NavObstacle> obstacles) {
    if (entry.X != x || entry.Z != z || !(entry.Grid == grid) || !SameBuild(entry.Settings, settings) ||
        entry.Obstacles.size() != obstacles.size())
        return false;
    for (size_t i = 0; i < obstacles.size(); ++i)
        if (!SameObstacle(entry.Obstacles[i], obstacles[i])) return false;
    return true;
}

unsigned char* NavTileCache::Find(const NavMeshSettings& settings, const NavTileGrid& grid, int x, int z,
                                  std::span<const NavObstacle> obstacles, int& size) {
    auto [from, to] = _byKey.equal_range(KeyOf(grid, x, z, obstacles));
    for (auto it = from; it != to; ++it) {
        const Entry& entry = *it->second;
        if (!Matches(entry, settings, grid, x, z, obstacles)) continue;
        // The caller owns this copy, so a later eviction does not touch it. A failed allocation
        // looks like a miss, and size keeps its old value.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(entry.Data.size()), DT_ALLOC_PERM));
        if (!copy) return nullptr;
        std::memcpy(copy, entry.Data.data(), entry.Data.size());
        size = static_cast<int>(entry.Data.size());
        return copy;
    }
    return nullptr;
}

void NavTileCache::Add(const NavMeshSettings& settings, const NavTileGrid& grid, int x, int z,
                       std::span<const NavObstacle> obstacles, const unsigned char* data, int size) {
    // A tile above the limit is refused, so the loop below ends at the latest when only the new
    // tile is left.
    if (!data || size <= 0 || static_cast<size_t>(size) > kMaxBytes) return;
    const uint64_t key = KeyOf(grid, x, z, obstacles);
    _tiles.push_back({key, settings, grid, x, z, {obstacles.begin(), obstacles.end()}, {data, data + size}});
    _byKey.emplace(key, std::prev(_tiles.end()));
    _bytes += static_cast<size_t>(size);
    // With 30 MB held, adding 5 MB gives 35; if the oldest tile has 4 MB, dropping it leaves 31
    // and the loop stops.
    while (_bytes > kMaxBytes) {
        const auto oldest = _tiles.begin();
        auto [from, to] = _byKey.equal_range(oldest->Key);
        // Other entries can share the key, so the iterator itself is compared. This goes before
        // the list erase, which would leave it dangling.
        for (auto it = from; it != to; ++it)
            if (it->second == oldest) {
                _byKey.erase(it);
                break;
            }
        _bytes -= oldest->Data.size();
        _tiles.erase(oldest);
    }
}

}  // namespace tank

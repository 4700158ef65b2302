/*
 * Builds a tiled Detour navigation mesh from obstacle boxes and answers position and path queries
 * on it. Build and Refresh first pick the boxes that block, lay out the tile grid and assign boxes
 * to tiles; BuildTile then takes each tile from the shared cache or the builder and adds it to the
 * mesh. Refresh compares a fingerprint per tile with the last one and rebuilds just the tiles that
 * differ. Queries snap their points to polygons first and search between those. They reuse scratch
 * buffers even in const methods, so two threads must not query one NavMesh at once.
 */
#include "platform/nav/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "platform/nav/nav_tile_cache.h"
#include "platform/nav/path.h"

namespace tank {
namespace {

static_assert(sizeof(dtPolyRef) == sizeof(uint32_t), "Path::Nodes holds Detour's 32-bit polygon references");

constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolys = static_cast<int>(Path::kMaxNodes);
constexpr int kMaxCorners = static_cast<int>(Path::kMaxPoints);
// Polygon references share 22 bits between tile and polygon index when they are 32 bits wide.
constexpr int kTileAndPolyBits = 22;
// Debug lines are raised by this much so that they do not flicker against the ground they lie on.
constexpr float kDebugLift = 0.05f;

// The default filter accepts polygons with at least one flag set and gives every area the same
// cost.
const dtQueryFilter& Filter() {
    static const dtQueryFilter filter;
    return filter;
}

// Spreads every input bit over the whole result, so that sums of fingerprints from slightly
// different boxes are unlikely to match.
uint64_t Mix(uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

/// A value that changes whenever the box does.
uint64_t Fingerprint(const NavObstacle& box) {
    const float values[] = {box.Centre.x,      box.Centre.y,   box.Centre.z,   box.HalfExtents.x, box.HalfExtents.y,
                            box.HalfExtents.z, box.Rotation.x, box.Rotation.y, box.Rotation.z,    box.Rotation.w};
    uint64_t hash = 0;
    // Chaining makes the position of a value count: swapping Centre.x and Centre.z gives another
    // hash. Bits are compared, not numbers, so 0 and -0 differ, which costs a rebuild at most.
    for (float value : values) hash = Mix(hash ^ std::bit_cast<uint32_t>(value));
    return hash;
}

}  // namespace

void NavMesh::MeshFree::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

void NavMesh::QueryFree::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh(const NavMeshSettings& settings) : _settings(settings), _builder(settings) {}

NavMesh::~NavMesh() = default;

// Equal ground corners mean that the ground is whatever the given boxes cover. Tile counts round
// up: a ground of 100 by 50 with tiles of 16 gets 7 by 4 tiles, the last ones reaching past
// GroundMax. Returns false when there is no ground to lay out.
bool NavMesh::Layout(std::span<const NavObstacle> obstacles, NavTileGrid& grid) const {
    glm::vec2 min = _settings.GroundMin;
    glm::vec2 max = _settings.GroundMax;
    if (min == max) {
        if (obstacles.empty()) return false;
        // Starts inside out, so the first box replaces both corners.
        min = glm::vec2(std::numeric_limits<float>::max());
        max = -min;
        for (const NavObstacle& obstacle : obstacles) {
            glm::vec3 low;
            glm::vec3 high;
            obstacle.Bounds(low, high);
            min = glm::min(min, glm::vec2(low.x, low.z));
            max = glm::max(max, glm::vec2(high.x, high.z));
        }
    }
    // Written as a negation so that NaN corners fail as well as empty ones.
    if (!(min.x < max.x && min.y < max.y)) return false;
    grid.Origin = min;
    grid.GroundMin = min;
    grid.GroundMax = max;
    grid.TileSize = static_cast<float>(_settings.TileCells) * _settings.CellSize;
    grid.TilesX = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / grid.TileSize)));
    grid.TilesZ = std::max(1, static_cast<int>(std::ceil((max.y - min.y) / grid.TileSize)));
    return true;
}

void NavMesh::AssignObstacles(const NavTileGrid& grid, std::span<const NavObstacle> obstacles) {
    const size_t tiles = static_cast<size_t>(grid.TilesX) * static_cast<size_t>(grid.TilesZ);
    _tileObstacles.resize(tiles);
    for (auto& list : _tileObstacles) list.clear();
    _newPrints.assign(tiles, 0);
    // A box also affects tiles it does not touch but comes near. With tiles of 16 and a reach of
    // 1, a box from 14 to 15.5 counts as 13 to 16.5 and is listed in tiles 0 and 1.
    const float reach = _builder.Reach();
    for (size_t i = 0; i < obstacles.size(); ++i) {
        glm::vec3 low;
        glm::vec3 high;
        obstacles[i].Bounds(low, high);
        auto tileOf = [&](float coordinate, float origin, int count) {
            // Boxes beyond the grid are clamped to its border tiles, which keeps the indices
            // valid.
            return std::clamp(static_cast<int>(std::floor((coordinate - origin) / grid.TileSize)), 0, count - 1);
        };
        const int x0 = tileOf(low.x - reach, grid.Origin.x, grid.TilesX);
        const int x1 = tileOf(high.x + reach, grid.Origin.x, grid.TilesX);
        const int z0 = tileOf(low.z - reach, grid.Origin.y, grid.TilesZ);
        const int z1 = tileOf(high.z + reach, grid.Origin.y, grid.TilesZ);
        // Summed, so the fingerprint does not depend on the order obstacles are listed in.
        const uint64_t print = Fingerprint(obstacles[i]);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                const size_t tile = static_cast<size_t>(z) * grid.TilesX + x;
                _tileObstacles[tile].push_back(static_cast<int>(i));
                // Unsigned overflow just wraps. A sum also counts duplicates, where XOR would let
                // two identical boxes cancel out.
                _newPrints[tile] += print;
            }
    }
}

bool NavMesh::BuildTile(int x, int z, std::span<const NavObstacle> obstacles) {
    // Detour refuses a tile at an occupied place, so the old one goes first. Its data is freed by
    // the mesh, which owns it.
    if (const dtTileRef old = _mesh->getTileRefAt(x, z, 0)) _mesh->removeTile(old, nullptr, nullptr);
    const std::vector<int>& indices = _tileObstacles[static_cast<size_t>(z) * _grid.TilesX + x];
    // The cache is asked with the boxes themselves, since indices into the current list say
    // nothing about their shape.
    _tileInputs.clear();
    for (int index : indices) _tileInputs.push_back(obstacles[static_cast<size_t>(index)]);
    NavTileCache& cache = NavTileCache::Shared();
    int size = 0;
    unsigned char* data = cache.Find(_settings, _grid, x, z, _tileInputs, size);
    if (!data) {
        data = _builder.Build(_grid, x, z, obstacles, indices, size);
        cache.Add(_settings, _grid, x, z, _tileInputs, data, size);
    }
    if (!data) return false;
    // DT_TILE_FREE_DATA hands the data to the mesh only if the tile is added; after a failure it
    // still belongs to this method and must be freed here.
    if (dtStatusFailed(_mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        return false;
    }
    return true;
}

void NavMesh::SelectBlocking(std::span<const NavObstacle> obstacles) {
    // With the ground at 0 and a climb of 0.4, a box whose top is at 0.4 is left out and one at
    // 0.5 blocks. Without ground corners the boxes left out do not widen the ground either, as
    // Layout sees only _blocking.
    const float floor = _settings.GroundHeight + _settings.AgentClimb;
    _blocking.clear();
    for (const NavObstacle& obstacle : obstacles) {
        glm::vec3 low;
        glm::vec3 high;
        obstacle.Bounds(low, high);
        // Boxes an agent steps onto (floor slabs among them) do not block.
        if (high.y > floor) _blocking.push_back(obstacle);
    }
}

Status NavMesh::Build(std::span<const NavObstacle> obstacles) {
    SelectBlocking(obstacles);
    return BuildAll();
}

Status NavMesh::BuildAll() {
    // The old mesh is dropped before anything can fail, so after an error queries find nothing
    // rather than answer from an outdated mesh.
    _mesh.reset();
    _query.reset();
    NavTileGrid grid;
    if (!Layout(_blocking, grid)) return Error{"navigation mesh: no ground (no ground corners and no obstacles)"};

    dtNavMeshParams params{};
    params.orig[0] = grid.Origin.x;
    params.orig[1] = _builder.Bottom();
    params.orig[2] = grid.Origin.y;
    params.tileWidth = grid.TileSize;
    params.tileHeight = grid.TileSize;
    params.maxTiles = grid.TilesX * grid.TilesZ;
    // Tile bits are the tile count rounded up to a power of two: 200 tiles become 256, or 8 bits,
    // leaving 14 bits or 16384 polygons per tile. With 12 tiles 18 bits would be left, and the cap
    // of 16 applies.
    const int tileBits = std::bit_width(std::bit_ceil(static_cast<unsigned>(params.maxTiles))) - 1;
    params.maxPolys = 1 << std::min(16, kTileAndPolyBits - tileBits);
    std::unique_ptr<dtNavMesh, MeshFree> mesh(dtAllocNavMesh());
    std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
    if (!mesh || !query || dtStatusFailed(mesh->init(&params)) ||
        dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes)))
        return Error{"navigation mesh: Detour cannot hold " + std::to_string(params.maxTiles) + " tiles"};
    // The query keeps a plain pointer to the mesh. Moving the owner does not move the mesh, so the
    // pointer stays valid.
    _mesh = std::move(mesh);
    _query = std::move(query);
    _grid = grid;
    // Must run after _grid is set and before the loop, because BuildTile reads both _grid and the
    // lists filled here.
    AssignObstacles(grid, _blocking);
    for (int z = 0; z < grid.TilesZ; ++z)
        for (int x = 0; x < grid.TilesX; ++x) BuildTile(x, z, _blocking);
    _tilePrints = _newPrints;
    return Status::Success();
}

// Returns the number of tiles rebuilt. A changed grid forces a full build, since tile indices and
// fingerprints no longer line up; without ground corners, moving the outermost box is enough for
// that. After a full build the result counts the tiles that hold data.
Result<int> NavMesh::Refresh(std::span<const NavObstacle> obstacles) {
    SelectBlocking(obstacles);
    NavTileGrid grid;
    if (!_mesh || !Layout(_blocking, grid) || !(grid == _grid)) {
        if (Status built = BuildAll(); !built) return Error{built.Message()};
        return TileCount();
    }
    AssignObstacles(grid, _blocking);
    int rebuilt = 0;
    for (int z = 0; z < grid.TilesZ; ++z)
        for (int x = 0; x < grid.TilesX; ++x) {
            const size_t tile = static_cast<size_t>(z) * grid.TilesX + x;
            // A moved box changes the sums of the tiles it left as well as those it entered, so
            // both get rebuilt.
            if (_newPrints[tile] == _tilePrints[tile]) continue;
            BuildTile(x, z, _blocking);
            _tilePrints[tile] = _newPrints[tile];
            ++rebuilt;
        }
    return rebuilt;
}

int NavMesh::TileCount() const {
    if (!_mesh) return 0;
    int count = 0;
    const dtNavMesh& mesh = *_mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (mesh.getTile(i)->header) ++count;
    return count;
}

uint32_t NavMesh::Locate(glm::vec3 point, glm::vec3& onMesh) const {
    if (!_query) return 0;
    const float reach = _settings.SnapDistance;
    // These are half sizes of the search box: at least 2 up and down, so a point somewhat above or
    // below the ground still finds it.
    const float extents[] = {reach, std::max(_settings.AgentHeight, 2.0f), reach};
    dtPolyRef ref = 0;
    if (dtStatusFailed(_query->findNearestPoly(&point.x, extents, &Filter(), &ref, &onMesh.x))) return 0;
    // Zero means no polygon lies within reach, even when the search itself succeeded.
    return ref;
}

bool NavMesh::SamplePosition(glm::vec3 point, float maxDistance, glm::vec3& onMesh) const {
    if (!_query) return false;
    const float extents[] = {maxDistance, std::max(_settings.AgentHeight, 2.0f), maxDistance};
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    if (dtStatusFailed(_query->findNearestPoly(&point.x, extents, &Filter(), &ref, &nearest.x)) || !ref) return false;
    const glm::vec2 offset(nearest.x - point.x, nearest.z - point.z);
    // The search covers a square, so its corners are too far away: with maxDistance 1, an offset
    // of (0.9, 0.9) has squared length 1.62 and is rejected. Height does not count.
    if (glm::dot(offset, offset) > maxDistance * maxDistance) return false;
    onMesh = nearest;
    return true;
}

bool NavMesh::HasPath(glm::vec3 from, glm::vec3 to) const {
    uint32_t endRef = 0;
    int count = 0;
    // Detour calls a search that stops short a success with the partial flag. Comparing the last
    // polygon also rejects a route cut off at kMaxPathPolys.
    const dtStatus status = SearchPolys(from, to, endRef, count);
    return dtStatusSucceed(status) && !dtStatusDetail(status, DT_PARTIAL_RESULT) && count > 0 &&
           _polys[count - 1] == endRef;
}

bool NavMesh::HasPartialPath(glm::vec3 from, glm::vec3 to) const {
    uint32_t endRef = 0;
    int count = 0;
    // True for a complete route too, and for one that only gets closer to the end.
    return dtStatusSucceed(SearchPolys(from, to, endRef, count)) && count > 0;
}

// Leaves the route in _polys, which the next search overwrites, and gives back the end polygon so
// that callers can tell whether the route reached it.
uint32_t NavMesh::SearchPolys(glm::vec3 from, glm::vec3 to, uint32_t& endRef, int& count) const {
    glm::vec3 start(0.0f);
    glm::vec3 end(0.0f);
    const dtPolyRef startRef = Locate(from, start);
    endRef = Locate(to, end);
    count = 0;
    if (!startRef || !endRef) return DT_FAILURE;
    _polys.resize(kMaxPathPolys);
    return _query->findPath(startRef, endRef, &start.x, &end.x, &Filter(), _polys.data(), &count, kMaxPathPolys);
}

void NavMesh::FindPath(glm::vec3 start, glm::vec3 end, Path& path) const {
    // Stays true until the last step, so each early return leaves a failed path with no nodes or
    // points.
    path.Error = true;
    path.Nodes.clear();
    path.Points.clear();
    path.StartPoint = start;
    path.EndPoint = end;
    const dtPolyRef startRef = Locate(start, path.StartPoint);
    const dtPolyRef endRef = Locate(end, path.EndPoint);
    if (!startRef || !endRef) return;
    _polys.resize(kMaxPathPolys);
    int count = 0;
    const dtStatus status = _query->findPath(startRef, endRef, &path.StartPoint.x, &path.EndPoint.x, &Filter(),
                                             _polys.data(), &count, kMaxPathPolys);
    // A partial result ends where the end could not be reached from: that is no path.
    if (dtStatusFailed(status) || dtStatusDetail(status, DT_PARTIAL_RESULT) || count == 0 ||
        _polys[count - 1] != endRef)
        return;
    // Three floats per corner. The polygon route is pulled tight into its turning points, start
    // and end included, so an unobstructed route has two.
    _corners.resize(3 * kMaxCorners);
    int corners = 0;
    if (dtStatusFailed(_query->findStraightPath(&path.StartPoint.x, &path.EndPoint.x, _polys.data(), count,
                                                _corners.data(), nullptr, nullptr, &corners, kMaxCorners)))
        return;
    path.Nodes.assign(_polys.begin(), _polys.begin() + count);
    for (int i = 0; i < corners; ++i)
        path.Points.emplace_back(_corners[3 * i], _corners[3 * i + 1], _corners[3 * i + 2]);
    path.Error = false;
}

void NavMesh::DrawDebug(const DebugLineSink& line, Color colour) const {
    if (!_mesh) return;
    const dtNavMesh& mesh = *_mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh connections are links between two points and have no outline to draw.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* a = &tile->verts[poly.verts[v] * 3];
                // The remainder closes the outline: with 4 vertices the last edge runs from 3 back
                // to 0.
                const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                line({a[0], a[1] + kDebugLift, a[2]}, {b[0], b[1] + kDebugLift, b[2]}, colour);
            }
        }
    }
}

}  // namespace tank

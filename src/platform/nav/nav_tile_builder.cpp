/*
 * Turns a square of flat ground and the boxes around it into one block of Detour tile data. The
 * constructor converts the agent's size from metres to cells, and Build uses those counts to run
 * Recast's stages in order: solid spans, open space, regions, contours, polygons, detail. Each
 * stage reads the one before, so their order is fixed. Build keeps its intermediate results in
 * locals and returns nullptr from any stage that fails or leaves nothing to walk on.
 */
#include "platform/nav/nav_tile_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace tank {
namespace {

// Recast's usual choices for a ground-level mesh. Regions are partitioned in layers, which is quick on
// small tiles (and needs no distance field).
constexpr float kWalkableSlopeDegrees = 45.0f;
constexpr float kMaxEdgeMetres = 12.0f;
constexpr float kMaxSimplificationError = 1.3f;
// In cells, so the area it stands for follows CellSize: 64 cells of 0.25 m are 4 square metres.
constexpr int kMinRegionCells = 8 * 8;
// Detour accepts at most six vertices per polygon.
constexpr int kMaxVertsPerPoly = 6;
constexpr float kBelowGround = 1.0f;
constexpr float kAboveGround = 50.0f;
constexpr unsigned short kWalkableFlag = 1;

// Recast objects come from Recast's own allocator, so each unique_ptr below needs the matching
// free function instead of delete.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

/// Where the vertical line through (x, z) passes through the box, as world heights; false when it misses.
bool VerticalSpan(const NavObstacle& box, float x, float z, float& low, float& high) {
    const glm::quat toLocal = glm::inverse(box.Rotation);
    // The line starts at world height 0 and `up` is one metre long, so a distance along it is a
    // world height. An unrotated box centred at height 1 with half extent 0.5 gives origin.y = -1,
    // hence 0.5 to 1.5.
    const glm::vec3 origin = toLocal * (glm::vec3(x, 0.0f, z) - box.Centre);
    const glm::vec3 up = toLocal * glm::vec3(0.0f, 1.0f, 0.0f);
    low = -std::numeric_limits<float>::infinity();
    high = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // The line runs parallel to this pair of faces: it is either between them at every height
        // or misses the box, and dividing by `up[i]` would blow up.
        if (std::abs(up[i]) < 1e-6f) {
            if (std::abs(origin[i]) > box.HalfExtents[i]) return false;
            continue;
        }
        float t0 = (-box.HalfExtents[i] - origin[i]) / up[i];
        float t1 = (box.HalfExtents[i] - origin[i]) / up[i];
        // A face pair tilted past horizontal is crossed in the opposite order.
        if (t0 > t1) std::swap(t0, t1);
        low = std::max(low, t0);
        high = std::min(high, t1);
        if (low > high) return false;
    }
    return true;
}

/// Fills every cell whose centre lies over the box with one solid, unwalkable span from its bottom to its
/// top. Recast rasterises surfaces only; a box's inside would otherwise be hollow, walkable ground.
void AddSolidBox(rcContext& context, rcHeightfield& field, const NavObstacle& box) {
    glm::vec3 min;
    glm::vec3 max;
    box.Bounds(min, max);
    const float cs = field.cs;
    // The range is cut to the field, border included; a box wholly outside gives an empty range
    // and adds nothing. It may include cells whose centre the box misses, which VerticalSpan then
    // rejects.
    const int x0 = std::max(0, static_cast<int>(std::floor((min.x - field.bmin[0]) / cs)));
    const int x1 = std::min(field.width - 1, static_cast<int>(std::floor((max.x - field.bmin[0]) / cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((min.z - field.bmin[2]) / cs)));
    const int z1 = std::min(field.height - 1, static_cast<int>(std::floor((max.z - field.bmin[2]) / cs)));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            float low = 0.0f;
            float high = 0.0f;
            const float cx = field.bmin[0] + (static_cast<float>(x) + 0.5f) * cs;
            const float cz = field.bmin[2] + (static_cast<float>(z) + 0.5f) * cs;
            if (!VerticalSpan(box, cx, cz, low, high)) continue;
            // Rounds outwards so the span covers the whole box: with 0.1 m cells and the field's
            // bottom at -1, heights 0.55 to 1.55 become cells 15 to 26. The clamps keep at least
            // one cell between bottom and top.
            const int bottom =
                std::clamp(static_cast<int>(std::floor((low - field.bmin[1]) / field.ch)), 0, RC_SPAN_MAX_HEIGHT - 1);
            const int top = std::clamp(static_cast<int>(std::ceil((high - field.bmin[1]) / field.ch)), bottom + 1,
                                       RC_SPAN_MAX_HEIGHT);
            // Recast merges overlapping spans. The final 1 is its merge threshold: when the two
            // tops differ by no more than one cell the walkable area wins, otherwise the box's
            // null area stays.
            rcAddSpan(&context, field, x, z, static_cast<unsigned short>(bottom), static_cast<unsigned short>(top),
                      RC_NULL_AREA, 1);
        }
}

}  // namespace

NavTileBuilder::NavTileBuilder(const NavMeshSettings& settings) : _settings(settings) {
    // Height and radius round up and climb rounds down, so sampling never flatters the agent. The
    // defaults give 10, 3 and 3 cells, the radius being 0.6 / 0.25 = 2.4 rounded up.
    _walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / settings.CellHeight));
    _walkableClimb = static_cast<int>(std::floor(settings.AgentClimb / settings.CellHeight));
    _walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / settings.CellSize));
    // Erosion also eats inwards from the field's outer edge, so the border must be wider than the
    // radius to keep that out of the tile's own square.
    _border = _walkableRadius + 3;
}

float NavTileBuilder::Reach() const { return static_cast<float>(_border) * _settings.CellSize; }

float NavTileBuilder::Bottom() const { return _settings.GroundHeight - kBelowGround; }

float NavTileBuilder::Top() const { return _settings.GroundHeight + kAboveGround; }

// `indices` must be valid positions in `obstacles`. Read `size` only when the result is not null.
unsigned char* NavTileBuilder::Build(const NavTileGrid& grid, int x, int z, std::span<const NavObstacle> obstacles,
                                     std::span<const int> indices, int& size) const {
    const float cs = _settings.CellSize;
    const float ch = _settings.CellHeight;
    rcConfig config{};
    config.cs = cs;
    config.ch = ch;
    config.walkableSlopeAngle = kWalkableSlopeDegrees;
    config.walkableHeight = _walkableHeight;
    config.walkableClimb = _walkableClimb;
    config.walkableRadius = _walkableRadius;
    config.maxEdgeLen = static_cast<int>(kMaxEdgeMetres / cs);
    config.maxSimplificationError = kMaxSimplificationError;
    config.minRegionArea = kMinRegionCells;
    config.maxVertsPerPoly = kMaxVertsPerPoly;
    config.tileSize = _settings.TileCells;
    config.borderSize = _border;
    // This must agree with the bounds below, so grid.TileSize has to equal TileCells * CellSize.
    // With the defaults that is 32 + 2 * 6 = 44 cells, or 11 m.
    config.width = config.height = config.tileSize + 2 * config.borderSize;
    // Flat ground needs no height samples: one sample distance longer than any tile leaves just the corners.
    config.detailSampleDist = 1000.0f;
    config.detailSampleMaxError = ch;

    // The tile's square plus its border, which keeps edges consistent with the neighbouring tiles.
    const glm::vec2 tileMin = grid.Origin + glm::vec2(static_cast<float>(x), static_cast<float>(z)) * grid.TileSize;
    const float reach = Reach();
    config.bmin[0] = tileMin.x - reach;
    config.bmin[1] = Bottom();
    config.bmin[2] = tileMin.y - reach;
    config.bmax[0] = tileMin.x + grid.TileSize + reach;
    config.bmax[1] = Top();
    config.bmax[2] = tileMin.y + grid.TileSize + reach;

    // The ground is clipped to the tile plus its border, not to the tile alone, so it continues
    // across the seam to the neighbours.
    const glm::vec2 groundMin = glm::max(grid.GroundMin, glm::vec2(config.bmin[0], config.bmin[2]));
    const glm::vec2 groundMax = glm::min(grid.GroundMax, glm::vec2(config.bmax[0], config.bmax[2]));
    if (groundMin.x >= groundMax.x || groundMin.y >= groundMax.y) return nullptr;

    rcContext context(false);
    std::unique_ptr<rcHeightfield, HeightfieldFree> field(rcAllocHeightfield());
    if (!field || !rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, cs, ch))
        return nullptr;
    // Ground first: a column added later sits on it and keeps its own top unwalkable.
    const float y = _settings.GroundHeight;
    const float ground[] = {groundMin.x, y, groundMin.y, groundMax.x, y, groundMin.y, groundMax.x, y, groundMax.y,
                            groundMin.x, y, groundMin.y, groundMax.x, y, groundMax.y, groundMin.x, y, groundMax.y};
    const unsigned char groundAreas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    if (!rcRasterizeTriangles(&context, ground, groundAreas, 2, *field, config.walkableClimb)) return nullptr;
    for (int index : indices) AddSolidBox(context, *field, obstacles[index]);

    // The ground is flat: no steps to climb and no ledges to fall off, only boxes hanging too low.
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);

    std::unique_ptr<rcCompactHeightfield, CompactFree> compact(rcAllocCompactHeightfield());
    // Erosion comes before the regions because these are grown only over cells still walkable. The
    // border size keeps border cells out of the contours.
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildLayerRegions(&context, *compact, config.borderSize, config.minRegionArea))
        return nullptr;
    // The compact field replaces the spans from here on; it must itself live until the detail mesh
    // is built.
    field.reset();

    std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        contours->nconts == 0)
        return nullptr;
    std::unique_ptr<rcPolyMesh, PolyMeshFree> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys) || polys->npolys == 0)
        return nullptr;
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return nullptr;
    // Detour's default query filter skips polygons without flags, so each walkable one needs a
    // flag to be found.
    for (int i = 0; i < polys->npolys; ++i)
        if (polys->areas[i] == RC_WALKABLE_AREA) {
            polys->areas[i] = 0;
            polys->flags[i] = kWalkableFlag;
        }

    // These pointers borrow from `polys` and `detail`, which must outlive the dtCreateNavMeshData
    // call.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the agent's size in metres, unlike the cell counts given to Recast.
    params.walkableHeight = _settings.AgentHeight;
    params.walkableRadius = _settings.AgentRadius;
    params.walkableClimb = _settings.AgentClimb;
    params.tileX = x;
    // Detour's tile y runs along world z.
    params.tileY = z;
    params.tileLayer = 0;
    // Recast has already taken the border off these bounds, so they are the tile's own square.
    std::copy(polys->bmin, polys->bmin + 3, params.bmin);
    std::copy(polys->bmax, polys->bmax + 3, params.bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    // The caller now owns the block.
    return data;
}

}  // namespace tank

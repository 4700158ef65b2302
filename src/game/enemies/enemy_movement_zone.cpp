/*
 * Describes an area of ground as a box, a circle or a polygon, and offers two operations on it:
 * drawing a random point inside and testing whether a point lies inside. Both dispatch on the zone
 * type and work in the x-z plane around the zone's current position. The polygon draw builds on
 * the polygon test, trying points from an enclosing circle until one passes.
 */
#include "game/enemies/enemy_movement_zone.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/data/component_registration.h"
#include "platform/scene/transform.h"

namespace tank::game {
namespace {
constexpr int kPolygonDraws = 10000;
constexpr float kBoxHalfHeight = 5.0f;
}  // namespace

glm::vec3 EnemyMovementZone::GetRandomPoint() const {
    switch (_zoneType) {
        case ZoneType::Box: return GerRandomPointWithinBox();
        case ZoneType::Circular: return GerRandomPointWithinCircle();
        case ZoneType::Polygon: return GerRandomPointWithinPolygon();
    }
    return GetTransform().Position();
}

// The box is aligned to the world axes and its size's y is the extent along z. A centre x of 10
// with a width of 8 draws x from 6 to 14. The point lies at height 0, whatever the zone's own
// height.
glm::vec3 EnemyMovementZone::GerRandomPointWithinBox() const {
    const glm::vec3 centre = GetTransform().Position();
    Random& random = Random::Shared();
    const float x = random.Range(centre.x - _boxSize.x / 2.0f, centre.x + _boxSize.x / 2.0f);
    const float z = random.Range(centre.z - _boxSize.y / 2.0f, centre.z + _boxSize.y / 2.0f);
    return {x, 0.0f, z};
}

glm::vec3 EnemyMovementZone::GerRandomPointWithinCircle() const {
    const glm::vec3 centre = GetTransform().Position();
    const glm::vec2 offset = Random::Shared().InsideUnitCircle() * _circularRadius;
    return {centre.x + offset.x, centre.y, centre.z + offset.y};
}

glm::vec3 EnemyMovementZone::GerRandomPointWithinPolygon() const {
    const glm::vec3 centre = GetTransform().Position();
    const std::vector<glm::vec3> corners = Corners();
    float radius = 0.0f;
    // The farthest corner sets the radius, so the circle around the zone's position covers the
    // whole outline. A height difference can only enlarge it, which costs extra misses but loses
    // no area.
    for (const glm::vec3& corner : corners) radius = std::max(radius, glm::distance(centre, corner));
    // Without corners nothing can be inside: the zone's own position serves, as after too many misses.
    if (corners.empty()) return centre;
    for (int i = 0; i < kPolygonDraws; ++i) {
        const glm::vec2 offset = Random::Shared().InsideUnitCircle() * radius;
        const glm::vec3 candidate{centre.x + offset.x, centre.y, centre.z + offset.y};
        if (IsPointInPolygon(candidate, corners)) return candidate;
    }
    return centre;
}

bool EnemyMovementZone::IsPointWithinArea(glm::vec3 point) const {
    switch (_zoneType) {
        case ZoneType::Box: return IsPointWithinBox(point);
        case ZoneType::Circular: return IsPointWithinCircle(point);
        case ZoneType::Polygon: return IsPointInPolygon(point, Corners());
    }
    return false;
}

bool EnemyMovementZone::IsPointWithinBox(glm::vec3 point) const {
    const glm::vec3 centre = GetTransform().Position();
    // Height is measured from world zero, not from the zone, in line with the points drawn for a
    // box. The circle and polygon tests ignore height.
    return std::abs(point.x - centre.x) <= _boxSize.x / 2.0f && std::abs(point.y) <= kBoxHalfHeight &&
           std::abs(point.z - centre.z) <= _boxSize.y / 2.0f;
}

bool EnemyMovementZone::IsPointWithinCircle(glm::vec3 point) const {
    const glm::vec3 centre = GetTransform().Position();
    const float dx = point.x - centre.x;
    const float dz = point.z - centre.z;
    return dx * dx + dz * dz <= _circularRadius * _circularRadius;
}

bool EnemyMovementZone::IsPointInPolygon(glm::vec3 point, std::span<const glm::vec3> vertices) {
    bool inside = false;
    const size_t count = vertices.size();
    // Counts the edges crossed by a ray towards +x; an odd count means inside. For the square
    // (0,0), (4,0), (4,4), (0,4), the point (1,1) crosses only the edge at x 4 and is inside,
    // while (5,1) crosses none. Edges level in z fail the first condition, so the division never
    // sees a zero. With no vertices the loop does not run.
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const glm::vec3& a = vertices[i];
        const glm::vec3& b = vertices[j];
        if ((a.z > point.z) != (b.z > point.z) && point.x - a.x < (b.x - a.x) * (point.z - a.z) / (b.z - a.z))
            inside = !inside;
    }
    return inside;
}

// Reads the vertex transforms afresh on each call, so the outline follows them when they move.
// Missing vertices are skipped, and the list order defines the edges.
std::vector<glm::vec3> EnemyMovementZone::Corners() const {
    std::vector<glm::vec3> corners;
    for (const Ref<Transform>& vertex : _polygonVertices)
        if (const Transform* transform = vertex.Get()) corners.push_back(transform->Position());
    return corners;
}

void EnemyMovementZone::Describe(TypeBuilder<EnemyMovementZone>& type) {
    type.Field("_zoneId", &EnemyMovementZone::_zoneId)
        .Field("_zoneType", &EnemyMovementZone::_zoneType)
        .Field("_boxSize", &EnemyMovementZone::_boxSize)
        .Field("_circularRadius", &EnemyMovementZone::_circularRadius)
        .Field("_polygonVertices", &EnemyMovementZone::_polygonVertices);
}

TANK_REGISTER_COMPONENT(EnemyMovementZone);

}  // namespace tank::game

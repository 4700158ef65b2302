#pragma once
// An area of a room in which enemies choose their destinations: an axis-aligned box, a circle or a polygon on
// the ground plane (x-z).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank {
template <class T>
class TypeBuilder;
template <class E>
struct EnumNames;
}  // namespace tank

namespace tank::game {

class EnemyMovementZone : public Component {
public:
    enum class ZoneType { Box = 0, Circular = 1, Polygon = 2 };

    int ZoneId() const { return _zoneId; }
    /// A point inside the zone (box points at height 0, circle and polygon points at the zone's height).
    glm::vec3 GetRandomPoint() const;
    bool IsPointWithinArea(glm::vec3 point) const;
    /// Even-odd test on the x-z plane; false without corners.
    static bool IsPointInPolygon(glm::vec3 point, std::span<const glm::vec3> vertices);

    static void Describe(TypeBuilder<EnemyMovementZone>& type);

private:
    glm::vec3 GerRandomPointWithinBox() const;
    glm::vec3 GerRandomPointWithinCircle() const;
    glm::vec3 GerRandomPointWithinPolygon() const;
    bool IsPointWithinBox(glm::vec3 point) const;
    bool IsPointWithinCircle(glm::vec3 point) const;
    /// The corners' current world positions.
    std::vector<glm::vec3> Corners() const;

    int _zoneId = 0;
    ZoneType _zoneType = ZoneType::Box;
    glm::vec2 _boxSize{0.0f};
    float _circularRadius = 0.0f;
    std::vector<Ref<Transform>> _polygonVertices;
};

}  // namespace tank::game

template <>
struct tank::EnumNames<tank::game::EnemyMovementZone::ZoneType> {
    using ZoneType = tank::game::EnemyMovementZone::ZoneType;
    static constexpr std::pair<std::string_view, ZoneType> Values[] = {
        {"Box", ZoneType::Box}, {"Circular", ZoneType::Circular}, {"Polygon", ZoneType::Polygon}};
};

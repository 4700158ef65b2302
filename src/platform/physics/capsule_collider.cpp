/*
 * Stores a capsule's radius, full height and axis, and turns them into the cap-centre form the
 * physics code works with. Setters end in ShapeChanged, which rebuilds the object's Bullet shapes
 * while the collider is registered. Describe exposes the raw members, so a value written through
 * them skips the setters' abs; LocalShape therefore applies it again.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/data/component_registration.h"

namespace tank {

template <>
struct EnumNames<CapsuleCollider::Direction> {
    static constexpr EnumName<CapsuleCollider::Direction> Values[] = {{"X", CapsuleCollider::Direction::X},
                                                                      {"Y", CapsuleCollider::Direction::Y},
                                                                      {"Z", CapsuleCollider::Direction::Z}};
};

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Inherit<Collider>()
        .Field("_radius", &CapsuleCollider::_radius)
        .Field("_height", &CapsuleCollider::_height)
        .Field("_direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::SetAxis(Direction direction) {
    _direction = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::LocalShape() const {
    ColliderShape shape;
    shape.Type = ColliderShape::Kind::Capsule;
    shape.Centre = Centre();
    shape.Radius = std::abs(_radius);
    // Height 2 with radius 0.5 gives 0.5; height 0.6 gives 0.3 - 0.5, clamped to 0, which leaves a
    // sphere.
    shape.HalfSegment = std::max(0.5f * std::abs(_height) - shape.Radius, 0.0f);
    shape.Axis = static_cast<int>(_direction);
    return shape;
}

TANK_REGISTER_COMPONENT(CapsuleCollider);

}  // namespace tank

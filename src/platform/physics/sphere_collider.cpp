/*
 * Describes a sphere by its centre and unscaled radius, and reports radius changes through
 * ShapeChanged.
 */
#include "platform/physics/sphere_collider.h"

#include <cmath>

#include "platform/data/component_registration.h"

namespace tank {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Inherit<Collider>().Field("_radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::abs(radius);
    ShapeChanged();
}

ColliderShape SphereCollider::LocalShape() const {
    ColliderShape shape;
    shape.Type = ColliderShape::Kind::Sphere;
    shape.Centre = Centre();
    // Describe exposes `_radius` without SetRadius, so the sign is dropped here too: -0.5 gives
    // 0.5.
    shape.Radius = std::abs(_radius);
    return shape;
}

TANK_REGISTER_COMPONENT(SphereCollider);

}  // namespace tank

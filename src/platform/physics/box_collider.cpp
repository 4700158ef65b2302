/*
 * Gives the collider base a box shape built from its size, and keeps enabled boxes in a live list.
 */
#include "platform/physics/box_collider.h"

#include "platform/data/component_registration.h"
#include "platform/scene/live_list.h"

namespace tank {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Inherit<Collider>().Field("_size", &BoxCollider::_size);
}

void BoxCollider::SetSize(glm::vec3 size) {
    _size = glm::abs(size);
    ShapeChanged();
}

ColliderShape BoxCollider::LocalShape() const {
    ColliderShape shape;
    shape.Type = ColliderShape::Kind::Box;
    shape.Centre = Centre();
    // A size of (2, 1, 4) gives half extents (1, 0.5, 2). Describe exposes _size directly,
    // bypassing SetSize, hence the second abs.
    shape.HalfExtents = 0.5f * glm::abs(_size);
    return shape;
}

TANK_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::OnEnable() {
    Collider::OnEnable();
    LiveList<BoxCollider>::Add(*this);
}

void BoxCollider::OnDisable() {
    // Undoes OnEnable in reverse order.
    LiveList<BoxCollider>::Remove(*this);
    Collider::OnDisable();
}

}  // namespace tank

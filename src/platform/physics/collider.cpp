/*
 * Ties a collider component's life to the physics world: enabling registers it, disabling
 * unregisters it, and edits in between rebuild its object's shapes. _worldSlot is the shared
 * state: at 0 or above, pose and geometry come from the world's record; at -1 they are worked out
 * from the transform.
 */
#include "platform/physics/collider.h"

#include "platform/data/type_builder.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace tank {
namespace {
uint64_t NextSerial() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Collider::Collider() : _serial(NextSerial()) {}

// A copy gets its own serial, and its _worldSlot stays -1 even if the source is registered, so it
// has to register for itself.
Collider::Collider(const Collider& other)
    : Component(other), _centre(other._centre), _isTrigger(other._isTrigger), _serial(NextSerial()) {}

Collider::~Collider() {
    // Scenes disable components before freeing them; this only guards against a world left pointing here.
    if (_worldSlot >= 0) PhysicsWorld::Unregister(*this, true);
}

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("_centre", &Collider::_centre).Field("_isTrigger", &Collider::_isTrigger);
}

void Collider::OnEnable() { PhysicsWorld::Register(*this); }

void Collider::OnDisable() { PhysicsWorld::Unregister(*this); }

void Collider::OnLayerChanged() { PhysicsWorld::LayerChanged(GetGameObject()); }

void Collider::ShapeChanged() {
    if (_worldSlot >= 0) PhysicsWorld::Current()->Rebuild(GetGameObject());
}

void Collider::SetCentre(glm::vec3 centre) {
    _centre = centre;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

ColliderShape Collider::Shape() const { return LocalShape().Scaled(GetTransform().LossyScale()); }

Rigidbody* Collider::AttachedRigidbody() const {
    Rigidbody* body = GetGameObject().GetComponent<Rigidbody>();
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

ShapePose Collider::WorldPose() const {
    if (_worldSlot >= 0) return PhysicsWorld::Current()->PoseOf(*this);
    const Transform& transform = GetTransform();
    const glm::quat rotation = transform.Rotation();
    // Shape() has already scaled the centre, so it needs rotation only.
    return {transform.Position() + rotation * Shape().Centre, rotation};
}

glm::vec3 Collider::ClosestPoint(glm::vec3 point) const {
    const ShapePose pose = WorldPose();
    // The conditional yields a temporary copy in both cases, and the const reference keeps it
    // alive to the end of the function.
    const ColliderShape& shape = _worldSlot >= 0 ? PhysicsWorld::Current()->GeometryOf(*this) : Shape();
    return pose.ToWorld(shape.ClosestPoint(pose.ToLocal(point)));
}

}  // namespace tank

/*
 * Holds a body's settings and pending motion, and hands changes to the physics world while the
 * component is registered there. A _worldSlot of zero or more marks that state: property setters
 * store the value and then push it on, and the velocity and pose getters ask the world. With no
 * slot, the stored fields or the transform answer instead. Forces, torques and move targets are
 * only recorded here.
 */
#include "platform/physics/rigidbody.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/data/component_registration.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/game_object.h"

namespace tank {
namespace {

// Bullet takes a mass of zero as a static body, so mass is kept above it.
constexpr float kMinimumMass = 0.001f;

constexpr std::pair<std::string_view, Rigidbody::Freeze> kFreezeNames[] = {
    {"None", Rigidbody::Freeze::None},           {"PositionX", Rigidbody::Freeze::PositionX},
    {"PositionY", Rigidbody::Freeze::PositionY}, {"PositionZ", Rigidbody::Freeze::PositionZ},
    {"RotationX", Rigidbody::Freeze::RotationX}, {"RotationY", Rigidbody::Freeze::RotationY},
    {"RotationZ", Rigidbody::Freeze::RotationZ}, {"Position", Rigidbody::Freeze::Position},
    {"Rotation", Rigidbody::Freeze::Rotation},   {"All", Rigidbody::Freeze::All},
};

}  // namespace

/// Constraints in data: a list of flag names, e.g. ["PositionY", "RotationX", "RotationZ"].
template <>
struct FieldCodec<Rigidbody::Freeze> {
    static Status Read(const nlohmann::json& json, Rigidbody::Freeze& out, LoadContext&) {
        if (!json.is_array()) return Error{"expected a list of constraint names"};
        Rigidbody::Freeze flags = Rigidbody::Freeze::None;
        for (size_t i = 0; i < json.size(); ++i) {
            // Matching is exact and case-sensitive; an entry that is not a string matches nothing
            // and gets the same error as a misspelt name.
            const auto found = std::find_if(std::begin(kFreezeNames), std::end(kFreezeNames), [&](const auto& entry) {
                return json[i].is_string() && json[i].get<std::string>() == entry.first;
            });
            if (found == std::end(kFreezeNames))
                return Error{"[" + std::to_string(i) +
                             "]: expected a constraint name (PositionX .. RotationZ, Position, "
                             "Rotation, All), got " +
                             json[i].dump()};
            // Order and repeats do not matter: PositionX (1) with RotationZ (32) gives 33, and
            // Position (7) with PositionY (2) stays 7.
            flags = flags | found->second;
        }
        // Written only once the whole list has parsed, so a failed read leaves the caller's value
        // alone; an empty list gives None.
        out = flags;
        return Status::Success();
    }
};

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("_mass", &Rigidbody::_mass)
        .Field("_drag", &Rigidbody::_drag)
        .Field("_angularDrag", &Rigidbody::_angularDrag)
        .Field("_useGravity", &Rigidbody::_useGravity)
        .Field("_isKinematic", &Rigidbody::_isKinematic)
        .Field("_constraints", &Rigidbody::_constraints);
}

// Copies settings only. Velocities, pending forces and move targets start afresh, and _worldSlot
// stays -1, so a copy never claims the original's place in the body table.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      _mass(other._mass),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _useGravity(other._useGravity),
      _isKinematic(other._isKinematic),
      _constraints(other._constraints) {}

Rigidbody::~Rigidbody() {
    // Scenes disable components before freeing them; this only guards against a world left pointing here.
    if (_worldSlot >= 0) PhysicsWorld::Unregister(*this);
}

void Rigidbody::OnLayerChanged() { PhysicsWorld::LayerChanged(GetGameObject()); }

void Rigidbody::OnEnable() {
    // Describe binds _mass directly, so a loaded value has not passed through SetMass and is
    // clamped before the world sees it.
    _mass = std::max(_mass, kMinimumMass);
    PhysicsWorld::Register(*this);
}

void Rigidbody::OnDisable() { PhysicsWorld::Unregister(*this); }

void Rigidbody::SetMass(float kilograms) {
    _mass = std::max(kilograms, kMinimumMass);
    if (_worldSlot >= 0) PhysicsWorld::Current()->ApplyProperties(*this);
}

void Rigidbody::SetDrag(float drag) {
    // A negative drag would add speed: at -1 with a step of 0.02 s, 1 / (1 + drag * step) is 1 /
    // 0.98, about 1.02.
    _drag = std::max(drag, 0.0f);
    if (_worldSlot >= 0) PhysicsWorld::Current()->ApplyProperties(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    if (_worldSlot >= 0) PhysicsWorld::Current()->ApplyProperties(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_worldSlot >= 0) PhysicsWorld::Current()->ApplyProperties(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    // Bullet fixes a body's kind when it joins the world: it joins again.
    if (_worldSlot >= 0) PhysicsWorld::Current()->Rebuild(GetGameObject());
}

void Rigidbody::SetConstraints(Freeze constraints) {
    _constraints = constraints;
    if (_worldSlot >= 0) PhysicsWorld::Current()->ApplyProperties(*this);
}

glm::vec3 Rigidbody::Velocity() const {
    return _worldSlot >= 0 ? ToGlm(PhysicsWorld::Current()->BodyOf(*this).getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    _velocity = velocity;
    // For a kinematic body the value is stored but not passed to Bullet.
    if (_worldSlot < 0 || _isKinematic) return;
    btRigidBody& body = PhysicsWorld::Current()->BodyOf(*this);
    // The factor works per axis: (3, 2, 1) with a factor of (1, 0, 1) becomes (3, 0, 1), so a
    // locked axis gets no velocity.
    body.setLinearVelocity(ToBullet(velocity) * body.getLinearFactor());
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return _worldSlot >= 0 ? ToGlm(PhysicsWorld::Current()->BodyOf(*this).getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    _angularVelocity = velocity;
    if (_worldSlot < 0 || _isKinematic) return;
    btRigidBody& body = PhysicsWorld::Current()->BodyOf(*this);
    body.setAngularVelocity(ToBullet(velocity) * body.getAngularFactor());
}

// Calls add up until the step: (1, 0, 0) and then (0, 2, 0) leave (1, 2, 0) pending.
void Rigidbody::AddForce(glm::vec3 force) { _force += force; }

void Rigidbody::AddTorque(glm::vec3 torque) { _torque += torque; }

glm::vec3 Rigidbody::Position() const {
    if (_worldSlot < 0) return GetTransform().Position();
    return ToGlm(PhysicsWorld::Current()->ObjectTransformOf(*this).getOrigin());
}

glm::quat Rigidbody::Rotation() const {
    if (_worldSlot < 0) return GetTransform().Rotation();
    return ToGlm(PhysicsWorld::Current()->ObjectTransformOf(*this).getRotation());
}

// Replaces an earlier target instead of adding to it.
void Rigidbody::MovePosition(glm::vec3 position) { _movePosition = position; }

void Rigidbody::MoveRotation(glm::quat rotation) { _moveRotation = glm::normalize(rotation); }

TANK_REGISTER_COMPONENT(Rigidbody);

}  // namespace tank

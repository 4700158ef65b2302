#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/engine/engine.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_matrix.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace tank {
namespace {

// Given to each body by ApplyProperties, because bodies are flagged to ignore the gravity of the
// world itself.
const btVector3 kGravity(0.0f, -9.81f, 0.0f);
// Bullet's default box margin; thinner boxes get a proportionally smaller one.
constexpr float kBoxMargin = 0.04f;

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
    switch (shape.Type) {
        case ColliderShape::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(shape.HalfExtents));
            const float thinnest = std::min({shape.HalfExtents.x, shape.HalfExtents.y, shape.HalfExtents.z});
            box->setMargin(std::min(kBoxMargin, 0.5f * thinnest));
            return box;
        }
        case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.Radius);
        case ColliderShape::Kind::Capsule: {
            const float height = 2.0f * shape.HalfSegment;
            if (shape.Axis == 0) return std::make_unique<btCapsuleShapeX>(shape.Radius, height);
            if (shape.Axis == 2) return std::make_unique<btCapsuleShapeZ>(shape.Radius, height);
            return std::make_unique<btCapsuleShape>(shape.Radius, height);
        }
    }
    return nullptr;
}

/// Bullet keeps (1 - damping)^t of a velocity after t seconds; drag keeps 1 / (1 + drag * step) per step.
float DragToDamping(float drag) {
    // Zero or negative drag means no damping at all, so a negative value cannot speed a body up.
    if (drag <= 0.0f) return 0.0f;
    const float step = Clock::kFixedStepSeconds;
    // Solves (1 - damping)^step = 1 / (1 + drag * step) for damping. With drag 1 and a step of
    // 0.02, 1.02^-50 is about 0.37, so damping is about 0.63, and one step then keeps 0.37^0.02,
    // about 1 / 1.02, of the velocity.
    return std::clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
}

// Builds a per-axis multiplier, 0 for a frozen axis and 1 for a free one. Freezing x and z gives
// (0, 1, 0).
btVector3 FreeAxes(Rigidbody::Freeze constraints, Rigidbody::Freeze x, Rigidbody::Freeze y, Rigidbody::Freeze z) {
    return {HasAll(constraints, x) ? 0.0f : 1.0f, HasAll(constraints, y) ? 0.0f : 1.0f,
            HasAll(constraints, z) ? 0.0f : 1.0f};
}

// Compares exactly, with no tolerance, so even the smallest move by game code is noticed. That
// works because the seen values are stored as the transform itself returned them.
bool SamePose(glm::vec3 p, glm::quat q, glm::vec3 seenP, glm::quat seenQ) { return p == seenP && q == seenQ; }

/// Bullet's body frame from its object's: the same axes, the origin moved to `offset` (object axes).
btTransform BodyFrom(const btTransform& object, glm::vec3 offset) {
    if (offset == glm::vec3(0.0f)) return object;
    btTransform body = object;
    body.setOrigin(object.getOrigin() + object.getBasis() * ToBullet(offset));
    return body;
}

/// The object's frame from Bullet's body frame.
btTransform ObjectFrom(const btTransform& body, glm::vec3 offset) {
    if (offset == glm::vec3(0.0f)) return body;
    btTransform object = body;
    object.setOrigin(body.getOrigin() - body.getBasis() * ToBullet(offset));
    return object;
}

}  // namespace

/// Structural pair rules, fixed for the life of a Bullet object: the layer matrix can change at any time,
/// so it is applied per step in NearCallback instead.
struct PhysicsWorld::PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return MayPair(static_cast<const btCollisionObject*>(a->m_clientObject),
                       static_cast<const btCollisionObject*>(b->m_clientObject));
    }
};

PhysicsWorld::PhysicsWorld() {
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _dispatcher->setNearCallback(&PhysicsWorld::NearCallback);
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _pairFilter = std::make_unique<PairFilter>();
    // Replaces Bullet's own group and mask test when pairs are formed, so the filter groups passed
    // when objects are added do not decide which pairs exist.
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_pairFilter.get());
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get());
    _world->setGravity(kGravity);

    Engine& engine = Engine::Get();
    // The hooks look the world up through Current instead of capturing this, so they do nothing
    // when there is no world.
    _stepHook = engine.AddPhaseHook(LoopPhase::PhysicsWorld, [] {
        if (PhysicsWorld* world = Current()) world->Step(Clock::kFixedStepSeconds);
    });
    _eventsHook = engine.AddPhaseHook(LoopPhase::PhysicsEvents, [] {
        if (PhysicsWorld* world = Current()) world->DispatchTriggers();
        // Catches a release that was refused while handlers ran and the world was busy. It comes
        // last because it may destroy the world that has just dispatched.
        ReleaseIfUnused();
    });
}

PhysicsWorld::~PhysicsWorld() {
    // The world sits in a static and may be destroyed after the engine is gone, when there are no
    // hooks left to remove.
    if (Engine::Exists()) {
        Engine::Get().RemovePhaseHook(_stepHook);
        Engine::Get().RemovePhaseHook(_eventsHook);
    }
    // Only reached once every collider and body has left, so no Bullet object remains in the world.
}

PhysicsWorld* PhysicsWorld::Current() { return Engine::Exists() ? Engine::Get().Find<PhysicsWorld>() : nullptr; }

PhysicsWorld& PhysicsWorld::Acquire() {
    if (PhysicsWorld* world = Current()) return *world;
    return Engine::Get().Add(std::unique_ptr<PhysicsWorld>(new PhysicsWorld()));
}

void PhysicsWorld::ReleaseIfUnused() {
    PhysicsWorld* world = Current();
    if (world && world->_busy == 0 && world->_colliderCount == 0 && world->_bodyCount == 0)
        Engine::Get().Remove<PhysicsWorld>();
}

// --- Registration -------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    // A slot of -1 means not registered, so registering twice changes nothing.
    if (collider._worldSlot >= 0) return;
    PhysicsWorld& world = Acquire();
    int slot;
    if (world._freeColliders.empty()) {
        slot = static_cast<int>(world._colliders.size());
        world._colliders.emplace_back();
    } else {
        slot = world._freeColliders.back();
        world._freeColliders.pop_back();
    }
    // Records live on the heap so that their addresses, which Bullet holds as user pointers, stay
    // valid when the slot vector grows.
    auto record = std::make_unique<ColliderRecord>();
    record->Type = Entry::Kind::Collider;
    record->Owner = &collider;
    record->Host = &collider.GetGameObject();
    world._colliders[slot] = std::move(record);
    collider._worldSlot = slot;
    ++world._colliderCount;
    // Must follow the slot assignment, since Rebuild skips components whose slot is negative.
    world.Rebuild(collider.GetGameObject());
}

void PhysicsWorld::Unregister(Collider& collider, bool quietly) {
    PhysicsWorld* world = Current();
    if (!world || collider._worldSlot < 0) return;
    // Exits first, while the collider still takes part in queries its handlers might make.
    ++world->_busy;
    // Unless quiet, this may run game handlers, which can unregister other colliders. The busy
    // count around it stops them from destroying the world under this call.
    world->_triggers.Forget(collider, quietly);
    --world->_busy;
    const int slot = collider._worldSlot;
    world->RemoveFromBullet(*world->_colliders[slot]);
    // Clearing the slot first makes the following Rebuild leave this collider out, while its
    // record and shape still exist for the old compound.
    collider._worldSlot = -1;
    // A body sharing the object drops it from its compound; the shape may only go after that.
    world->Rebuild(collider.GetGameObject());
    world->_colliders[slot].reset();
    // Slots are reused but never shifted, because bodies refer to their child colliders by slot
    // number.
    world->_freeColliders.push_back(slot);
    --world->_colliderCount;
    ReleaseIfUnused();
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body._worldSlot >= 0) return;
    PhysicsWorld& world = Acquire();
    int slot;
    if (world._freeBodies.empty()) {
        slot = static_cast<int>(world._bodies.size());
        world._bodies.emplace_back();
    } else {
        slot = world._freeBodies.back();
        world._freeBodies.pop_back();
    }
    auto record = std::make_unique<BodyRecord>();
    record->Type = Entry::Kind::Body;
    // Shifted by one so that 0 can mean no body. Slot 0 becomes id 1, and lookups subtract the one
    // again.
    record->BodyId = slot + 1;
    record->Owner = &body;
    record->Host = &body.GetGameObject();
    world._bodies[slot] = std::move(record);
    body._worldSlot = slot;
    ++world._bodyCount;
    world.Rebuild(body.GetGameObject());
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    PhysicsWorld* world = Current();
    if (!world || body._worldSlot < 0) return;
    const int slot = body._worldSlot;
    BodyRecord& record = *world->_bodies[slot];
    // What the body was doing stays with the component, for when it comes back.
    body._velocity = ToGlm(record.Body->getLinearVelocity());
    body._angularVelocity = ToGlm(record.Body->getAngularVelocity());
    // The body has to leave the Bullet world before its record, which owns both the body and its
    // compound, is destroyed.
    world->_world->removeRigidBody(record.Body.get());
    world->_bodies[slot].reset();
    world->_freeBodies.push_back(slot);
    body._worldSlot = -1;
    --world->_bodyCount;
    // Its colliders stay, as static ones.
    world->Rebuild(body.GetGameObject());
    ReleaseIfUnused();
}

// Takes out the collider's own collision object, if it has one. A child of a compound has none: it
// leaves when Rebuild replaces the body, so only its index is cleared here. Shape and geometry
// stay in the record.
void PhysicsWorld::RemoveFromBullet(ColliderRecord& record) {
    if (record.Standalone) {
        _world->removeCollisionObject(record.Standalone.get());
        record.Standalone.reset();
    }
    record.Child = -1;
}

void PhysicsWorld::Rebuild(GameObject& object) {
    Rigidbody* body = nullptr;
    _objectColliders.clear();
    for (const auto& component : object.Components()) {
        if (auto* asBody = ComponentCasts::To<Rigidbody>(component.get())) {
            if (asBody->_worldSlot >= 0) body = asBody;
        } else if (auto* asCollider = ComponentCasts::To<Collider>(component.get())) {
            if (asCollider->_worldSlot >= 0) _objectColliders.push_back(asCollider);
        }
    }

    // Take the object out of Bullet, keeping the body's motion.
    BodyRecord* bodyRecord = body ? _bodies[body->_worldSlot].get() : nullptr;
    const Transform& transform = object.GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    btTransform objectPose = ToBullet(position, rotation);
    btVector3 velocity = body ? ToBullet(body->_velocity) : btVector3(0, 0, 0);
    btVector3 spin = body ? ToBullet(body->_angularVelocity) : btVector3(0, 0, 0);
    const glm::vec3 oldOffset = bodyRecord ? bodyRecord->Offset : glm::vec3(0.0f);
    const bool hadBody = bodyRecord && bodyRecord->Body;
    if (hadBody) {
        objectPose = ObjectFrom(bodyRecord->Body->getWorldTransform(), bodyRecord->Offset);
        velocity = bodyRecord->Body->getLinearVelocity();
        spin = bodyRecord->Body->getAngularVelocity();
        _world->removeRigidBody(bodyRecord->Body.get());
        bodyRecord->Body.reset();
    } else if (bodyRecord) {
        bodyRecord->SeenPosition = position;
        bodyRecord->SeenRotation = rotation;
    }
    for (Collider* collider : _objectColliders) RemoveFromBullet(*_colliders[collider->_worldSlot]);

    // Solid colliders on a body become its shape (one) or the children of its compound (several); the rest get
    // objects of their own.
    const auto solids = std::count_if(_objectColliders.begin(), _objectColliders.end(),
                                      [](const Collider* collider) { return !collider->IsTrigger(); });
    const bool simple = bodyRecord && solids == 1;
    if (bodyRecord) {
        bodyRecord->Shape =
            simple ? nullptr : std::make_unique<btCompoundShape>(false, static_cast<int>(_objectColliders.size()));
        bodyRecord->BodyShape = bodyRecord->Shape.get();
        bodyRecord->Offset = glm::vec3(0.0f);
        bodyRecord->Children.clear();
    }
    for (Collider* collider : _objectColliders) {
        ColliderRecord& record = *_colliders[collider->_worldSlot];
        record.Geometry = collider->Shape();
        record.Shape = MakeShape(record.Geometry);
        record.Local = btTransform(btQuaternion::getIdentity(), ToBullet(record.Geometry.Centre));
        record.BodyId = bodyRecord ? bodyRecord->BodyId : 0;
        if (bodyRecord && !collider->IsTrigger()) {
            record.Child = static_cast<int>(bodyRecord->Children.size());
            bodyRecord->Children.push_back(collider->_worldSlot);
            if (simple) {
                bodyRecord->BodyShape = record.Shape.get();
                bodyRecord->Offset = record.Geometry.Centre;
            } else {
                bodyRecord->Shape->addChildShape(record.Local, record.Shape.get());
            }
            continue;
        }
        record.Standalone = std::make_unique<btCollisionObject>();
        btCollisionObject& standalone = *record.Standalone;
        standalone.setCollisionShape(record.Shape.get());
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        standalone.setCollisionFlags(flags);
        standalone.setUserPointer(static_cast<Entry*>(&record));
        standalone.setUserIndex(record.Host->Layer());
        standalone.setWorldTransform(objectPose * record.Local);
        record.SeenPosition = position;
        record.SeenRotation = rotation;
        _world->addCollisionObject(&standalone, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    }
    if (!bodyRecord) return;
    // Bullet's body moved within its object: the velocity is now that of the new point.
    if (hadBody && bodyRecord->Offset != oldOffset)
        velocity += spin.cross(objectPose.getBasis() * ToBullet(bodyRecord->Offset - oldOffset));
    BuildBody(*bodyRecord, BodyFrom(objectPose, bodyRecord->Offset), velocity, spin);
}

void PhysicsWorld::BuildBody(BodyRecord& record, const btTransform& pose, const btVector3& velocity,
                             const btVector3& spin) {
    const Rigidbody& owner = *record.Owner;
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, record.BodyShape);
    info.m_startWorldTransform = pose;
    record.Body = std::make_unique<btRigidBody>(info);
    record.Written = false;
    btRigidBody& body = *record.Body;
    body.setUserPointer(static_cast<Entry*>(&record));
    body.setUserIndex(record.Host->Layer());
    // Gravity is set per body (it can be switched off), never by the world.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (owner._isKinematic) body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Sleeping bodies would stop meeting triggers and need waking on every push; the game has few bodies.
    body.setActivationState(DISABLE_DEACTIVATION);
    // Mass first: Bullet files a body that joins with none as static for good.
    ApplyProperties(owner);
    _world->addRigidBody(&body);
    if (!owner._isKinematic) {
        body.setLinearVelocity(velocity);
        body.setAngularVelocity(spin);
    }
}

// Needs a registered component, because the slot is used as an index without a check.
btRigidBody& PhysicsWorld::BodyOf(const Rigidbody& body) const { return *_bodies[body._worldSlot]->Body; }

btTransform PhysicsWorld::ObjectTransformOf(const Rigidbody& body) const {
    const BodyRecord& record = *_bodies[body._worldSlot];
    return ObjectFrom(record.Body->getWorldTransform(), record.Offset);
}

void PhysicsWorld::ApplyProperties(const Rigidbody& owner) {
    BodyRecord& record = *_bodies[owner._worldSlot];
    btRigidBody& body = *record.Body;
    if (owner._isKinematic) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (!record.Children.empty()) record.BodyShape->calculateLocalInertia(owner._mass, inertia);
        else inertia = btVector3(1, 1, 1) * (owner._mass / 6.0f);  // a unit cube's, for a body without shape
        body.setMassProps(owner._mass, inertia);
    }
    body.updateInertiaTensor();
    body.setDamping(DragToDamping(owner._drag), DragToDamping(owner._angularDrag));
    body.setGravity(owner._useGravity && !owner._isKinematic ? kGravity : btVector3(0, 0, 0));
    using F = Rigidbody::Freeze;
    const btVector3 linear = FreeAxes(owner._constraints, F::PositionX, F::PositionY, F::PositionZ);
    const btVector3 angular = FreeAxes(owner._constraints, F::RotationX, F::RotationY, F::RotationZ);
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    // A frozen axis also stops what was already moving along it.
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
}

ShapePose PhysicsWorld::PoseOf(const ColliderRecord& record) const {
    if (record.Standalone) return ToPose(record.Standalone->getWorldTransform());
    const BodyRecord& body = *_bodies[record.BodyId - 1];
    // A body whose shape is this collider's sits where the collider does.
    if (!body.Shape) return ToPose(body.Body->getWorldTransform());
    return ToPose(body.Body->getWorldTransform() * record.Local);
}

ShapePose PhysicsWorld::PoseOf(const Collider& collider) const { return PoseOf(*_colliders[collider._worldSlot]); }

const ColliderShape& PhysicsWorld::GeometryOf(const Collider& collider) const {
    return _colliders[collider._worldSlot]->Geometry;
}

// --- Stepping -------------------------------------------------------------------------------------

void PhysicsWorld::PushTransforms(bool stepping) {
    for (const auto& slot : _bodies) {
        if (!slot) continue;
        BodyRecord& record = *slot;
        Rigidbody& owner = *record.Owner;
        btRigidBody& body = *record.Body;
        const Transform& transform = owner.GetTransform();
        const glm::vec3 position = transform.Position();
        const glm::quat rotation = transform.Rotation();
        btTransform pose = body.getWorldTransform();
        bool placed = false;
        if (!SamePose(position, rotation, record.SeenPosition, record.SeenRotation)) {
            // Game code moved the transform itself.
            pose = BodyFrom(ToBullet(position, rotation), record.Offset);
            placed = true;
            record.SeenPosition = position;
            record.SeenRotation = rotation;
        }
        record.Moved = false;
        if (stepping) {
            record.Moved = owner._movePosition || owner._moveRotation;
            if (record.Moved) {
                // The targets are the object's pose.
                btTransform target = ObjectFrom(pose, record.Offset);
                if (owner._movePosition) target.setOrigin(ToBullet(*owner._movePosition));
                if (owner._moveRotation) target.setRotation(ToBullet(*owner._moveRotation));
                pose = BodyFrom(target, record.Offset);
            }
            placed = placed || record.Moved;
            owner._movePosition.reset();
            owner._moveRotation.reset();
            if (!owner._isKinematic) {
                body.applyCentralForce(ToBullet(owner._force));
                body.applyTorque(ToBullet(owner._torque));
            }
            owner._force = glm::vec3(0.0f);
            owner._torque = glm::vec3(0.0f);
        }
        if (!placed) continue;
        record.Written = false;
        body.setWorldTransform(pose);
        // A kinematic body keeps its previous pose as the interpolation start: Bullet derives its
        // velocity from the difference, which is what pushes dynamic bodies. A dynamic one is placed.
        if (!owner._isKinematic) body.setInterpolationWorldTransform(pose);
        // A step refreshes every bounding box itself; queries between steps need it now.
        if (!stepping) _world->updateSingleAabb(&body);
    }
    for (const auto& slot : _colliders) {
        if (!slot || !slot->Standalone) continue;
        ColliderRecord& record = *slot;
        if (record.BodyId) {
            // Triggers riding on a body follow the body as Bullet has it, moves included.
            const BodyRecord& body = *_bodies[record.BodyId - 1];
            record.Standalone->setWorldTransform(ObjectFrom(body.Body->getWorldTransform(), body.Offset) *
                                                 record.Local);
            if (!stepping) _world->updateSingleAabb(record.Standalone.get());
            continue;
        }
        const Transform& transform = record.Owner->GetTransform();
        const glm::vec3 position = transform.Position();
        const glm::quat rotation = transform.Rotation();
        if (SamePose(position, rotation, record.SeenPosition, record.SeenRotation)) continue;
        record.SeenPosition = position;
        record.SeenRotation = rotation;
        record.Standalone->setWorldTransform(ToBullet(position, rotation) * record.Local);
        if (!stepping) _world->updateSingleAabb(record.Standalone.get());
    }
}

void PhysicsWorld::WriteBack() {
    for (const auto& slot : _bodies) {
        if (!slot) continue;
        BodyRecord& record = *slot;
        if (record.Owner->_isKinematic && !record.Moved) continue;
        // Bullet left the body where the last write found it and nobody has placed it since: writing again would
        // give the transform the same values it holds.
        const btTransform& world = record.Body->getWorldTransform();
        if (record.Written && world == record.WrittenPose) continue;
        record.WrittenPose = world;
        record.Written = true;
        Transform& transform = record.Owner->GetTransform();
        const btTransform pose = ObjectFrom(world, record.Offset);
        transform.SetPositionAndRotation(ToGlm(pose.getOrigin()), glm::normalize(ToGlm(pose.getRotation())));
        // Read back rather than kept as written: under a parent the two differ by rounding, which would
        // look like game code moving the object.
        record.SeenPosition = transform.Position();
        record.SeenRotation = transform.Rotation();
    }
}

// The order is fixed: Bullet must see this frame's changes before it steps, and contacts are read
// after it has refreshed them.
void PhysicsWorld::Step(float seconds) {
    ++_busy;
    PushTransforms(true);
    // No substeps: one Bullet step of exactly the engine's fixed step.
    _world->stepSimulation(seconds, 0);
    WriteBack();
    CollectTriggers();
    --_busy;
}

int PhysicsWorld::ContactPoints() const {
    int points = 0;
    for (int i = 0; i < _dispatcher->getNumManifolds(); ++i)
        points += _dispatcher->getManifoldByIndexInternal(i)->getNumContacts();
    return points;
}

void PhysicsWorld::DispatchTriggers() {
    // A handler may unregister the last collider. The world then survives until the events hook
    // releases it after this call.
    ++_busy;
    _triggers.Dispatch();
    --_busy;
}

// Maps a Bullet object back to a collider record. A body without colliders gives null, and a child
// index outside the compound falls back to the first child.
const PhysicsWorld::ColliderRecord* PhysicsWorld::RecordOf(const btCollisionObject* object, int child) const {
    const auto* entry = static_cast<const Entry*>(object->getUserPointer());
    if (entry->Type == Entry::Kind::Collider) return static_cast<const ColliderRecord*>(entry);
    const auto& children = static_cast<const BodyRecord*>(entry)->Children;
    if (children.empty()) return nullptr;
    const int index = child >= 0 && child < static_cast<int>(children.size()) ? child : 0;
    return _colliders[children[index]].get();
}

void PhysicsWorld::CollectTriggers() {
    _triggers.BeginStep();
    const int manifolds = _dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *_dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold.getBody0();
        const btCollisionObject* b = manifold.getBody1();
        // Keeps the pair if at least one side is a trigger; solid contacts are left to the solver.
        if (!((a->getCollisionFlags() | b->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE)) continue;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Points within the contact margin but apart are not an overlap.
            if (point.getDistance() > 0.0f) continue;
            const ColliderRecord* first = RecordOf(a, point.m_index0);
            const ColliderRecord* second = RecordOf(b, point.m_index1);
            // A pair with several touching points is reported once for each of them.
            if (first && second && first != second) _triggers.Touch(*first->Owner, *second->Owner);
        }
    }
    _triggers.EndStep();
}

void PhysicsWorld::LayerChanged(const GameObject& object) {
    PhysicsWorld* world = Current();
    if (!world) return;
    for (const std::unique_ptr<ColliderRecord>& record : world->_colliders)
        if (record && record->Host == &object && record->Standalone) record->Standalone->setUserIndex(object.Layer());
    for (const std::unique_ptr<BodyRecord>& record : world->_bodies)
        if (record && record->Host == &object && record->Body) record->Body->setUserIndex(object.Layer());
}

// --- Pair filtering --------------------------------------------------------------------------------

bool PhysicsWorld::MayPair(const btCollisionObject* a, const btCollisionObject* b) {
    const int bodyA = static_cast<const Entry*>(a->getUserPointer())->BodyId;
    const int bodyB = static_cast<const Entry*>(b->getUserPointer())->BodyId;
    // Two static colliders never meet (walls touching walls), nor do the parts of one body.
    return (bodyA != 0 || bodyB != 0) && bodyA != bodyB;
}

bool PhysicsWorld::LayersCollide(const btCollisionObject* a, const btCollisionObject* b) {
    return CollisionMatrix::Collides(a->getUserIndex(), b->getUserIndex());
}

void PhysicsWorld::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (LayersCollide(a, b)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // The layers stopped colliding while the pair existed: its old contacts must not push or trigger.
    if (pair.m_algorithm) {
        static thread_local btManifoldArray manifolds;
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
}

bool PhysicsWorld::Accepts(const btCollisionObject* object, LayerMask mask, bool triggers) {
    if (!triggers && (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
    return mask.Contains(object->getUserIndex());
}

}  // namespace tank

#pragma once
// The Bullet world behind the physics components of the running engine. Internal to the physics module
// (it pulls in Bullet's headers): game code uses the components and Physics.
//
// Ownership: one world per Engine, made when the first collider or body goes live. It then adds its two
// phase hooks (the step at LoopPhase::PhysicsWorld, trigger events at LoopPhase::PhysicsEvents). When the
// last collider or body leaves (at the latest when the engine closes its scenes on shutdown) the world and
// its hooks go, so every Engine starts with an empty world.
//
// Each step: transforms changed by game code, MovePosition/MoveRotation targets and forces go to Bullet;
// one Bullet step of exactly the fixed step; dynamic bodies' poses go back to their transforms; the trigger
// overlaps Bullet found become events for the PhysicsEvents phase.
#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/physics/collider_shape.h"
#include "platform/physics/physics.h"
#include "platform/physics/trigger_tracker.h"

namespace tank {

class Collider;
class GameObject;
class Rigidbody;

class PhysicsWorld {
public:
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the running engine (one of its services), or nullptr while no collider or body is live.
    static PhysicsWorld* Current();

    /// A collider or body goes live (the world is made for the first) or leaves (the world goes after the last).
    static void Register(Collider& collider);
    /// `quietly`: drop its trigger pairs without calling anyone (the collider is being torn down).
    static void Unregister(Collider& collider, bool quietly = false);
    static void Register(Rigidbody& body);
    static void Unregister(Rigidbody& body);
    /// A component of the object changed shape or mode: rebuild what Bullet has of the object.
    void Rebuild(GameObject& object);
    /// The object's layer changed: the Bullet objects it filters take the new one.
    static void LayerChanged(const GameObject& object);

    /// The Bullet body of a registered Rigidbody.
    btRigidBody& BodyOf(const Rigidbody& body) const;
    /// Where the body's object is, as the physics world has it (Bullet's body may sit at its collider's centre).
    btTransform ObjectTransformOf(const Rigidbody& body) const;
    /// Applies the component's mass, drag, gravity and constraints to its Bullet body.
    void ApplyProperties(const Rigidbody& body);
    ShapePose PoseOf(const Collider& collider) const;
    const ColliderShape& GeometryOf(const Collider& collider) const;

    /// Pushes transforms changed by game code to Bullet.
    void SyncTransforms() { PushTransforms(false); }
    void Step(float seconds);
    void DispatchTriggers();

    /// Nearest hit of a ray (radius 0) or sphere from `from` along the unit `direction`.
    bool Cast(glm::vec3 from, glm::vec3 direction, float maxDistance, float radius, LayerMask mask, bool triggers,
              RaycastHit& hit);
    int OverlapSphere(glm::vec3 centre, float radius, LayerMask mask, bool triggers, std::span<Collider*> out);
    /// Contact points between bodies after the last step (what the solver worked through).
    int ContactPoints() const;
    /// Visits every registered collider with the geometry and pose the world has of it.
    void ForEachCollider(
        const std::function<void(const Collider&, const ColliderShape&, const ShapePose&)>& visit) const;

private:
    /// What a Bullet collision object stands for; its user pointer.
    struct Entry {
        enum class Kind { Collider, Body };
        Kind Type;
        /// Slot + 1 of the body it moves with; 0 for a static collider.
        int BodyId = 0;
        /// The object whose Layer filters it; its Bullet object keeps a copy of the layer as its user index, which
        /// pair and query filtering read without going through here.
        const GameObject* Host = nullptr;
    };
    struct ColliderRecord : Entry {
        Collider* Owner = nullptr;
        int Child = -1;  // index in its body's compound; -1 when it has its own collision object
        ColliderShape Geometry;
        std::unique_ptr<btCollisionShape> Shape;
        std::unique_ptr<btCollisionObject> Standalone;  // own object of static colliders and triggers
        btTransform Local;  // offset from its object's origin (the centre)
        glm::vec3 SeenPosition{0.0f};  // transform pose last pushed
        glm::quat SeenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct BodyRecord : Entry {
        Rigidbody* Owner = nullptr;
        /// The solid colliders together; none when there is exactly one, whose own shape the body then has
        /// (Bullet would otherwise make and drop compound pair algorithms as bodies come and go near each other).
        std::unique_ptr<btCompoundShape> Shape;
        btCollisionShape* BodyShape = nullptr;  // Shape, or the one collider's own
        /// Where Bullet's body sits in its object's axes: the one collider's centre, else the object's origin.
        glm::vec3 Offset{0.0f};
        std::unique_ptr<btRigidBody> Body;
        std::vector<int> Children;  // collider slots in compound order
        glm::vec3 SeenPosition{0.0f};  // transform pose after the last push or write-back
        glm::quat SeenRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool Moved = false;  // a kinematic body took a MovePosition/MoveRotation target this step
        bool Written = false;  // WrittenPose is what the last write-back took from Bullet, and nothing placed it since
        btTransform WrittenPose;
    };
    struct CastQuery;
    struct PairFilter;

    PhysicsWorld();
    static PhysicsWorld& Acquire();
    static void ReleaseIfUnused();

    void PushTransforms(bool stepping);
    void WriteBack();
    void CollectTriggers();
    void RemoveFromBullet(ColliderRecord& record);
    void BuildBody(BodyRecord& record, const btTransform& pose, const btVector3& velocity, const btVector3& spin);
    ShapePose PoseOf(const ColliderRecord& record) const;
    /// The collider a Bullet object (and compound child, when the object is a body) stands for.
    const ColliderRecord* RecordOf(const btCollisionObject* object, int child) const;
    static bool Accepts(const btCollisionObject* object, LayerMask mask, bool triggers);
    static bool MayPair(const btCollisionObject* a, const btCollisionObject* b);
    static bool LayersCollide(const btCollisionObject* a, const btCollisionObject* b);
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<PairFilter> _pairFilter;

    std::vector<std::unique_ptr<ColliderRecord>> _colliders;  // by slot; empty slots are reused
    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    std::vector<int> _freeColliders;
    std::vector<int> _freeBodies;
    int _colliderCount = 0;
    int _bodyCount = 0;

    TriggerTracker _triggers;
    int _busy = 0;  // inside a step or a dispatch: leaving colliders must not take the world with them
    int _stepHook = 0;
    int _eventsHook = 0;

    // Reused by queries and rebuilds so that they allocate nothing once warm.
    std::vector<const btCollisionObject*> _candidates;
    std::vector<Collider*> _found;
    std::vector<Collider*> _objectColliders;
};

}  // namespace tank

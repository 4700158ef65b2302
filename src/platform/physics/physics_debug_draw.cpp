/*
 * Walks the world's colliders, picks a colour for each and passes on its outline, moved from shape
 * space to world space.
 */
#include "platform/physics/physics_debug_draw.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace tank {

void PhysicsDebugDraw::DrawColliders(const DebugLineSink& line) {
    const PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return;
    world->ForEachCollider([&line](const Collider& collider, const ColliderShape& shape, const ShapePose& pose) {
        Color colour = kStatic;
        // Tested before the body, so a trigger riding on one keeps the trigger colour.
        if (collider.IsTrigger()) colour = kTrigger;
        else if (const Rigidbody* body = collider.AttachedRigidbody())
            colour = body->IsKinematic() ? kKinematic : kDynamic;
        shape.Outline([&](glm::vec3 a, glm::vec3 b) { line(pose.ToWorld(a), pose.ToWorld(b), colour); });
    });
}

}  // namespace tank

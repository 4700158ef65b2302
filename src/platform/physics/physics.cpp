/*
 * Checks and normalizes query arguments, then forwards them to the current physics world. Without
 * a world, queries report no hit or a count of 0, so callers need no check of their own.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/core/vector_rules.h"
#include "platform/physics/physics_world.h"

namespace tank {

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask, RaycastHit& hit,
                      Triggers triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    const glm::vec3 unit = Vec::NormalizeOrZero(direction);
    // Written as a negated comparison so that a NaN distance is refused too.
    if (!world || Vec::IsZero(unit) || !(maxDistance > 0.0f)) return false;
    // A ray is a sweep of radius 0. An infinite maxDistance becomes kMaxDistance.
    return world->Cast(origin, unit, std::min(maxDistance, kMaxDistance), 0.0f, mask, triggers == Triggers::Include,
                       hit);
}

bool Physics::Linecast(glm::vec3 start, glm::vec3 end, LayerMask mask, RaycastHit& hit, Triggers triggers) {
    // Equal ends give length 0, which Raycast turns into no hit.
    return Raycast(start, end - start, glm::length(end - start), mask, hit, triggers);
}

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, LayerMask mask,
                         RaycastHit& hit, Triggers triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    const glm::vec3 unit = Vec::NormalizeOrZero(direction);
    // Radius 0 is refused here, while OverlapSphere accepts it as a point test.
    if (!world || Vec::IsZero(unit) || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
    return world->Cast(origin, unit, std::min(maxDistance, kMaxDistance), radius, mask, triggers == Triggers::Include,
                       hit);
}

int Physics::OverlapSphere(glm::vec3 centre, float radius, LayerMask mask, std::span<Collider*> out,
                           Triggers triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || out.empty() || radius < 0.0f) return 0;
    return world->OverlapSphere(centre, radius, mask, triggers == Triggers::Include, out);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncTransforms();
}

int Physics::ContactPoints() {
    const PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->ContactPoints() : 0;
}

}  // namespace tank

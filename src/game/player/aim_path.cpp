/*
 * Computes a shot's path in up to two straight legs: a sphere sweep to the first contact, then,
 * off a bouncing wall, a second sweep along the mirrored direction. A contact that does not bounce
 * ends the path at Bend.
 */
#include "game/player/aim_path.h"

#include <glm/geometric.hpp>

#include "game/combat/health.h"
#include "platform/core/vector_rules.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

namespace tank::game {
namespace {

/// How far behind the contact the normal ray starts, metres: as a bouncing bullet reads it.
constexpr float kNormalRayBack = 1.0f;
constexpr float kNormalRayLength = 1000.0f;

}  // namespace

AimPath AimPath::Trace(glm::vec3 start, glm::vec3 direction, float length, float radius, LayerMask hitMask,
                       LayerMask bounceMask) {
    AimPath path;
    path.Start = start;
    const glm::vec3 forward = Vec::NormalizeOrZero(direction);
    RaycastHit hit;
    // A zero direction ends the path at its start.
    if (Vec::IsZero(forward) || !Physics::SphereCast(start, radius, forward, length, hitMask, hit)) {
        path.Bend = path.End = start + forward * length;
        return path;
    }
    // This is the sphere's centre at contact, one radius off the surface.
    path.Bend = path.End = start + forward * hit.Distance;
    // A bullet damages what has hit points instead of bouncing off it.
    const GameObject* met = hit.HitCollider ? &hit.HitCollider->GetGameObject() : nullptr;
    if (!met || !bounceMask.Contains(met->Layer()) || met->GetComponentInParent<Health>()) return path;
    RaycastHit face;
    if (!Physics::Raycast(path.Bend - forward * kNormalRayBack, forward, kNormalRayLength, bounceMask, face))
        return path;
    path.Bounces = true;
    // Forward (0.6, 0, 0.8) on normal (0, 0, -1) has dot -0.8 and leaves as (0.6, 0, -0.8).
    path.BounceDirection = forward - 2.0f * glm::dot(forward, face.Normal) * face.Normal;
    // A length of 10 with contact at 4 leaves 6.
    const float rest = length - hit.Distance;
    RaycastHit next;
    const bool stopped = Physics::SphereCast(path.Bend, radius, path.BounceDirection, rest, hitMask, next);
    path.End = path.Bend + path.BounceDirection * (stopped ? next.Distance : rest);
    return path;
}

}  // namespace tank::game

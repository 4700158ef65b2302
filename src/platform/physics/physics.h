#pragma once
// Scene queries against the colliders of the running engine's physics world. Every query takes a layer
// mask and whether triggers count. Results are ordered deterministically: single hits are the nearest,
// collider lists are in collider creation order (Collider::Serial). A collider that contains the start of
// a ray (or overlaps the sphere at the start of a sphere cast) is not hit by it.
//
// Queries see colliders where the last physics step left them, plus colliders added since. Transforms of
// static and kinematic colliders moved by game code reach the world before the next step, or at once
// with SyncTransforms.
#include <glm/glm.hpp>

#include <span>

#include "platform/scene/layers.h"

namespace tank {

class Collider;

struct RaycastHit {
    /// World position of the hit, metres.
    glm::vec3 Point{0.0f};
    /// Unit surface normal at the hit, world space, facing the ray.
    glm::vec3 Normal{0.0f};
    /// Metres from the origin along the direction (for a sphere cast, how far its centre travelled).
    float Distance = 0.0f;
    Collider* HitCollider = nullptr;
};

class Physics {
public:
    enum class Triggers { Ignore, Include };

    /// Every layer.
    static constexpr LayerMask kAllLayers{~0u};
    /// The longest ray or sweep a query traces, metres.
    static constexpr float kMaxDistance = 100000.0f;

    /// Nearest collider along the ray within maxDistance metres; false when none (or direction is zero).
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask, RaycastHit& hit,
                        Triggers triggers = Triggers::Ignore);
    /// Nearest collider on the segment from start to end.
    static bool Linecast(glm::vec3 start, glm::vec3 end, LayerMask mask, RaycastHit& hit,
                         Triggers triggers = Triggers::Ignore);
    /// Nearest collider met by a sphere of `radius` metres moved along the ray for maxDistance metres.
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, LayerMask mask,
                           RaycastHit& hit, Triggers triggers = Triggers::Ignore);
    /// Fills `out` with the colliders touching the sphere, in creation order, up to its size; returns how
    /// many were written. Colliders past the end of `out` are not reported.
    static int OverlapSphere(glm::vec3 centre, float radius, LayerMask mask, std::span<Collider*> out,
                             Triggers triggers = Triggers::Ignore);
    /// Pushes transforms that game code changed (of colliders and bodies) to the world now.
    static void SyncTransforms();
    /// Contact points between bodies after the last step; 0 without a world.
    static int ContactPoints();
};

}  // namespace tank

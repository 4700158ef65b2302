#pragma once
// What a one-bounce shot search is asked and what it finds, and the shot it tries: turns of 0, 0.1,
// 0.2 ... degrees away from the player while below 179, each to the right (+a) before the left (-a); a ray
// of 1000 m, then from 0.2 m past the bounce a sweep of a 0.2 m sphere for 1000 m.
#include <glm/vec3.hpp>

#include <span>

#include "platform/scene/layers.h"

namespace tank {
class Collider;
}

namespace tank::game {

/// What a search is asked.
struct RicochetQuery {
    /// Where the shot starts (the enemy's position), world metres.
    glm::vec3 Origin{0.0f};
    /// The turn-0 direction: the flat unit direction from the enemy to the player.
    glm::vec3 Base{0.0f};
    /// Layers the first ray bounces on.
    LayerMask ObstacleMask;
    /// Layers the bounced sweep can hit.
    LayerMask RicochetCheckMask;
    /// The sweep succeeds when the collider it hits has its object on one of these layers.
    LayerMask PlayerDetectionMask;
};

/// A shot found by a search.
struct RicochetShot {
    /// The direction to fire, unit (the base direction turned).
    glm::vec3 Direction{0.0f};
    /// Where the bounced sweep touched the collider it hit, world metres.
    glm::vec3 Point{0.0f};
    /// The collider the bounced sweep hit.
    const Collider* Target = nullptr;
};

class RicochetPattern {
public:
    /// Number of turn sizes (each tried both ways except 0).
    static constexpr int kCount = 1790;
    /// Length of the first ray, metres.
    static constexpr float kRayLength = 1000.0f;
    /// Radius of the bounced sweep, and how far past the bounce it starts, metres.
    static constexpr float kSweepRadius = 0.2f;
    /// Length of the bounced sweep, metres.
    static constexpr float kSweepLength = 1000.0f;

    /// The turn sizes in search order, degrees, accumulated in float: 0, 0.1, 0.2 ... while below 179.
    static std::span<const float> Degrees();
    /// The same turn sizes in radians.
    static std::span<const double> Radians();
    /// `base` turned by `degrees` about +y; a positive turn takes +z towards +x.
    static glm::vec3 Turn(glm::vec3 base, float degrees);
};

}  // namespace tank::game

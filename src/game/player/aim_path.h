#pragma once
// Where a shot along the aim would go: straight until it meets something, and, when that is a wall it
// bounces off, on along the mirrored direction for the rest of the line's length. The bend is found the way a
// bullet finds its own: a sphere of the bullet's radius swept from the muzzle, and the wall's face normal read
// by a ray along the flight.
#include <glm/vec3.hpp>

#include "platform/scene/layers.h"

namespace tank::game {

struct AimPath {
    glm::vec3 Start{0.0f};
    /// Where the path ends or, with Bounces, turns.
    glm::vec3 Bend{0.0f};
    bool Bounces = false;
    /// Unit direction after the bounce.
    glm::vec3 BounceDirection{0.0f};
    /// End of the path after the bounce (Bend without one).
    glm::vec3 End{0.0f};

    /// `direction` need not be unit length; `length` is the whole path's length, metres. Things on `hitMask`
    /// stop the path; those also on `bounceMask` turn it once, unless they have hit points to take the shot.
    static AimPath Trace(glm::vec3 start, glm::vec3 direction, float length, float radius, LayerMask hitMask,
                         LayerMask bounceMask);
};

}  // namespace tank::game

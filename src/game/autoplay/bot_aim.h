#pragma once
// Where the built-in player fires at a target it sees. Straight first: at where a moving target will be when
// the bullet gets there, and across the part of it that shows, so a tank half hidden behind the edge of a neck
// can still be hit through the gap. Then off one wall, found by the same one-bounce search the enemies use.
#include <glm/vec3.hpp>

#include <optional>

namespace tank {
class GameObject;
}

namespace tank::game::autoplay {

/// The bullet the player fires and what it knows of the target's motion.
struct ShotQuery {
    glm::vec3 Muzzle{0.0f};
    /// Metres.
    float BulletRadius = 0.2f;
    /// Metres per second.
    float BulletSpeed = 12.0f;
    /// The target's velocity as seen, metres per second.
    glm::vec3 TargetVelocity{0.0f};
};

/// Where a target at `target` moving at `velocity` (metres per second) meets a bullet of `bulletSpeed` fired
/// from `muzzle` now (flat: the height of `target` is kept). No further ahead than a couple of seconds.
glm::vec3 LeadPoint(glm::vec3 muzzle, glm::vec3 target, glm::vec3 velocity, float bulletSpeed);

/// A flat unit direction that sends a straight bullet into `target` (led when it moves), or nothing.
std::optional<glm::vec3> FindStraightShot(const ShotQuery& query, const GameObject& target);

/// A straight shot, else a one-bounce shot at where the target stands; nothing when neither is found.
std::optional<glm::vec3> FindShot(const ShotQuery& query, const GameObject& target);

}  // namespace tank::game::autoplay

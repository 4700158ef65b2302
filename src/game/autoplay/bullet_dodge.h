#pragma once
// Stepping out of the way of a bullet coming at the tank.
#include <glm/vec3.hpp>

#include <optional>
#include <span>

namespace tank::game::autoplay {

struct IncomingBullet {
    glm::vec3 Position{0.0f};
    /// Flat unit direction of flight.
    glm::vec3 Direction{0.0f};
};

/// A bullet within this many metres ahead counts as coming.
inline constexpr float kDodgeLookAhead = 9.0f;
/// A bullet passing closer than this, metres, would hit.
inline constexpr float kDodgeMissDistance = 1.4f;

/// The flat unit direction to drive to leave the line of the most pressing bullet (the side of the line the tank
/// already leans to), or nothing when none is coming.
std::optional<glm::vec3> DodgeDirection(glm::vec3 tank, std::span<const IncomingBullet> bullets);

}  // namespace tank::game::autoplay

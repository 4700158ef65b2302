#pragma once
// Where the built-in player fires at a target it sees: straight at it when the bullet's path is clear, or off
// one wall, found by the same one-bounce search the enemies use.
#include <glm/vec3.hpp>

#include <optional>

namespace tank {
class GameObject;
}

namespace tank::game::autoplay {

/// A flat unit direction from `muzzle` that puts a bullet of `bulletRadius` on `target`, or nothing.
std::optional<glm::vec3> FindShot(glm::vec3 muzzle, float bulletRadius, const GameObject& target);

}  // namespace tank::game::autoplay

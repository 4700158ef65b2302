#pragma once
// How fast the built-in player's target moves, as a person judges it: from where the target is seen frame
// after frame, smoothed over a few frames so a jolt does not throw the aim.
#include <glm/vec3.hpp>

#include <cstdint>

#include "platform/scene/game_object.h"

namespace tank::game::autoplay {

class TargetMotion {
public:
    /// Notes that `target` stands at `position` on `frame` (60 a second); returns its velocity, metres per second.
    /// A new target, a gap of several frames or a jump too long for a tank starts again from rest.
    glm::vec3 Observe(const GameObject& target, glm::vec3 position, int64_t frame);

private:
    ObjectId _target;
    glm::vec3 _position{0.0f};
    int64_t _frame = 0;
    glm::vec3 _velocity{0.0f};
};

}  // namespace tank::game::autoplay

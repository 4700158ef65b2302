#pragma once
// What the simple enemy movers share: the game's slow-motion factor and the flat direction to a point.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "game/flow/time_manager.h"
#include "platform/core/vector_rules.h"

namespace tank::game::Steering {

inline float GameTimeScale() {
    TimeManager* time = TimeManager::Instance();
    return time ? time->TimeScale() : 1.0f;
}

/// The flat direction from `from` to `to` and its length (the zero direction within 1e-5).
inline glm::vec3 FlatDirectionTo(glm::vec3 from, glm::vec3 to, float& distance) {
    glm::vec3 offset = to - from;
    offset.y = 0.0f;
    distance = glm::length(offset);
    return distance <= Vec::kNormalizeEpsilon ? glm::vec3(0.0f) : offset / distance;
}

}  // namespace tank::game::Steering

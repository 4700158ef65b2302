#include "game/autoplay/bullet_dodge.h"

#include <glm/geometric.hpp>

#include <limits>

namespace tank::game::autoplay {

std::optional<glm::vec3> DodgeDirection(glm::vec3 tank, std::span<const IncomingBullet> bullets) {
    std::optional<glm::vec3> away;
    float soonest = std::numeric_limits<float>::max();
    for (const IncomingBullet& bullet : bullets) {
        glm::vec3 offset = tank - bullet.Position;
        offset.y = 0.0f;
        const float ahead = glm::dot(offset, bullet.Direction);
        if (ahead <= 0.0f || ahead > kDodgeLookAhead || ahead >= soonest) continue;
        const glm::vec3 side = offset - bullet.Direction * ahead;
        if (glm::length(side) >= kDodgeMissDistance) continue;
        soonest = ahead;
        // Square across the line of flight, to the side the tank is already on (either when dead centre).
        const glm::vec3 across(-bullet.Direction.z, 0.0f, bullet.Direction.x);
        away = glm::dot(side, across) >= 0.0f ? across : -across;
    }
    return away;
}

}  // namespace tank::game::autoplay

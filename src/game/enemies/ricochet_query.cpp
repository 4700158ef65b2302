/*
 * Builds one shared table of turn sizes on first use and rotates a direction about the vertical
 * axis by any of them.
 */
#include "game/enemies/ricochet_query.h"

#include <glm/trigonometric.hpp>

#include <array>
#include <cmath>

namespace tank::game {
namespace {

struct TurnTables {
    std::array<float, RicochetPattern::kCount> Degrees{};
    std::array<double, RicochetPattern::kCount> Radians{};

    TurnTables() {
        // Accumulated in float exactly as the search counts them, so the last turn is 178.9017 degrees.
        int index = 0;
        // The index test keeps the writes inside the arrays however the float sum rounds.
        for (float turn = 0.0f; turn < 179.0f && index < RicochetPattern::kCount; turn += 0.1f, ++index) {
            Degrees[index] = turn;
            Radians[index] = static_cast<double>(turn) * (3.14159265358979323846 / 180.0);
        }
    }
};

const TurnTables& Tables() {
    static const TurnTables tables;
    return tables;
}

}  // namespace

std::span<const float> RicochetPattern::Degrees() { return Tables().Degrees; }

std::span<const double> RicochetPattern::Radians() { return Tables().Radians; }

glm::vec3 RicochetPattern::Turn(glm::vec3 base, float degrees) {
    // A zero turn returns the base bit for bit.
    if (degrees == 0.0f) return base;
    const float radians = glm::radians(degrees);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Turning (0, 0, 1) by 90 degrees gives about (1, 0, 0), by -90 about (-1, 0, 0); y is kept.
    return {base.x * cosine + base.z * sine, base.y, base.z * cosine - base.x * sine};
}

}  // namespace tank::game

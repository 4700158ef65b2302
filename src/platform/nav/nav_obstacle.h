#pragma once
// A box that blocks the ground, as the navigation mesh builder takes it (world space, metres).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tank {

struct NavObstacle {
    glm::vec3 Centre{0.0f};
    glm::vec3 HalfExtents{0.5f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    /// Corners of the box around it, world space.
    void Bounds(glm::vec3& min, glm::vec3& max) const {
        const glm::mat3 axes = glm::mat3_cast(Rotation);
        const glm::vec3 reach =
            glm::abs(axes[0]) * HalfExtents.x + glm::abs(axes[1]) * HalfExtents.y + glm::abs(axes[2]) * HalfExtents.z;
        min = Centre - reach;
        max = Centre + reach;
    }
};

}  // namespace tank

/*
 * Keeps a list of the enabled obstacles, which OnEnable joins and OnDisable and the destructor
 * leave, and computes each box's footprint edges from its current transform on request.
 */
#include "platform/nav/avoidance_obstacle.h"

#include <algorithm>

#include "platform/data/component_registration.h"
#include "platform/scene/transform.h"

namespace tank {
namespace {
std::vector<AvoidanceObstacle*>& LiveObstacles() {
    static std::vector<AvoidanceObstacle*> obstacles;
    return obstacles;
}
}  // namespace

AvoidanceObstacle::~AvoidanceObstacle() { std::erase(LiveObstacles(), this); }

const std::vector<AvoidanceObstacle*>& AvoidanceObstacle::All() { return LiveObstacles(); }

void AvoidanceObstacle::Describe(TypeBuilder<AvoidanceObstacle>& type) {
    type.Field("_size", &AvoidanceObstacle::_size);
}

void AvoidanceObstacle::OnEnable() { LiveObstacles().push_back(this); }

void AvoidanceObstacle::OnDisable() { std::erase(LiveObstacles(), this); }

std::array<AvoidanceObstacle::Edge, 4> AvoidanceObstacle::Edges(float margin) const {
    const Transform& transform = GetTransform();
    const glm::vec3 half = 0.5f * _size * glm::abs(transform.LossyScale()) + glm::vec3(margin);
    glm::vec3 corners[4];
    const glm::vec2 signs[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
        glm::vec3 corner =
            transform.Position() + transform.Rotation() * glm::vec3(signs[i].x * half.x, 0.0f, signs[i].y * half.z);
        corner.y = 0.0f;
        corners[i] = corner;
    }
    // Order the corners so that each edge's left-hand normal (-dz, dx) points at the box's middle.
    const glm::vec3 middle = 0.25f * (corners[0] + corners[1] + corners[2] + corners[3]);
    const glm::vec3 along = corners[1] - corners[0];
    const glm::vec3 inward = middle - corners[0];
    // Unrotated, the first edge runs along +z and its normal points to -x, out of the box, so
    // corners 1 and 3 swap and reverse the winding. A box turned upside down is mirrored on the
    // plane and needs no swap, hence the test.
    if (-along.z * inward.x + along.x * inward.z < 0.0f) std::swap(corners[1], corners[3]);
    return {{{corners[0], corners[1]}, {corners[1], corners[2]}, {corners[2], corners[3]}, {corners[3], corners[0]}}};
}

TANK_REGISTER_COMPONENT(AvoidanceObstacle);

}  // namespace tank

#pragma once
// The plane agents move on: the ground, x and z, with y as the elevation above it. Path distances,
// circles and avoidance are measured in it.
#include <glm/glm.hpp>

namespace tank {

struct MovementPlane {
    static glm::vec2 ToPlane(glm::vec3 point) { return {point.x, point.z}; }
    static glm::vec3 ToWorld(glm::vec2 point, float elevation = 0.0f) { return {point.x, elevation, point.y}; }
    static float Elevation(glm::vec3 point) { return point.y; }
    /// Distance between the points seen from above, metres.
    static float Distance(glm::vec3 a, glm::vec3 b) { return glm::length(ToPlane(a) - ToPlane(b)); }
};

}  // namespace tank

#pragma once
// Where the sun's shadow map looks: an orthographic box around the part of the camera's view that gets
// shadows, sized by a bounding sphere and moved in whole shadow-map texels so edges do not crawl as the
// camera moves.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace tank {

struct ShadowFit {
    /// Shadows reach this far from the camera, metres.
    static constexpr float kDistance = 60.0f;
    /// Casters this far towards the light outside the view still cast into it, metres.
    static constexpr float kCasterMargin = 40.0f;
    /// Shadow map side, texels.
    static constexpr int kMapSize = 2048;

    /// World to shadow clip space for a camera (`view`, vertical field of view in degrees, aspect, near, far)
    /// and a light travelling along unit `lightDirection`.
    static glm::mat4 ViewProjection(const glm::mat4& view, float fieldOfView, float aspect, float nearClip,
                                    float farClip, glm::vec3 lightDirection);
};

}  // namespace tank

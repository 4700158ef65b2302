#include "platform/render/shadow_fit.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace tank {

glm::mat4 ShadowFit::ViewProjection(const glm::mat4& view, float fieldOfView, float aspect, float nearClip,
                                    float farClip, glm::vec3 lightDirection) {
    const float farShadow = std::max(nearClip + 0.01f, std::min(farClip, kDistance));
    const glm::mat4 slice = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farShadow);
    const glm::mat4 toWorld = glm::inverse(slice * view);

    std::array<glm::vec3, 8> corners;
    glm::vec3 centre(0.0f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 ndc(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f, 1.0f);
        const glm::vec4 world = toWorld * ndc;
        corners[i] = glm::vec3(world) / world.w;
        centre += corners[i] / 8.0f;
    }
    float radius = 0.0f;
    for (const glm::vec3& corner : corners) radius = std::max(radius, glm::length(corner - centre));
    // Rounded up so that the box, and with it the texel size, only changes with the camera's lens.
    radius = std::ceil(radius);

    const glm::vec3 up = std::abs(lightDirection.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::mat4 lightView = glm::lookAtLH(glm::vec3(0.0f), lightDirection, up);
    glm::vec3 middle = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    // The box is the sphere plus one texel each side, so it holds the sphere however the centre snaps.
    const float texel = 2.0f * radius / (kMapSize - 2);
    const float half = radius + texel;
    middle.x = std::floor(middle.x / texel) * texel;
    middle.y = std::floor(middle.y / texel) * texel;
    const glm::mat4 box = glm::orthoLH_NO(middle.x - half, middle.x + half, middle.y - half, middle.y + half,
                                          middle.z - radius - kCasterMargin, middle.z + radius);
    return box * lightView;
}

}  // namespace tank

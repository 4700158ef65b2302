// The sun's shadow box holds everything the camera sees up to the shadow distance, for any light direction.
#include "platform/render/shadow_fit.h"

#include <gtest/gtest.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace tank {
namespace {

// The visible slice is convex, so testing its eight corners is enough: if they lie in the box, so
// does everything between them.
TEST(ShadowFitTest, TheVisibleSliceFitsInsideTheShadowBoxWhateverTheLight) {
    struct Case {
        const char* Name;
        glm::vec3 Eye;
        glm::vec3 Target;
        glm::vec3 Light;
        float Far;
    };
    const Case cases[] = {
        {"top-down camera, slanted sun", {0, 20, -12}, {0, 0, 0}, {-0.3f, -0.8f, 0.5f}, 500.0f},
        {"sun straight down", {5, 15, 5}, {5, 0, 12}, {0.0f, -1.0f, 0.0f}, 500.0f},
        {"low sun, near far plane", {-30, 4, 0}, {0, 0, 0}, {1.0f, -0.1f, 0.0f}, 30.0f},
    };
    const float fov = 50.0f, aspect = 16.0f / 9.0f, nearClip = 0.3f;
    for (const Case& c : cases) {
        const glm::vec3 light = glm::normalize(c.Light);
        const glm::mat4 view = glm::lookAtLH(c.Eye, c.Target, glm::vec3(0, 1, 0));
        const glm::mat4 shadow = ShadowFit::ViewProjection(view, fov, aspect, nearClip, c.Far, light);
        // The slice ends at the camera's far plane or the shadow distance, whichever is nearer,
        // because nothing further out has to fit in the box.
        const float farShadow = std::min(c.Far, ShadowFit::kDistance);
        const glm::mat4 slice = glm::perspectiveLH_NO(glm::radians(fov), aspect, nearClip, farShadow);
        // Inverting the camera's whole projection turns corners of the clip cube back into world
        // points. The division by w below is needed because a perspective inverse leaves w
        // different from 1.
        const glm::mat4 toWorld = glm::inverse(slice * view);
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the counter choose the signs of x, y and z. Corner 5 is binary 101
            // and gives (1, -1, 1), a corner on the far plane, since z runs from -1 at the near
            // plane.
            const glm::vec4 ndc(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1, 1);
            glm::vec4 world = toWorld * ndc;
            world /= world.w;
            const glm::vec4 inShadow = shadow * world;
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(inShadow[axis], -1.0f) << c.Name << " corner " << corner << " axis " << axis;
                EXPECT_LE(inShadow[axis], 1.0f) << c.Name << " corner " << corner << " axis " << axis;
            }
            // A caster standing between the sun and the view still lands in the map.
            const glm::vec4 caster = shadow * (world - glm::vec4(light * (ShadowFit::kCasterMargin * 0.9f), 0.0f));
            // Stepping back against the light lowers z, so the lower bound is the one a caster
            // could break. The factor 0.9 keeps it just inside the margin.
            EXPECT_GE(caster.z, -1.0f) << c.Name << " corner " << corner;
        }
        // The map's depth grows along the light.
        const glm::vec4 nearer = shadow * glm::vec4(c.Target, 1.0f);
        const glm::vec4 further = shadow * glm::vec4(c.Target + light, 1.0f);
        EXPECT_GT(further.z, nearer.z) << c.Name;
    }
}

TEST(ShadowFitTest, MovingTheCameraSlightlyShiftsTheBoxByWholeTexels) {
    const glm::vec3 light = glm::normalize(glm::vec3(-0.3f, -0.8f, 0.5f));
    const auto boxAt = [&](glm::vec3 eye) {
        // Eye and target move together, so the view direction stays the same and the two boxes can
        // differ by a shift alone.
        const glm::mat4 view = glm::lookAtLH(eye, eye + glm::vec3(0, -1, 1), glm::vec3(0, 1, 0));
        return ShadowFit::ViewProjection(view, 50.0f, 16.0f / 9.0f, 0.3f, 500.0f, light);
    };
    const glm::mat4 before = boxAt({0, 20, -12});
    const glm::mat4 after = boxAt({0.013f, 20, -12.007f});
    // The same world point moves across the map by a whole number of texels (or not at all).
    const glm::vec4 a = before * glm::vec4(3, 0, 4, 1);
    const glm::vec4 b = after * glm::vec4(3, 0, 4, 1);
    for (int axis = 0; axis < 2; ++axis) {
        // Clip space is 2 wide, so half the difference is a fraction of the map, and multiplying
        // by its size gives texels. A difference of 2 / kMapSize is therefore one texel. A
        // fractional shift would make shadow edges crawl as the camera moves.
        const float texels = (b[axis] - a[axis]) * 0.5f * ShadowFit::kMapSize;
        EXPECT_NEAR(texels, std::round(texels), 1e-2f) << axis;
    }
}

}  // namespace
}  // namespace tank

// The debug view of colliders: outlines where the physics world has them, coloured by what they do.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/physics/physics_debug_draw.h"
#include "platform/physics/physics_fixture.h"

namespace tank::testing {
namespace {

// The callback receives bare segments, so the colour is what tells the wall's edges from the
// trigger's outline.
TEST_F(PhysicsTest, ColliderOutlinesAreDrawnInPlaceInTheirRolesColour) {
    Box("Wall", {0, 0, 10}, {10, 2, 1}, kObstacle);
    Sphere("Zone", {20, 0, 0}, 1.0f, 0, true);
    int wallEdges = 0;
    int zoneSegments = 0;
    std::set<std::tuple<float, float, float>> corners;
    PhysicsDebugDraw::DrawColliders([&](glm::vec3 from, glm::vec3 to, Color colour) {
        if (colour == PhysicsDebugDraw::kStatic) {
            ++wallEdges;
            // Twelve edges give 24 endpoints, and the set folds them into 8 corners because three
            // edges share each corner.
            for (const glm::vec3 p : {from, to}) corners.insert({p.x, p.y, p.z});
        } else if (colour == PhysicsDebugDraw::kTrigger) {
            ++zoneSegments;
            EXPECT_NEAR(glm::length(from - glm::vec3(20, 0, 0)), 1.0f, 1e-4f);
        }
    });
    EXPECT_EQ(wallEdges, 12);
    std::set<std::tuple<float, float, float>> expected;
    // Half the size either side of the centre: x is 0 ± 5, y is 0 ± 1, z is 10 ± 0.5. These values
    // are exact in binary, so the sets can be compared without a tolerance.
    for (float x : {-5.0f, 5.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {9.5f, 10.5f}) expected.insert({x, y, z});
    EXPECT_EQ(corners, expected);
    // The number of segments in a sphere's outline is left open; what matters is that they start
    // on its surface.
    EXPECT_GT(zoneSegments, 0);
}

}  // namespace
}  // namespace tank::testing

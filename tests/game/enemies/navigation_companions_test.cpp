// The follower's companions: the reachability test on the navigation mesh and the box obstacle that local
// avoidance sees.
#include <gtest/gtest.h>

#include <string>

#include "game/enemies/nav_mesh_utility.h"
#include "game/enemies/rvo_box_collider_obstacle.h"
#include "platform/nav/avoidance_obstacle.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/transform.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

class NavigationCompanionsTest : public testing::SceneFixture {
protected:
    // Walls have to be in place before this is called, since the mesh is built once, here, from
    // what stands in the scene.
    void BuildMesh() {
        NavMeshSettings settings;
        settings.Obstacles = Layers::GetMask({"Obstacle"});
        settings.AgentRadius = 0.5f;
        settings.GroundMax = {20.0f, 20.0f};
        NavMeshSurface& surface = GameObject::Create("Navigation").AddComponent<NavMeshSurface>();
        surface.SetSettings(settings);
        surface.Build();
    }
    /// A wall right across the ground at z 9..11, open on neither side.
    void WallAcross() {
        GameObject& wall = GameObject::Create("Wall");
        // Must be the layer named in the mesh's obstacle mask, or the wall would not count as an
        // obstacle.
        wall.SetLayer(kObstacleLayer);
        wall.GetTransform().SetPosition({10, 1, 10});
        // Centred on (10, 1, 10), this spans x 0 to 20, the full width of the ground, so there is
        // no way round.
        wall.AddComponent<BoxCollider>().SetSize({20, 2, 2});
    }
};

TEST_F(NavigationCompanionsTest, ReachabilityFollowsTheMesh) {
    WallAcross();
    BuildMesh();
    struct Case {
        std::string Name;
        glm::vec3 Start;
        glm::vec3 End;
        bool Reachable;
    };
    // The second row pins down that a partial path is enough. The third ends at x = 60, 40 m
    // beyond the ground's edge at 20.
    const Case cases[] = {
        {"same side of the wall", {3, 0, 3}, {17, 0, 5}, true},
        {"the other side of the wall: a way that ends short of it counts", {3, 0, 3}, {3, 0, 17}, true},
        {"off the ground, far from the mesh", {3, 0, 3}, {60, 0, 3}, false},
    };
    for (const Case& row : cases)
        EXPECT_EQ(NavMeshUtility::CanBeReachedOnNavmesh(row.Start, row.End), row.Reachable) << row.Name;
}

TEST_F(NavigationCompanionsTest, WithoutAMeshNothingIsReachable) {
    // The points are only 1 m apart, so distance cannot be the reason for the refusal.
    EXPECT_FALSE(NavMeshUtility::CanBeReachedOnNavmesh({3, 0, 3}, {4, 0, 3}));
}

TEST_F(NavigationCompanionsTest, TheBoxObstacleAnswersFromItsColliderAndSizesTheAvoidanceFootprint) {
    // All three box sizes differ, so each value below shows which axis it was read from.
    GameObject& crate = LoadOne(R"({"name": "Crate", "components": [
        {"type": "BoxCollider", "fields": {"_size": [2, 3, 4], "_centre": [0.5, 1, 0]}},
        {"type": "AvoidanceObstacle"},
        {"type": "RVOBoxColliderObstacle", "fields": {"_boxCollider": "Crate"}}]})");
    const RVOBoxColliderObstacle& obstacle = *crate.GetComponent<RVOBoxColliderObstacle>();
    EXPECT_TRUE(obstacle.ExecuteInEditor());
    EXPECT_TRUE(obstacle.LocalCoordinates());
    EXPECT_FALSE(obstacle.StaticObstacle());
    EXPECT_FLOAT_EQ(obstacle.Height(), 3.0f);
    EXPECT_FLOAT_EQ(obstacle.height(), 3.0f);
    // Size and centre carry the box's x and y and leave out z: (2, 3, 4) gives (2, 3), and (0.5,
    // 1, 0) gives (0.5, 1).
    EXPECT_EQ(obstacle.size(), glm::vec2(2, 3));
    EXPECT_EQ(obstacle.center(), glm::vec2(0.5f, 1.0f));
    // The avoidance component on the same object receives all three dimensions, without a frame
    // having been run.
    EXPECT_EQ(crate.GetComponent<AvoidanceObstacle>()->Size(), glm::vec3(2, 3, 4));
}

}  // namespace
}  // namespace tank::game

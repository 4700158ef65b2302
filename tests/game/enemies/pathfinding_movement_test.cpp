// The path follower: it drives round a wall to its destination and is held there, a destination the path
// ends short of is never reached, the repath policy decides the searches, every path it claims is released,
// disabling drops the request under way, and the side step turns left of tanks driving at it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/enemies/pathfinding_movement.h"
#include "game/player/tank_controller.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/nav/path.h"
#include "platform/nav/path_searcher.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

class PathFollowerTest : public testing::SceneFixture {
protected:
    /// A 2 m tall wall whose footprint runs from `min` to `max` (x, z).
    void Wall(glm::vec2 min, glm::vec2 max) {
        GameObject& wall = GameObject::Create("Wall");
        wall.SetLayer(kObstacleLayer);
        const glm::vec2 centre = 0.5f * (min + max);
        wall.GetTransform().SetPosition({centre.x, 1.0f, centre.y});
        wall.AddComponent<BoxCollider>().SetSize({max.x - min.x, 2.0f, max.y - min.y});
    }
    /// A navigation mesh over the ground from (0, 0) to (20, 20), built now.
    void Surface() {
        NavMeshSettings settings;
        settings.Obstacles = Layers::GetMask({"Obstacle"});
        settings.AgentRadius = 0.5f;
        settings.GroundMax = {20.0f, 20.0f};
        NavMeshSurface& surface = GameObject::Create("Navigation").AddComponent<NavMeshSurface>();
        surface.SetSettings(settings);
        surface.Build();
    }
    /// A floating enemy tank at `position` with a searcher, a drive and a follower (`follower` overrides). Its body
    /// is held level at its height, as the game's tanks are: a free body would tumble off the ground at the first
    /// wall it grazes.
    PathfindingMovement& Enemy(glm::vec3 position, const nlohmann::json& follower = {},
                               const nlohmann::json& drive = {}) {
        nlohmann::json followerFields = {{"_localAvoidanceMask", {"Enemy"}}, {"_checkLocalAvoidanceRadius", 3.0}};
        if (follower.is_object()) followerFields.merge_patch(follower);
        nlohmann::json driveFields = {
            {"_maxSpeed", 4.0}, {"_acceleration", 8.0}, {"_deceleration", 8.0}, {"_rotationSpeed", 360.0}};
        if (drive.is_object()) driveFields.merge_patch(drive);
        const nlohmann::json tank = {
            {"name", "Enemy"},
            {"layer", "Enemy"},
            {"position", {position.x, position.y, position.z}},
            {"components",
             {{{"type", "Rigidbody"},
               {"fields", {{"_useGravity", false}, {"_constraints", {"PositionY", "RotationX", "RotationZ"}}}}},
              {{"type", "BoxCollider"}},
              {{"type", "PathSearcher"}},
              {{"type", "TankController"}, {"fields", driveFields}},
              {{"type", "PathfindingMovement"}, {"fields", followerFields}}}}};
        GameObject& object = LoadOne(tank.dump());
        return *object.GetComponent<PathfindingMovement>();
    }
    /// Runs physics steps until `done` or `seconds` ran out; false on time out.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int step = 0; step < static_cast<int>(seconds / Clock::kFixedStepSeconds); ++step) {
            if (done()) return true;
            RunSteps(1);
        }
        return done();
    }
    /// Records every path a searcher hands out, to check their claims later.
    static void Watch(PathfindingMovement& follower, std::set<Path*>& seen, int* completions = nullptr) {
        follower.GetGameObject().GetComponent<PathSearcher>()->Completed.push_back([&seen, completions](Path& path) {
            seen.insert(&path);
            if (completions) ++*completions;
        });
    }
    static glm::vec3 At(const PathfindingMovement& follower) {
        return follower.GetGameObject().GetComponent<TankController>()->GetCurrentPosition();
    }
};

TEST_F(PathFollowerTest, ATankDrivesRoundAWallToItsDestinationAndIsHeldThere) {
    // The wall stands across the straight line from start to destination, open at x > 14.
    Wall({0, 9}, {14, 11});
    Surface();
    PathfindingMovement& follower = Enemy({5, 0.5f, 4});
    RunSteps(1);
    const glm::vec3 destination{5, 0.5f, 16};
    follower.SetDestinationPoint(destination);
    // The request is pending as soon as the destination is set, before any step has run.
    EXPECT_TRUE(follower._pathPending());

    bool enteredWall = false;
    const bool arrived = RunUntil(
        [&] {
            const glm::vec3 p = At(follower);
            // The flag latches, so one sample inside the wall is enough to fail the test. At 4 m/s
            // the tank moves at most 0.08 m per step, so it cannot cross the 2 m thick wall
            // between two samples.
            enteredWall = enteredWall || (p.x < 14.0f && p.z > 9.0f && p.z < 11.0f);
            return follower._reachedDestination();
        },
        20.0f);
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(enteredWall) << "it went round, not through";
    EXPECT_LE(glm::distance(glm::vec2(At(follower).x, At(follower).z), glm::vec2(destination.x, destination.z)), 2.0f);

    // Two seconds are ample for braking: from 4 m/s at 8 m/s² the tank needs half a second.
    RunSteps(100);
    const TankController& drive = *follower.GetGameObject().GetComponent<TankController>();
    EXPECT_FLOAT_EQ(drive.CurrentSpeed(), 0.0f) << "held still once arrived";
    EXPECT_TRUE(follower._hasPath());
}

TEST_F(PathFollowerTest, IsStoppedHoldsTheTankButKeepsThePathAndTheSearchesGoing) {
    Surface();
    PathfindingMovement& follower =
        Enemy({2, 0.5f, 2}, {{"_autoRepath", {{"Kind", "EveryNSeconds"}, {"Interval", 0.2}}}});
    std::set<Path*> seen;
    int searches = 0;
    Watch(follower, seen, &searches);
    RunSteps(1);
    follower.SetDestinationPoint({2, 0.5f, 18});
    RunSteps(25);
    follower.IsStopped = true;
    RunSteps(40);  // braking from speed takes half a second
    const glm::vec3 stoppedAt = At(follower);
    const int searchesBefore = searches;
    RunSteps(50);
    EXPECT_FLOAT_EQ(follower.GetGameObject().GetComponent<TankController>()->CurrentSpeed(), 0.0f);
    EXPECT_LT(glm::distance(At(follower), stoppedAt), 0.01f);
    EXPECT_TRUE(follower._hasPath());
    EXPECT_GE(searches - searchesBefore, 4) << "one every 0.2 s while held";
}

TEST_F(PathFollowerTest, ADestinationThePathEndsShortOfIsNeverReached) {
    // The destination lies inside a wall: the path ends at the wall's edge, about 1.7 m away.
    Wall({8, 8}, {10.4f, 12});
    Surface();
    // The destination is in the middle of a wall 2.4 m wide, 1.2 m from its near face, and the
    // agent radius keeps the path another 0.5 m away. The reach distance of 1.0 is below that 1.7
    // m gap, so the end of the path cannot pass for the destination.
    PathfindingMovement& follower = Enemy({3, 0.5f, 10}, {{"_endReachedDistance", 1.0}});
    RunSteps(1);
    follower.SetDestinationPoint({9.2f, 0.5f, 10});
    ASSERT_TRUE(RunUntil([&] { return follower._reachedEndOfPath(); }, 10.0f));
    // Another second at the end of the path shows that the destination flag stays false and is not
    // merely late.
    RunSteps(50);
    EXPECT_TRUE(follower._hasPath());
    EXPECT_FALSE(follower._reachedDestination());
    EXPECT_GT(glm::distance(follower._endOfPath(), follower._destination()), 1.0f);
}

TEST_F(PathFollowerTest, WithoutAMeshTheTankStandsStillAndKeepsItsDestination) {
    // Surface is not called here, so the search has no mesh to work on.
    PathfindingMovement& follower = Enemy({3, 0.5f, 3});
    RunSteps(1);
    follower.SetDestinationPoint({3, 0.5f, 12});
    RunSteps(60);
    EXPECT_FALSE(follower._hasPath());
    EXPECT_FALSE(follower._reachedDestination());
    EXPECT_FLOAT_EQ(follower._destination().z, 12.0f);
    EXPECT_FLOAT_EQ(follower.GetGameObject().GetComponent<TankController>()->CurrentSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(At(follower).z, 3.0f);
}

TEST_F(PathFollowerTest, TheRepathPolicyDecidesHowOftenItSearches) {
    struct Case {
        std::string Name;
        nlohmann::json Policy;
        int MinSearches;
        int MaxSearches;
    };
    // Two seconds of following after the first search: a policy that never searches leaves that one alone,
    // a half-second period adds one search every 0.5 s.
    const Case cases[] = {
        {"never", {{"Kind", "Never"}}, 1, 1},
        {"every half second", {{"Kind", "EveryNSeconds"}, {"Interval", 0.5}}, 4, 5},
    };
    Surface();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& row = cases[i];
        SCOPED_TRACE(row.Name);
        // The top speed of 0.5 m/s allows at most 1 m of the 16 m route in two seconds, so arrival
        // cannot affect the count. The two rows start 8 m apart, beyond the avoidance radius of 3.
        PathfindingMovement& follower =
            Enemy({2.0f + 8.0f * i, 0.5f, 2}, {{"_autoRepath", row.Policy}}, {{"_maxSpeed", 0.5}});
        std::set<Path*> seen;
        int searches = 0;
        Watch(follower, seen, &searches);
        RunSteps(1);
        follower.SetDestinationPoint({2.0f + 8.0f * i, 0.5f, 18});
        RunSteps(100);
        EXPECT_GE(searches, row.MinSearches);
        EXPECT_LE(searches, row.MaxSearches);
        // The callback from Watch still refers to this pass's set and counter, so the follower is
        // switched off before they go out of scope.
        follower.GetGameObject().SetActive(false);
    }
}

TEST_F(PathFollowerTest, OnlyTheHeldPathKeepsAClaimAndStoppingReleasesIt) {
    Surface();
    PathfindingMovement& follower =
        Enemy({2, 0.5f, 2}, {{"_autoRepath", {{"Kind", "EveryNSeconds"}, {"Interval", 0.1}}}});
    std::set<Path*> seen;
    Watch(follower, seen);
    RunSteps(1);
    follower.SetDestinationPoint({18, 0.5f, 18});
    RunSteps(60);
    ASSERT_GT(seen.size(), 1u) << "several searches came back";
    int claimed = 0;
    for (Path* path : seen) claimed += path->Claims();
    EXPECT_EQ(claimed, 1) << "the one in use";

    follower.StopTank();
    EXPECT_FALSE(follower._hasPath());
    EXPECT_FLOAT_EQ(follower._destination().x, 18.0f) << "the destination stays";
    for (Path* path : seen) EXPECT_EQ(path->Claims(), 0);
}

TEST_F(PathFollowerTest, DisablingDropsTheRequestUnderWayAndReenablingSearchesAgain) {
    Surface();
    PathfindingMovement& follower =
        Enemy({2, 0.5f, 2}, {{"_autoRepath", {{"Kind", "EveryNSeconds"}, {"Interval", 0.5}}}});
    RunSteps(1);
    follower.SetDestinationPoint({2, 0.5f, 18});
    follower.SetEnabled(false);
    EXPECT_FALSE(follower._pathPending());
    EXPECT_TRUE(follower.GetGameObject().GetComponent<PathSearcher>()->IsDone()) << "the search was cancelled";
    RunSteps(10);
    EXPECT_FALSE(follower._hasPath());

    follower.SetEnabled(true);
    EXPECT_TRUE(RunUntil([&] { return follower._hasPath(); }, 1.0f)) << "not stuck waiting for the lost answer";
}

TEST_F(PathFollowerTest, TheSideStepTurnsLeftOfTanksDrivingAtIt) {
    struct Other {
        glm::vec3 Offset;
        float HeadingYaw;  // degrees from +z, positive towards +x
    };
    struct Case {
        std::string Name;
        std::vector<Other> Others;
        // Expected is the direction returned for a wish to go straight ahead, and Searches tells
        // whether that same call also requests a new path.
        glm::vec3 Expected;
        bool Searches;
    };
    const glm::vec3 ahead{0, 0, 1};
    // Left is taken from the line towards the other tank. With the other at +z, left is -x. With
    // tanks at +x and -x the two left turns are +z and -z, which add up to zero. A yaw of 60 is 60
    // degrees off the follower's +z course, outside the 50 degree limit, and 45 is inside it.
    const Case cases[] = {
        {"nobody around", {}, ahead, false},
        {"head on: a quarter turn left of the line", {{{0, 0, 2}, 180}}, {-1, 0, 0}, true},
        {"the same way within 50 degrees is ignored", {{{0, 0, 2}, 45}}, ahead, false},
        {"crossing at 60 degrees counts", {{{0, 0, 2}, 60}}, {-1, 0, 0}, true},
        {"tanks on opposite sides cancel out", {{{2, 0, 0}, 180}, {{-2, 0, 0}, 180}}, {0, 0, 0}, true},
    };
    Surface();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& row = cases[i];
        SCOPED_TRACE(row.Name);
        // The rows are laid out on a grid with x 3 or 10 and z 3, 10 or 17, all on the mesh. Even
        // with a neighbour offset by 2 m, tanks of different rows stay at least 5 m apart, outside
        // the 3 m radius.
        const glm::vec3 origin{3.0f + 7.0f * (i % 2), 0.5f, 3.0f + 7.0f * (i / 2)};
        // Tanks that turn on the spot: no top speed, so they take any heading and stay put.
        const nlohmann::json still = {{"_maxSpeed", 0.0}, {"_rotationSpeed", 3600.0}};
        // With the policy set to never, no periodic search can be mistaken for one started by the
        // avoidance check.
        PathfindingMovement& follower = Enemy(origin, {{"_autoRepath", {{"Kind", "Never"}}}}, still);
        std::vector<GameObject*> others;
        for (const Other& other : row.Others) {
            GameObject& tank = Enemy(origin + other.Offset, {}, still).GetGameObject();
            // With its follower off, the other tank keeps the heading given here instead of being
            // steered by its own path following.
            tank.GetComponent<PathfindingMovement>()->SetEnabled(false);
            // Yaw is measured from +z, so sine goes to x and cosine to z: 60 degrees gives about
            // (0.87, 0, 0.5).
            tank.GetComponent<TankController>()->SetMovement(
                {std::sin(glm::radians(other.HeadingYaw)), 0, std::cos(glm::radians(other.HeadingYaw))}, 1.0f);
            others.push_back(&tank);
        }
        RunSteps(5);
        follower.SetDestinationPoint(origin);
        RunSteps(3);
        // The search for the destination must be over by now, otherwise the pending check below
        // could not tell it from one started by CheckLocalAvoidance.
        ASSERT_FALSE(follower._pathPending());

        const glm::vec3 step = follower.CheckLocalAvoidance(ahead);
        EXPECT_NEAR(step.x, row.Expected.x, 1e-4f);
        EXPECT_NEAR(step.z, row.Expected.z, 1e-4f);
        EXPECT_EQ(follower._pathPending(), row.Searches);
        follower.GetGameObject().SetActive(false);
        for (GameObject* other : others) other->SetActive(false);
    }
}

}  // namespace
}  // namespace tank::game

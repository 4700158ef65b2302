// The navigation mesh over a level's ground: paths around walls, no path into a sealed box, sampling
// the nearest point, refreshes that rebuild only changed tiles yet match a full build, and the debug view.
#include <gtest/gtest.h>

#include "platform/nav/movement_plane.h"
#include "platform/nav/nav_fixture.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"

namespace tank::testing {
namespace {

/// Acquires a path, fills it from `mesh`, and hands back a copy of what matters.
struct FoundPath {
    bool Error;
    std::vector<glm::vec3> Points;
};
// Runs one search on a pooled path. The claim is taken before the search and given up last, so the
// path stays out of the pool while its results are read.
FoundPath Find(const NavMesh& mesh, glm::vec3 from, glm::vec3 to) {
    Path& path = Path::Acquire();
    path.Claim();
    mesh.FindPath(from, to, path);
    // Copied before Release, because the last release puts the path back in the pool and the next
    // Acquire may hand out the same object with its points cleared.
    FoundPath found{path.Error, path.Points};
    path.Release();
    return found;
}

// Adds up the legs as measured on the movement plane, so height differences do not count. Starting
// at 1 makes an empty or one-point path come out as 0.
float Length(const std::vector<glm::vec3>& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += MovementPlane::Distance(points[i - 1], points[i]);
    return length;
}

// The wall covers x 0 to 15 of a 20 m wide ground, so the only way from z = 5 to z = 15 is the 5 m
// gap on the east side.
TEST_F(NavTest, APathGoesAroundAWallAndClearsIt) {
    Wall({0, 9.5f}, {15, 10.5f});
    // Wall puts the slab on the Obstacle layer with a footprint over the whole ground. The layer
    // mask therefore lets it in, and only its height can keep it from blocking everything.
    GameObject& floor = Wall({0, 0}, {20, 20}, "Floor").GetGameObject();  // a slab under everything: not an obstacle
    floor.GetTransform().SetPosition({10, -0.5f, 10});
    // Sizes are full extents: 1 m of height centred at y = -0.5 runs from -1 to 0, so the top lies
    // level with the ground.
    floor.GetComponent<BoxCollider>()->SetSize({20, 1, 20});
    const NavMesh& mesh = *Surface(Ground({20, 20})).Mesh();

    const FoundPath found = Find(mesh, {5, 0, 5}, {5, 0, 15});
    ASSERT_FALSE(found.Error);
    // Start, end and at least one corner between them, since the straight line crosses the wall.
    ASSERT_GE(found.Points.size(), 3u);
    EXPECT_NEAR(MovementPlane::Distance(found.Points.front(), {5, 0, 5}), 0.0f, 0.05f);
    EXPECT_NEAR(MovementPlane::Distance(found.Points.back(), {5, 0, 15}), 0.0f, 0.05f);
    // Each of the two halves covers at least 10 m in x alone, from x = 5 to the wall's end at 15,
    // so the sum must pass 20. The straight line would be only 10.
    EXPECT_GT(Length(found.Points), 2 * 10.0f) << "round the end of the wall at x = 15";
    // The floor was moved after its collider was added, so the casts below need physics to take in
    // the current transforms first.
    Physics::SyncTransforms();
    for (size_t i = 1; i < found.Points.size(); ++i) {
        RaycastHit hit;
        // Both ends are raised by 0.5 m, which keeps the cast above the floor slab, itself on the
        // Obstacle layer, but well below the top of the 2 m wall.
        EXPECT_FALSE(Physics::Linecast(found.Points[i - 1] + glm::vec3(0, 0.5f, 0),
                                       found.Points[i] + glm::vec3(0, 0.5f, 0), Layers::GetMask({"Obstacle"}), hit))
            << "leg " << i << " runs through " << hit.HitCollider->GetGameObject().Name();
    }
    EXPECT_TRUE(mesh.HasPath({5, 0, 5}, {5, 0, 15}));
}

// Four walls 1 m thick leave a closed room from 9 to 15 on both axes. Taking off the 0.5 m agent
// radius still leaves 9.5 to 14.5, so (12, 12) is on the mesh but cut off from the rest.
TEST_F(NavTest, ThereIsNoPathIntoASealedBox) {
    Wall({8, 8}, {16, 9});
    Wall({8, 15}, {16, 16});
    Wall({8, 9}, {9, 15});
    Wall({15, 9}, {16, 15});
    const NavMesh& mesh = *Surface(Ground({24, 24})).Mesh();

    const FoundPath inside = Find(mesh, {2, 0, 2}, {12, 0, 12});
    EXPECT_TRUE(inside.Error);
    EXPECT_TRUE(inside.Points.empty());
    EXPECT_FALSE(mesh.HasPath({2, 0, 2}, {12, 0, 12}));
    // A partial path only has to lead towards the target, so it exists where HasPath says no. The
    // next check shows its limit: a target 36 m beyond the 24 m ground gives none.
    EXPECT_TRUE(mesh.HasPartialPath({2, 0, 2}, {12, 0, 12})) << "a way to the outside of the box";
    EXPECT_FALSE(mesh.HasPartialPath({2, 0, 2}, {60, 0, 60})) << "nowhere near the mesh";
    EXPECT_TRUE(mesh.HasPath({11, 0, 11}, {13, 0, 13})) << "the inside is walkable, only cut off";
    // The box leaves 8 m of ground free on every side, so the outer region stays in one piece.
    EXPECT_FALSE(Find(mesh, {2, 0, 2}, {20, 0, 20}).Error);
}

// The wall spans the full depth. With the 0.5 m agent radius taken off, walkable ground ends near
// x = 8.5 on the left and begins near 11.5 on the right.
TEST_F(NavTest, SamplePositionFindsTheNearestWalkablePointWithinReach) {
    Wall({9, 0}, {11, 20});
    const NavMesh& mesh = *Surface(Ground({20, 20})).Mesh();
    struct Case {
        const char* name;
        glm::vec3 point;
        float reach;
        bool found;
        float x;  // expected x of the sampled point
    };
    // From x = 9.4 the left edge is 0.9 m away and the right one 2.1 m. A reach of 2 therefore
    // finds 8.5, while a reach of 0.5 finds nothing.
    const Case cases[] = {
        {"on the ground", {4, 0.5f, 10}, 1.0f, true, 4.0f},
        {"inside the wall, nearer its left side", {9.4f, 0, 10}, 2.0f, true, 8.5f},
        {"inside the wall, out of reach", {9.4f, 0, 10}, 0.5f, false, 0.0f},
        {"beyond the ground", {30, 0, 10}, 1.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glm::vec3 onMesh(0.0f);
        ASSERT_EQ(mesh.SamplePosition(c.point, c.reach, onMesh), c.found);
        if (c.found) {
            EXPECT_NEAR(onMesh.x, c.x, 0.25f);  // the mesh edge sits within a cell of the eroded wall
        }
    }
}

// The ground is cut into small tiles, and TilesRebuilt tells how many the latest Build or Refresh
// had to make.
TEST_F(NavTest, RefreshRebuildsOnlyTheTilesThatChangedAndMatchesAFullBuild) {
    for (int i = 0; i < 5; ++i) Wall({4.0f + 10 * i, 20}, {8.0f + 10 * i, 21});
    BoxCollider& moving = Wall({20, 30}, {30, 31}, "Moving");
    NavMeshSurface& surface = Surface(Ground({60, 60}, 24));
    const int tiles = surface.TilesRebuilt();
    // Guards the limit of 20 further down: with more than 50 tiles in all, a refresh that rebuilt
    // everything could not stay under it.
    ASSERT_GT(tiles, 50);

    surface.Refresh();
    EXPECT_EQ(surface.TilesRebuilt(), 0) << "nothing moved";

    // The wall is 10 m by 1 m, so it leaves x 20 to 30, z 30 to 31 and lands on x 35 to 45, z 39.5
    // to 40.5. The ground changes in both places: one is freed, the other blocked.
    moving.GetTransform().SetPosition({40, 1, 40});
    surface.Refresh();
    EXPECT_GT(surface.TilesRebuilt(), 0);
    EXPECT_LT(surface.TilesRebuilt(), 20);

    // A second mesh built in one go from the same settings and boxes, with no refresh behind it,
    // serves as the reference. Each box in this scene is an obstacle, so no layer filter is
    // needed.
    NavMesh full(surface.Settings());
    std::vector<BoxCollider*> boxes;
    FindObjectsOfType<BoxCollider>(boxes);
    std::vector<NavObstacle> obstacles;
    for (const BoxCollider* box : boxes)
        obstacles.push_back({box->GetTransform().Position(), box->Shape().HalfExtents, box->GetTransform().Rotation()});
    ASSERT_TRUE(full.Build(obstacles));
    // The ends lie beyond the old place, beyond the new place and in the far corner, so the paths
    // run over both rebuilt and kept tiles.
    for (const glm::vec3 end : {glm::vec3(25, 0, 35), glm::vec3(40, 0, 45), glm::vec3(55, 0, 55)}) {
        const FoundPath refreshed = Find(*surface.Mesh(), {3, 0, 3}, end);
        const FoundPath rebuilt = Find(full, {3, 0, 3}, end);
        ASSERT_FALSE(refreshed.Error);
        // Equal sizes are required before the loop, which indexes both lists. The corners are then
        // compared exactly, without a tolerance.
        ASSERT_EQ(refreshed.Points.size(), rebuilt.Points.size());
        for (size_t i = 0; i < rebuilt.Points.size(); ++i)
            EXPECT_EQ(refreshed.Points[i], rebuilt.Points[i]) << "corner " << i;
    }
}

// Tiles built once are copied when the same ground comes back: a wall moved back gives the mesh it had, while a
// wall in a new place, or another agent size, must never get a tile made for something else.
TEST_F(NavTest, TilesComeBackOnlyForExactlyTheGroundTheyWereBuiltFor) {
    BoxCollider& wall = Wall({0, 9.5f}, {15, 10.5f});
    NavMeshSurface& surface = Surface(Ground({20, 20}));
    // Asks the surface for its mesh on each call instead of holding a reference, so it reads
    // whatever the last Refresh or Build left.
    const auto corners = [&] { return Find(*surface.Mesh(), {5, 0, 5}, {5, 0, 15}).Points; };
    const auto clearOfWalls = [](const std::vector<glm::vec3>& points) {
        // The wall has usually just been moved when this runs, and the casts must meet it in its
        // new place.
        Physics::SyncTransforms();
        RaycastHit hit;
        for (size_t i = 1; i < points.size(); ++i)
            if (Physics::Linecast(points[i - 1] + glm::vec3(0, 0.5f, 0), points[i] + glm::vec3(0, 0.5f, 0),
                                  Layers::GetMask({"Obstacle"}), hit))
                return false;
        return true;
    };
    const std::vector<glm::vec3> first = corners();
    ASSERT_GE(first.size(), 3u);

    // The wall is 15 m long, so a centre at 12.5 makes it span 5 to 20 and leaves the gap at x 0
    // to 5.
    wall.GetTransform().SetPosition({12.5f, 1, 10});  // the gap moves from the east side to the west
    surface.Refresh();
    const std::vector<glm::vec3> moved = corners();
    EXPECT_NE(moved, first);
    EXPECT_TRUE(clearOfWalls(moved));

    wall.GetTransform().SetPosition({7.5f, 1, 10});
    surface.Refresh();
    EXPECT_EQ(corners(), first) << "the same ground, the same mesh";

    // Now it spans 2 to 17. A tile kept from the wall that ended at 15 would send the path through
    // the last 2 m, which the casts would catch.
    wall.GetTransform().SetPosition({9.5f, 1, 10});  // never seen: the gap is narrower on the east side
    surface.Refresh();
    EXPECT_TRUE(clearOfWalls(corners()));

    NavMeshSettings wider = surface.Settings();
    wider.AgentRadius = 1.0f;
    // The wall stands exactly where it stood for `first`, so the agent radius is the only
    // difference. Tiles looked up by obstacles alone would give the old corners again.
    wall.GetTransform().SetPosition({7.5f, 1, 10});
    surface.SetSettings(wider);
    surface.Build();
    const std::vector<glm::vec3> kept = corners();
    ASSERT_GE(kept.size(), 3u);
    EXPECT_NE(kept, first) << "a wider agent keeps further from the wall's end";
}

TEST_F(NavTest, TheDebugViewTracesPolygonsOnTheGroundAndAroundWalls) {
    Wall({9, 0}, {11, 20});
    const NavMesh& mesh = *Surface(Ground({20, 20})).Mesh();
    int lines = 0;
    bool crossesWall = false;
    mesh.DrawDebug([&](glm::vec3 from, glm::vec3 to, Color) {
        ++lines;
        EXPECT_NEAR(from.y, 0.0f, 0.2f);
        // Only the ends of each line are tested. The band stops 0.2 m short of the wall's sides at
        // 9 and 11, so it catches corners clearly inside the wall.
        for (const glm::vec3 p : {from, to})
            if (p.x > 9.2f && p.x < 10.8f) crossesWall = true;
    });
    EXPECT_GT(lines, 6);
    EXPECT_FALSE(crossesWall) << "no polygon corner inside the wall";
}

TEST_F(NavTest, WithoutGroundOrObstaclesThereIsNoMeshAndTheLogSaysWhy) {
    // Must exist before the surface is built, since the warning is logged during Build.
    LogCapture log;
    NavMeshSurface& surface = Surface(Ground({0, 0}));
    // A failed build leaves a null mesh, not an empty one, so callers have to check before using
    // it.
    EXPECT_EQ(surface.Mesh(), nullptr);
    EXPECT_EQ(log.Count("W: Navigation: navigation mesh: no ground"), 1);
}

}  // namespace
}  // namespace tank::testing

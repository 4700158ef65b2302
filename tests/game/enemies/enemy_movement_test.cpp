// Movement zones (random points and containment, the even-odd edge rules) and the two simple movers.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "game/enemies/enemy_movement_zone.h"
#include "game/enemies/enemy_way_points_movement.h"
#include "game/enemies/random_point_movement.h"
#include "game/flow/gameplay_manager.h"
#include "game/player/tank_controller.h"
#include "platform/scene/world.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

using glm::vec3;

class EnemyMovementTest : public testing::SceneFixture {
protected:
    // `fields` is the whole JSON object of the component; `extra` is pasted after the components
    // list and so has to begin with a comma. The zone stands at (10, 2, 20), its height unlike 0
    // so that a test can tell which height a point was given.
    EnemyMovementZone& Zone(const std::string& fields, const std::string& extra = "") {
        return *LoadOne(R"({"name": "Zone", "position": [10, 2, 20], "components": [{"type": "EnemyMovementZone",
            "fields": )" +
                        fields + "}]" + extra + "}")
                    .GetComponent<EnemyMovementZone>();
    }
};

TEST_F(EnemyMovementTest, RandomPointsStayInsideTheirZoneAtTheRightHeight) {
    // Centred on (10, 20), the box covers x 8 to 12 and z 17 to 23.
    EnemyMovementZone& box = Zone(R"({"_zoneType": "Box", "_boxSize": [4, 6]})");
    EnemyMovementZone& circle = Zone(R"({"_zoneType": "Circular", "_circularRadius": 3})");
    for (int i = 0; i < 200; ++i) {
        const vec3 inBox = box.GetRandomPoint();
        // The two shapes differ in height: box points come out at world 0, whatever the zone's own
        // height, while circle points take the zone's y of 2.
        EXPECT_EQ(inBox.y, 0.0f);
        EXPECT_TRUE(box.IsPointWithinArea(inBox));
        const vec3 inCircle = circle.GetRandomPoint();
        EXPECT_EQ(inCircle.y, 2.0f);
        EXPECT_TRUE(circle.IsPointWithinArea(inCircle));
    }
    EXPECT_FALSE(box.IsPointWithinArea({10, 5.5f, 20}));  // more than 5 units off world zero
    // Just inside all limits at once: 11.9 under 12, 22.9 under 23, and a height of -4.9 still
    // within 5 of world zero although the zone itself is at 2.
    EXPECT_TRUE(box.IsPointWithinArea({11.9f, -4.9f, 22.9f}));
}

TEST_F(EnemyMovementTest, PolygonZonesUseTheirCornersCurrentPositionsAndTheEvenOddRule) {
    // The corners are children placed relative to the zone, so in the world they are (5, 15), (15,
    // 15) and (10, 25) in x and z. The paths in _polygonVertices start at the zone's own name.
    EnemyMovementZone& zone = Zone(R"({"_zoneType": "Polygon", "_polygonVertices": ["Zone/A", "Zone/B", "Zone/C"]})",
                                   R"(, "children": [{"name": "A", "position": [-5, 0, -5]},
                                       {"name": "B", "position": [5, 0, -5]}, {"name": "C", "position": [0, 0, 5]}])");
    for (int i = 0; i < 100; ++i) {
        const vec3 point = zone.GetRandomPoint();
        EXPECT_EQ(point.y, 2.0f);
        EXPECT_TRUE(zone.IsPointWithinArea(point));
    }
    EXPECT_FALSE(zone.IsPointWithinArea({10, 2, 26}));
    // The tip moves from z 25 to z 30. The point at z 26 was beyond it and now lies inside, so
    // corner positions must be read on each query and not kept from loading.
    zone.GetTransform().Find("C")->SetPosition({10, 0, 30});  // moving a corner reshapes the zone
    EXPECT_TRUE(zone.IsPointWithinArea({10, 2, 26}));
}

// The rule counts how many edges a line along x crosses from the point: odd means inside. It is a
// static function, so no scene is needed.
TEST(EvenOddTest, EdgesParallelToXNeverFlipAndNoCornersIsOutside) {
    const vec3 square[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    struct Case {
        const char* name;
        vec3 point;
        bool inside;
    };
    // From the centre the line crosses one upright side, so it is inside. From (-1, 2) it crosses
    // both or neither, depending on its direction, which is even and so outside. On the lines z 0
    // and z 4 the flat edge must not count, or it would upset that balance.
    const Case cases[] = {
        {"centre", {2, 0, 2}, true},
        {"left of the square", {-1, 0, 2}, false},
        {"on the bottom edge's line, outside", {-1, 0, 0}, false},
        {"level with the top edge, outside", {6, 0, 4}, false},
        {"height ignored", {2, 50, 2}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(EnemyMovementZone::IsPointInPolygon(c.point, square), c.inside) << c.name;
    // With no edges nothing flips, so the answer stays outside.
    EXPECT_FALSE(EnemyMovementZone::IsPointInPolygon({0, 0, 0}, {}));
}

TEST_F(EnemyMovementTest, APolygonWithoutCornersFallsBackToTheZonePosition) {
    // The two answers disagree on purpose of the rule: the fallback point is the zone's position,
    // yet the area without corners contains nothing. A caller can't assume that a random point
    // passes the containment check here.
    EnemyMovementZone& zone = Zone(R"({"_zoneType": "Polygon"})");
    EXPECT_EQ(zone.GetRandomPoint(), vec3(10, 2, 20));
    EXPECT_FALSE(zone.IsPointWithinArea({10, 2, 20}));
}

TEST_F(EnemyMovementTest, AWaypointWalkerLoopsItsPointsAndNeverArrivesStandingStill) {
    // Both objects are loaded in one call because the walker's _points name children of an object
    // that comes after it in the text.
    LoadOne(R"({"name": "Walker", "components": [
        {"type": "Rigidbody", "fields": {"_useGravity": false}}, {"type": "BoxCollider"},
        {"type": "TankController", "fields": {"_maxSpeed": 5, "_acceleration": 20, "_deceleration": 20,
                                              "_rotationSpeed": 720}},
        {"type": "EnemyWayPointsMovement", "fields": {"_points": ["Points/P0", "Points/P1"]}}]},
        {"name": "Points", "children": [{"name": "P0", "position": [0, 0, 6]}, {"name": "P1", "position": [0, 0, 0]}]})");
    GameObject* walker = FindByName("Walker");
    ASSERT_NE(walker, nullptr);
    float farthest = 0.0f;
    // Starts far above any z of the route, so a walker that never nears the first point leaves it
    // at 100 and fails the second check too.
    float nearestAfter = 100.0f;
    for (int i = 0; i < 400; ++i) {
        RunSteps(1);
        const float z = walker->GetTransform().Position().z;
        farthest = std::max(farthest, z);
        // The minimum is taken only once the walker has passed z 5; otherwise the low z at the
        // start of the walk would already satisfy the return check.
        if (farthest > 5.0f) nearestAfter = std::min(nearestAfter, z);
    }
    EXPECT_GT(farthest, 5.0f);  // reached the first waypoint
    EXPECT_LT(nearestAfter, 1.5f);  // and turned back to the second
}

// At full speed the turn has a radius of about 0.86 m (2.4 m/s over 2.79 rad/s), so a waypoint
// with too small an arrival distance could be orbited for good.
TEST_F(EnemyMovementTest, ASlowTurningTankKeepsGoingRoundASquareRoute) {
    // An enemy's drive (2.4 m/s, 160 degrees/s) round four corners: it must not end up circling one of them.
    LoadOne(R"({"name": "Walker", "position": [-4, 0, -4], "components": [
        {"type": "Rigidbody", "fields": {"_useGravity": false, "_constraints": ["PositionY", "RotationX", "RotationZ"]}},
        {"type": "BoxCollider"},
        {"type": "TankController", "fields": {"_maxSpeed": 2.4, "_acceleration": 8, "_deceleration": 12,
                                              "_rotationSpeed": 160}},
        {"type": "EnemyWayPointsMovement", "fields": {"_points": ["Points/P0", "Points/P1", "Points/P2", "Points/P3"]}}]},
        {"name": "Points", "children": [{"name": "P0", "position": [-4, 0, 4]}, {"name": "P1", "position": [4, 0, 4]},
                                        {"name": "P2", "position": [4, 0, -4]}, {"name": "P3", "position": [-4, 0, -4]}]})");
    const Transform& walker = FindByName("Walker")->GetTransform();
    // Same order as P0 to P3. Only the corner at `next` counts, so cutting across the square or
    // lingering at one corner adds no visits.
    const glm::vec2 corners[] = {{-4, 4}, {4, 4}, {4, -4}, {-4, -4}};
    int next = 0, visited = 0;
    // Eight legs of 8 m make 64 m, about 27 s at 2.4 m/s. The 3000 steps, 50 s at 60 steps a
    // second, leave the rest for turning and braking, and the loop ends early at the eighth visit.
    for (int step = 0; step < 60 * 50 && visited < 8; ++step) {
        RunSteps(1);
        const glm::vec3 at = walker.Position();
        if (glm::distance(glm::vec2(at.x, at.z), corners[next]) < 1.0f) {
            ++visited;
            next = (next + 1) % 4;
        }
    }
    EXPECT_EQ(visited, 8) << "two laps within a minute of game time";
}

TEST_F(EnemyMovementTest, ARandomMoverBoxedInGivesUpItsPointForAnotherInTheRingAroundThePlayer) {
    // The tank is a bare named object with nothing to move it, so the ring's centre stays put
    // throughout the test.
    AddTemplate("Tank", R"({"name": "Tank"})");
    auto& gameplay = *LoadOne(R"({"name": "Gameplay", "components": [{"type": "GameplayManager",
        "fields": {"_characterTemplate": "Tank"}}]})")
                          .GetComponent<GameplayManager>();
    gameplay.InitializeLevel(nullptr);
    ASSERT_NE(gameplay.CharacterObject(), nullptr);
    // Walls all round: no point of the ring can be reached.
    const std::string wall = R"({"name": "Wall", "layer": "Obstacle", "components": [{"type": "BoxCollider"}], )";
    // The walls are centred 3 units from the mover along z and 3.5 along x. The ring ends 25 units
    // from the player, short of even the nearest wall at z 27, so every destination lies outside
    // the box.
    LoadOne(wall + R"("position": [0, 0, 33], "scale": [8, 2, 1]})");
    LoadOne(wall + R"("position": [0, 0, 27], "scale": [8, 2, 1]})");
    LoadOne(wall + R"("position": [3.5, 0, 30], "scale": [1, 2, 6]})");
    LoadOne(wall + R"("position": [-3.5, 0, 30], "scale": [1, 2, 6]})");
    auto& mover = *LoadOne(R"({"name": "Mover", "position": [0, 0, 30], "components": [
        {"type": "Rigidbody", "fields": {"_useGravity": false, "_constraints": ["PositionY", "RotationX", "RotationZ"]}},
        {"type": "BoxCollider"},
        {"type": "TankController", "fields": {"_maxSpeed": 3, "_acceleration": 8, "_deceleration": 12, "_rotationSpeed": 180}},
        {"type": "RandomPointMovement"}]})")
                       .GetComponent<RandomPointMovement>();
    RunFrames(1);
    std::vector<vec3> destinations{mover.CurrentDestination()};
    for (int frame = 0; frame < 10 * 60; ++frame) {
        RunFrames(1);
        // A destination is recorded when it differs from the last, so the list holds the first
        // choice plus one entry per change.
        if (mover.CurrentDestination() != destinations.back()) destinations.push_back(mover.CurrentDestination());
    }
    // Three to six entries mean two to five changes in 600 frames: the mover must give up on a
    // point it can't reach, but must not redraw at every contact with a wall.
    EXPECT_GE(destinations.size(), 3u) << "a new point every few seconds";
    EXPECT_LE(destinations.size(), 6u) << "but not before it has had time to get there";
    for (const vec3& point : destinations) {
        // Distance from the world origin stands for distance from the player, whose tank stays
        // there; height is left out.
        const float fromPlayer = glm::length(glm::vec2(point.x, point.z));
        EXPECT_GE(fromPlayer, 10.0f - 1e-3f);
        EXPECT_LE(fromPlayer, 25.0f + 1e-3f);
    }
}

// No gameplay manager is loaded, so there is no player to draw a ring around. The mover must get
// through the frame and keep its initial zero destination.
TEST_F(EnemyMovementTest, WithoutAPlayerTankTheRandomDestinationStaysWhereItWas) {
    GameObject& mover = LoadOne(R"({"name": "Wanderer", "components": [
        {"type": "Rigidbody", "fields": {"_useGravity": false}}, {"type": "BoxCollider"},
        {"type": "TankController"}, {"type": "RandomPointMovement"}]})");
    RunFrames(1);
    EXPECT_EQ(mover.GetComponent<RandomPointMovement>()->CurrentDestination(), vec3(0.0f));
}

}  // namespace
}  // namespace tank::game

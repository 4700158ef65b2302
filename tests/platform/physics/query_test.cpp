// Raycast, Linecast, SphereCast, OverlapSphere and ClosestPoint: hits, misses, layer masks, triggers,
// starting inside a collider, buffer truncation and result order.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/core/vector_rules.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_fixture.h"
#include "platform/scene/world.h"

namespace tank::testing {
namespace {

// Runs physics queries against a small fixed scene and compares colliders, points, normals and
// distances with values worked out by hand. The fixture's SetUp builds the scene before each test
// and keeps pointers to its three colliders, which serve as expected answers. The two main cast
// tests walk through rows of CastCase, while others change the scene first and then query it. A
// live collider's moved transform is seen only after SyncTransforms or a step, but layer and
// enabled changes are expected to show at once.
constexpr float kTolerance = 1e-3f;

// A wall across +z, a trigger in front of it, a tank to the side.
class QueryTest : public PhysicsTest {
protected:
    // The base SetUp has to be called by hand because this one overrides it. The wall fills x -5
    // to 5, y -1 to 1 and z 9.5 to 10.5; the zone fills z 4.5 to 5.5. The creation order wall,
    // zone, tank matters too, since the overlap test expects its results in that order.
    void SetUp() override {
        PhysicsTest::SetUp();
        _wall = &Box("Wall", {0, 0, 10}, {10, 2, 1}, kObstacle);
        _zone = &Box("Zone", {0, 0, 5}, {4, 4, 1}, 0, true);
        _tank = &Sphere("Tank", {5, 0, 0}, 1.0f, kTank);
    }
    const char* NameOf(const Collider* collider) const {
        return collider ? collider->GetGameObject().Name().c_str() : "nothing";
    }

    Collider* _wall = nullptr;
    Collider* _zone = nullptr;
    Collider* _tank = nullptr;
};

// One cast and its expected result. For a row that expects "nothing", the point, normal and
// travelled values are never compared.
struct CastCase {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    float distance;
    LayerMask mask;
    Physics::Triggers triggers;
    const char* hit;  // object name, or "nothing"
    glm::vec3 point;
    glm::vec3 normal;
    float travelled;
};

const LayerMask kAll = Physics::kAllLayers;
constexpr auto kIgnore = Physics::Triggers::Ignore;
constexpr auto kInclude = Physics::Triggers::Include;

// The slanted row shows how a distance is derived: direction (0.4, 0, 1) has length 1.077, so
// reaching z = 9.5 puts the hit at x = 0.4 * 9.5 = 3.8 after 9.5 * 1.077 units. Distances are in
// world units whatever the direction's length, hence 9.5 for direction (0, 0, 7) as well. A ray
// that starts inside a collider does not report that collider but still finds others: from z = 10
// backwards it meets the zone's far face at 5.5, after 4.5 units.
TEST_F(QueryTest, RaycastFindsTheNearestColliderTheMaskAndTriggerChoiceAllow) {
    const LayerMask tanks = Layers::GetMask({"Tank"});
    // clang-format off
    const CastCase cases[] = {
        {"wall face on", {0, 0, 0}, {0, 0, 1}, 100, kAll, kIgnore, "Wall", {0, 0, 9.5f}, {0, 0, -1}, 9.5f},
        {"trigger counted", {0, 0, 0}, {0, 0, 1}, 100, kAll, kInclude, "Zone", {0, 0, 4.5f}, {0, 0, -1}, 4.5f},
        {"too short", {0, 0, 0}, {0, 0, 1}, 9.0f, kAll, kIgnore, "nothing", {}, {}, 0},
        {"masked out", {0, 0, 0}, {0, 0, 1}, 100, tanks, kInclude, "nothing", {}, {}, 0},
        {"unnormalised direction", {0, 0, 0}, {0, 0, 7}, 100, kAll, kIgnore, "Wall", {0, 0, 9.5f}, {0, 0, -1}, 9.5f},
        {"slanted onto the wall", {0, 0, 0}, {0.4f, 0, 1}, 100, kAll, kIgnore, "Wall", {3.8f, 0, 9.5f}, {0, 0, -1},
         9.5f * 1.0770330f},
        {"starts inside the wall", {0, 0, 10}, {0, 0, 1}, 100, kAll, kIgnore, "nothing", {}, {}, 0},
        {"starts inside the wall, leaves backwards", {0, 0, 10}, {0, 0, -1}, 100, kAll, kInclude, "Zone",
         {0, 0, 5.5f}, {0, 0, 1}, 4.5f},
        {"starts inside the trigger", {0, 0, 5}, {0, 0, 1}, 100, kAll, kInclude, "Wall", {0, 0, 9.5f}, {0, 0, -1}, 4.5f},
        {"sphere", {5, 0, -5}, {0, 0, 1}, 100, kAll, kIgnore, "Tank", {5, 0, -1}, {0, 0, -1}, 4.0f},
        {"wall end face", {20, 0, 10}, {-1, 0, 0}, 100, kAll, kIgnore, "Wall", {5, 0, 10}, {1, 0, 0}, 15.0f},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, kAll, kIgnore, "nothing", {}, {}, 0},
    };
    // clang-format on
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, c.distance, c.mask, hit, c.triggers);
        EXPECT_STREQ(found ? NameOf(hit.HitCollider) : "nothing", c.hit);
        // On a miss there is no hit to compare; the name check above has already judged the row.
        if (!found) continue;
        EXPECT_NEAR(glm::length(hit.Point - c.point), 0.0f, kTolerance);
        EXPECT_NEAR(glm::length(hit.Normal - c.normal), 0.0f, kTolerance);
        EXPECT_NEAR(hit.Distance, c.travelled, kTolerance);
    }
}

// The rows build on each other, as a layer set in one stays in force for the next, so their order
// matters. No step or sync runs between a layer change and the ray, so the change must be visible
// immediately, both for a plain collider and for one with a body.
TEST_F(QueryTest, MasksSeeTheLayerAnObjectWasMovedToAfterItsColliderWentLive) {
    const LayerMask tanks = Layers::GetMask({"Tank"});
    GameObject& crate = _tank->GetGameObject();
    // Added after the collider already exists, so the last two rows test the layer of an object
    // with a body.
    crate.AddComponent<Rigidbody>().SetKinematic(true);
    // A null moved object means the row only queries the scene as it stands, and its layer is
    // ignored.
    struct Step {
        const char* name;
        GameObject* moved;
        int layer;
        glm::vec3 origin;
        const char* hit;
    };
    const Step steps[] = {
        {"the wall is not a tank", nullptr, 0, {0, 0, 0}, "nothing"},
        {"the wall made a tank", &_wall->GetGameObject(), kTank, {0, 0, 0}, "Wall"},
        {"and back", &_wall->GetGameObject(), kObstacle, {0, 0, 0}, "nothing"},
        {"a body is a tank", nullptr, 0, {5, 0, -5}, "Tank"},
        {"the body made an obstacle", &crate, kObstacle, {5, 0, -5}, "nothing"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.moved) step.moved->SetLayer(step.layer);
        RaycastHit hit;
        const bool found = Physics::Raycast(step.origin, {0, 0, 1}, 100, tanks, hit);
        EXPECT_STREQ(found ? NameOf(hit.HitCollider) : "nothing", step.hit);
    }
}

TEST_F(QueryTest, LinecastStopsAtTheEndOfTheSegment) {
    RaycastHit hit;
    // The segment ends 0.5 short of the wall. It does cross the zone at z = 4.5, so the miss also
    // shows that triggers are left out by default.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 9}, kAll, hit));
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 20}, kAll, hit));
    EXPECT_EQ(hit.HitCollider, _wall);
    // The distance is in world units, not a fraction of the 20 unit segment.
    EXPECT_NEAR(hit.Distance, 9.5f, kTolerance);
}

// With radius 0.5 the centre stops 0.5 before the face, so the distance is 9.0 while the contact
// point is at 9.5. The tank is met when the path passes within 1 + 0.5 of its centre: x = 3.6 is
// 1.4 away and touches, x = 3.4 is 1.6 away and passes, with the length cut to 8 to stay short of
// the wall. The two wall edge rows start overlapping the tank, which must not be reported.
TEST_F(QueryTest, SphereCastReportsHowFarTheSphereTravelled) {
    // clang-format off
    const CastCase cases[] = {
        {"wall face on", {0, 0, 0}, {0, 0, 1}, 100, kAll, kIgnore, "Wall", {0, 0, 9.5f}, {0, 0, -1}, 9.0f},
        {"grazes the tank", {3.6f, 0, -5}, {0, 0, 1}, 100, kAll, kIgnore, "Tank", {}, {}, 0},
        {"passes the tank", {3.4f, 0, -5}, {0, 0, 1}, 8.0f, kAll, kIgnore, "nothing", {}, {}, 0},
        {"trigger counted", {0, 0, 0}, {0, 0, 1}, 100, kAll, kInclude, "Zone", {0, 0, 4.5f}, {0, 0, -1}, 4.0f},
        {"masked out", {0, 0, 0}, {0, 0, 1}, 100, Layers::GetMask({"Tank"}), kIgnore, "nothing", {}, {}, 0},
        {"starts overlapping the wall", {0, 0, 9.2f}, {0, 0, 1}, 100, kAll, kIgnore, "nothing", {}, {}, 0},
        // Past the wall's end the sphere meets its vertical edge: 0.3 to the side, so 0.4 short of the face.
        {"rounds the wall's edge", {5.3f, 0, 0}, {0, 0, 1}, 100, kAll, kIgnore, "Wall", {5, 0, 9.5f},
         {0.6f, 0, -0.8f}, 9.1f},
        {"clears the wall's edge", {5.6f, 0, 0}, {0, 0, 1}, 100, kAll, kIgnore, "nothing", {}, {}, 0},
    };
    // clang-format on
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::SphereCast(c.origin, 0.5f, c.direction, c.distance, c.mask, hit, c.triggers);
        EXPECT_STREQ(found ? NameOf(hit.HitCollider) : "nothing", c.hit);
        // A travelled value of 0 marks a row that checks only which collider was hit, as in the
        // graze.
        if (!found || c.travelled == 0.0f) continue;
        EXPECT_NEAR(glm::length(hit.Point - c.point), 0.0f, 0.01f);
        EXPECT_NEAR(glm::length(hit.Normal - c.normal), 0.0f, 0.01f);
        EXPECT_NEAR(hit.Distance, c.travelled, 0.01f);
    }
}

// The rotation is set before the collider is added, and no sync follows; turning a live collider
// would need one before the casts.
TEST_F(QueryTest, CastsMeetCollidersTurnedWithTheirObject) {
    GameObject& turned = Place("Turned", {0, 0, -10}, kObstacle);
    turned.GetTransform().SetRotation(Vec::FromEuler({0, 45, 0}));
    turned.AddComponent<BoxCollider>().SetSize({2, 2, 2});
    // The ray at x = 0.5 meets the face between the corners (0, -10 - √2) and (√2, -10).
    const float corner = -10.0f - 1.41421356f;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 0, -20}, {0, 0, 1}, 100, kAll, hit));
    EXPECT_STREQ(NameOf(hit.HitCollider), "Turned");
    EXPECT_NEAR(hit.Point.z, corner + 0.5f, kTolerance);
    EXPECT_NEAR(glm::length(hit.Normal - glm::vec3(0.70710678f, 0, -0.70710678f)), 0.0f, kTolerance);
    ASSERT_TRUE(Physics::SphereCast({0, 0, -20}, 0.5f, {0, 0, 1}, 100, kAll, hit));
    // The corner is at z = -11.414, so the centre travels 20 - 11.414 - 0.5 = 8.086.
    EXPECT_NEAR(hit.Distance, corner + 20.0f - 0.5f, kTolerance) << "a sphere meets the corner head on";
}

// The tank's surface is 3 - 1 = 2 from the point (2, 0, 0), so radius 2.01 touches and 1.99 does
// not. The corner row is 0.8 away on both x and z, which is 1.13 in a straight line: a comparison
// of bounding boxes alone would wrongly report the wall. Unlike a ray, an overlap counts a
// collider that wholly contains the sphere.
TEST_F(QueryTest, OverlapSphereListsTouchingCollidersByMaskAndTriggerChoice) {
    struct Case {
        const char* name;
        glm::vec3 centre;
        float radius;
        LayerMask mask;
        Physics::Triggers triggers;
        std::vector<Collider*> expected;
    };
    const std::vector<Case> cases = {
        {"everything in reach", {0, 0, 0}, 20, kAll, kInclude, {_wall, _zone, _tank}},
        {"triggers left out", {0, 0, 0}, 20, kAll, kIgnore, {_wall, _tank}},
        {"masked to tanks", {0, 0, 0}, 20, Layers::GetMask({"Tank"}), kInclude, {_tank}},
        {"just touching the tank", {2, 0, 0}, 2.01f, kAll, kIgnore, {_tank}},
        {"just short of the tank", {2, 0, 0}, 1.99f, kAll, kIgnore, {}},
        {"near the wall's corner but apart", {5.8f, 0, 11.3f}, 1.0f, kAll, kIgnore, {}},
        {"inside the wall", {0, 0, 10}, 0.1f, kAll, kIgnore, {_wall}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<Collider*, 10> buffer{};
        const int count = Physics::OverlapSphere(c.centre, c.radius, c.mask, buffer, c.triggers);
        // Compares just the filled part of the buffer, and in order, so a right set in the wrong
        // order fails.
        EXPECT_EQ(std::vector<Collider*>(buffer.begin(), buffer.begin() + count), c.expected);
    }
}

TEST_F(QueryTest, OverlapSphereFillsOnlyTheBufferInCreationOrderWhereverTheCollidersAre) {
    std::vector<Collider*> crates;
    for (int i = 0; i < 15; ++i) {
        // Positions scattered so that neither distance nor placement matches creation order.
        const float angle = static_cast<float>((i * 7) % 15) * 0.4f;
        // Multiplying by 7 modulo 15 visits each of 0 to 14 once, so the crates sit at distinct
        // angles, all 3 from the query centre. Crate 1 lands at 2.8 radians, nearly opposite crate
        // 0.
        crates.push_back(&Sphere("Crate", {30 + 3 * std::cos(angle), 0, 3 * std::sin(angle)}, 0.5f, kObstacle));
    }
    std::array<Collider*, 10> buffer{};
    // All 15 crates are in reach, yet the count returned is capped at the buffer's size.
    ASSERT_EQ(Physics::OverlapSphere({30, 0, 0}, 5, kAll, buffer), 10);
    EXPECT_EQ(std::vector<Collider*>(buffer.begin(), buffer.end()),
              std::vector<Collider*>(crates.begin(), crates.begin() + 10));

    std::array<Collider*, 1> single{};
    // Even with room for one, the result must be the oldest crate and not whichever was found
    // first.
    ASSERT_EQ(Physics::OverlapSphere({30, 0, 0}, 5, kAll, single), 1);
    EXPECT_EQ(single[0], crates[0]);
}

TEST_F(QueryTest, QueriesFollowCollidersMovedByGameCodeAfterASyncOrAStep) {
    // Puts the tank between the origin and the wall, so which of the two the ray hits tells
    // whether the move has arrived.
    _tank->GetTransform().SetPosition({0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, kAll, hit));
    EXPECT_EQ(hit.HitCollider, _wall) << "not yet pushed to the world";
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, kAll, hit));
    EXPECT_EQ(hit.HitCollider, _tank);

    _tank->GetTransform().SetPosition({5, 0, 0});
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, kAll, hit));
    EXPECT_EQ(hit.HitCollider, _wall);
}

TEST_F(QueryTest, DisabledAndDestroyedCollidersAreNotFound) {
    RaycastHit hit;
    _wall->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, kAll, hit));
    _wall->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, kAll, hit));
    // The destroyed wall is queried only after a frame has run, while the enabled flag above is
    // expected to act with no frame between.
    Destroy(_wall->GetGameObject());
    RunFrames(1, 0.0f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, kAll, hit));
}

TEST_F(QueryTest, ClosestPointIsOnTheSurfaceOrThePointItselfWhenInside) {
    GameObject& turned = Place("Turned", {0, 0, -10}, kObstacle);
    // The turned box now reaches from z = -12 to -8. Had the rotation been ignored, the point at z
    // = -20 would give -10.5.
    turned.GetTransform().SetRotation(Vec::FromEuler({0, 90, 0}));
    BoxCollider& turnedBox = turned.AddComponent<BoxCollider>();
    turnedBox.SetSize({4, 2, 1});  // 4 long along its own x, which now points along world -z
    CapsuleCollider& capsule = Place("Capsule", {-10, 0, 0}, 0).AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(3.0f);  // caps centred at y = ±1

    struct Case {
        const char* name;
        const Collider* collider;
        glm::vec3 point;
        glm::vec3 expected;
    };
    // clang-format off
    const Case cases[] = {
        {"box, outside a face", _wall, {0, 0, 0}, {0, 0, 9.5f}},
        {"box, outside a corner", _wall, {8, 3, 12}, {5, 1, 10.5f}},
        {"box, inside", _wall, {1, 0.5f, 10.2f}, {1, 0.5f, 10.2f}},
        {"turned box", &turnedBox, {0, 0, -20}, {0, 0, -12}},
        {"sphere", _tank, {5, 0, 10}, {5, 0, 1}},
        {"capsule side", &capsule, {-5, 0.5f, 0}, {-9.5f, 0.5f, 0}},
        {"capsule cap", &capsule, {-10, 5, 0}, {-10, 1.5f, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(glm::length(c.collider->ClosestPoint(c.point) - c.expected), 0.0f, kTolerance);
    }
}

}  // namespace
}  // namespace tank::testing

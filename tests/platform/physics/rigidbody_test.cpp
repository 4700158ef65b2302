// Dynamic and kinematic bodies: gravity, drag, forces for one step, velocity, constraints frozen and
// released, transforms written back after a step and teleports by transform, colliders on a body.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/core/vector_rules.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_fixture.h"
#include "platform/scene/world.h"

namespace tank::testing {
namespace {

// Steps bodies through short simulations and compares their motion with simple mechanics. Crate
// and Floor build the usual scene on two different layers, so the collision matrix decides whether
// they meet. Expected values rest on a fixed step of 0.02 s, which makes 50 steps one second.
// Velocities, forces and move targets are set before Steps, and the results are read afterwards
// from the body, its transform or a query.
class RigidbodyTest : public PhysicsTest {
protected:
    /// A dynamic 1 m crate on the layer Tank.
    Rigidbody& Crate(glm::vec3 position, float mass = 1.0f) {
        BoxCollider& box = Box("Crate", position, {1, 1, 1}, kTank);
        Rigidbody& body = box.GetGameObject().AddComponent<Rigidbody>();
        body.SetMass(mass);
        return body;
    }
    // The slab is 1 thick and centred at y = -0.5, so its top is at 0 and a resting crate has its
    // centre at 0.5.
    void Floor() { Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, kObstacle); }
};

TEST_F(RigidbodyTest, ACrateFallsOntoTheFloorAndItsTransformFollows) {
    Floor();
    Rigidbody& crate = Crate({0, 3, 0});
    Steps(1);
    EXPECT_LT(crate.GetTransform().Position().y, 3.0f);
    EXPECT_LT(crate.Velocity().y, 0.0f);
    // Falling 2.5 m takes about 0.71 s, or 36 steps; the rest of the 3 s lets the crate settle.
    Steps(150);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(crate.Velocity()), 0.0f, 0.05f);
}

// The force row gives 100 * 0.02 / 2 kg = 1 m/s after ten steps; a force that stayed on would give
// 10. The drag row ends at 2 / 1.02^50, about 0.74. The gravity row relies on 50 steps being one
// second.
TEST_F(RigidbodyTest, MotionFollowsVelocityDragGravityAndOneStepForces) {
    struct Case {
        const char* name;
        bool gravity;
        float drag;
        glm::vec3 velocity;
        glm::vec3 force;  // applied once, before the first step
        int steps;
        glm::vec3 expectedVelocity;
    };
    const float dt = Clock::kFixedStepSeconds;
    const Case cases[] = {
        {"coasts without drag", false, 0.0f, {2, 0, 0}, {}, 50, {2, 0, 0}},
        {"drag keeps 1/(1 + drag dt) per step",
         false,
         1.0f,
         {2, 0, 0},
         {},
         50,
         {2.0f / std::pow(1.0f + dt, 50.0f), 0, 0}},
        {"gravity accelerates", true, 0.0f, {}, {}, 50, {0, -9.81f, 0}},
        {"a force acts for one step only", false, 0.0f, {}, {0, 0, 100}, 10, {0, 0, 100 * dt / 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& body = Crate({0, 50, 0}, 2.0f);
        body.SetUseGravity(c.gravity);
        body.SetDrag(c.drag);
        body.SetAngularDrag(0.0f);
        body.SetVelocity(c.velocity);
        body.AddForce(c.force);
        Steps(c.steps);
        EXPECT_NEAR(glm::length(body.Velocity() - c.expectedVelocity), 0.0f, 1e-3f);
        // Clears the crate away before the next row makes another at the same point.
        Destroy(body.GetGameObject());
        RunFrames(1, 0.0f);
    }
}

TEST_F(RigidbodyTest, FrozenRotationHoldsUntilReleasedThenTheBodyTumbles) {
    Floor();
    Rigidbody& crate = Crate({0, 0.5f, 0});
    crate.SetConstraints(Rigidbody::Freeze::RotationX | Rigidbody::Freeze::RotationZ);
    const glm::quat upright = crate.GetTransform().Rotation();
    for (int i = 0; i < 20; ++i) {
        // Added again before each step, since a force lasts for one step. Tipping the crate over
        // its edge takes about 9.81 * 0.5 = 4.9, so 30 would easily topple it if it were free to
        // turn.
        crate.AddTorque({0, 0, 30});
        Steps(1);
    }
    EXPECT_LT(Vec::Angle(crate.GetTransform().Rotation(), upright), 0.01f);

    crate.SetConstraints(Rigidbody::Freeze::None);
    for (int i = 0; i < 20; ++i) {
        crate.AddTorque({0, 0, 30});
        Steps(1);
    }
    // The angle is in degrees, as two directions can never be 20 radians apart.
    EXPECT_GT(Vec::Angle(crate.GetTransform().Up(), {0, 1, 0}), 20.0f);
}

TEST_F(RigidbodyTest, FrozenPositionStopsMotionAlongThatAxis) {
    Rigidbody& crate = Crate({0, 5, 0});
    // Gravity stays on, so the frozen axis has to hold against it while x still covers 1 m in 50
    // steps.
    crate.SetConstraints(Rigidbody::Freeze::PositionY);
    crate.SetVelocity({1, 0, 0});
    Steps(50);
    EXPECT_NEAR(crate.GetTransform().Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(crate.GetTransform().Position().x, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, MovingTheTransformOfADynamicBodyTeleportsItAndKeepsItsVelocity) {
    Rigidbody& crate = Crate({0, 5, 0});
    crate.SetUseGravity(false);
    crate.SetVelocity({1, 0, 0});
    Steps(5);
    crate.GetTransform().SetPosition({20, 5, 0});
    Steps(1);
    // One step at 1 m/s adds 0.02 to the new position. The 20 m jump must not be turned into
    // velocity.
    EXPECT_NEAR(crate.GetTransform().Position().x, 20.02f, 1e-4f);
    EXPECT_NEAR(crate.Velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, AKinematicBodyPushesADynamicOneButIsNotPushedBack) {
    Floor();
    Rigidbody& crate = Crate({0, 0.5f, 0});
    BoxCollider& ram = Box("Ram", {-1.5f, 0.5f, 0}, {1, 1, 1}, kTank);
    Rigidbody& ramBody = ram.GetGameObject().AddComponent<Rigidbody>();
    ramBody.SetKinematic(true);
    for (int i = 1; i <= 50; ++i) {
        // Moves 0.04 per step, or 2 m/s. The ram closes the 0.5 gap after about 13 steps and ends
        // at x = 0.5 with its front face at 1.0, so a crate pushed ahead has its centre beyond
        // 1.0.
        ramBody.MovePosition({-1.5f + 0.04f * static_cast<float>(i), 0.5f, 0});
        Steps(1);
    }
    EXPECT_FLOAT_EQ(ram.GetTransform().Position().x, -1.5f + 0.04f * 50.0f);
    EXPECT_GT(crate.GetTransform().Position().x, 1.0f) << "the crate was shoved ahead of the ram";
}

TEST_F(RigidbodyTest, ABodyUsesEverySolidColliderOnItsObjectAndLeavesThemStaticWhenRemoved) {
    GameObject& tank = Place("Tank", {0, 0, 0}, kTank);
    BoxCollider& hull = tank.AddComponent<BoxCollider>();
    hull.SetSize({2, 1, 3});
    SphereCollider& turret = tank.AddComponent<SphereCollider>();
    turret.SetCentre({0, 1, 0});
    turret.SetRadius(0.5f);
    Rigidbody& body = tank.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 5});
    Steps(50);
    ASSERT_NEAR(tank.GetTransform().Position().z, 5.0f, 1e-3f);

    RaycastHit hit;
    // At y = 1 the ray passes above the hull, whose top is at 0.5, so it can only meet the turret:
    // centre z = 5 less radius 0.5 gives 4.5.
    ASSERT_TRUE(Physics::Raycast({0, 1, -10}, {0, 0, 1}, 100, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.HitCollider, &turret);
    EXPECT_NEAR(hit.Point.z, 4.5f, 1e-3f);
    EXPECT_EQ(turret.AttachedRigidbody(), &body);

    Destroy(body);
    // The frame completes the removal, and the body reference must not be used after it. Ten more
    // steps at the old speed would have carried the tank another 1 m.
    RunFrames(1, 0.0f);
    Steps(10);
    EXPECT_NEAR(tank.GetTransform().Position().z, 5.0f, 1e-3f) << "no body, no motion";
    EXPECT_EQ(turret.AttachedRigidbody(), nullptr);
    // At y = 0 the ray runs below the turret, which starts at 0.5, and so tests the hull on its
    // own.
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 100, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.HitCollider, &hull);
}

// A body with one solid collider takes that collider's shape, placed at its centre: the object must stay where the
// game and the physics put it, never shifted by the centre, whether the shape is one collider's or several's.
TEST_F(RigidbodyTest, AnOffCentreColliderMovesItsObjectAsTheObjectsOwnShape) {
    GameObject& tank = Place("Tank", {3, 0, 2}, kTank);
    tank.GetTransform().SetEulerAngles({0, 30, 0});
    BoxCollider& hull = tank.AddComponent<BoxCollider>();
    hull.SetSize({1.4f, 0.8f, 1.8f});
    hull.SetCentre({0, 0.4f, 0});
    SphereCollider& sensor = tank.AddComponent<SphereCollider>();
    sensor.SetCentre({0, 1.5f, 0});
    sensor.SetRadius(0.3f);
    // As a trigger the sensor is not solid, which leaves the hull as the body's one solid
    // collider.
    sensor.SetTrigger(true);
    Rigidbody& body = tank.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetConstraints(Rigidbody::Freeze::PositionY | Rigidbody::Freeze::RotationX | Rigidbody::Freeze::RotationZ);
    body.SetVelocity({0, 0, 2});
    Steps(50);
    const glm::vec3 at = tank.GetTransform().Position();
    EXPECT_NEAR(at.x, 3.0f, 1e-5f);
    EXPECT_NEAR(at.y, 0.0f, 1e-5f);
    EXPECT_NEAR(at.z, 4.0f, 1e-3f);
    // Compared exactly, not within a tolerance: body and transform must report the same position.
    EXPECT_EQ(body.Position(), at);
    EXPECT_NEAR(glm::length(body.Rotation() - tank.GetTransform().Rotation()), 0.0f, 1e-6f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 5, 4}, {0, -1, 0}, 10, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.HitCollider, &hull);
    // The hull reaches 0.4 + 0.4 = 0.8. A dropped offset would give 0.4 and a doubled one 1.2.
    EXPECT_NEAR(hit.Point.y, 0.8f, 1e-4f) << "the hull's top, once offset";
    std::array<Collider*, 4> found{};
    // The small sphere spans y 1.4 to 1.6, well above the hull, so a count of 1 means the sensor
    // alone.
    ASSERT_EQ(Physics::OverlapSphere({3, 1.5f, 4}, 0.1f, Physics::kAllLayers, found, Physics::Triggers::Include), 1);
    EXPECT_EQ(found[0], &sensor) << "a trigger riding on the body follows it";

    // A second solid collider: the body takes both, and the object goes on from where it was.
    SphereCollider& turret = tank.AddComponent<SphereCollider>();
    turret.SetCentre({0, 1, 0});
    turret.SetRadius(0.4f);
    Steps(50);
    EXPECT_NEAR(tank.GetTransform().Position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(tank.GetTransform().Position().z, 6.0f, 1e-3f);
    EXPECT_NEAR(body.Velocity().z, 2.0f, 1e-4f);

    // Kinematic and moved to targets: the object lands on them.
    Destroy(turret);
    // Lets the turret go, so the body is back to a single solid collider before it is moved. A
    // turret left behind would stop the last ray at 1.4 instead of 0.8.
    RunFrames(1, 0.0f);
    body.SetKinematic(true);
    body.MovePosition({10, 0, 10});
    body.MoveRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Steps(1);
    EXPECT_NEAR(glm::distance(tank.GetTransform().Position(), glm::vec3(10, 0, 10)), 0.0f, 1e-5f);
    ASSERT_TRUE(Physics::Raycast({10, 5, 10}, {0, -1, 0}, 10, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.Point.y, 0.8f, 1e-4f);
}

TEST_F(RigidbodyTest, LayersTheMatrixSeparatesPassThroughEachOther) {
    Floor();
    CollisionMatrix::SetCollides(kTank, kObstacle, false);
    Rigidbody& crate = Crate({0, 2, 0});
    // In 1.2 s a free fall covers about 7 m, so the crate ends far below -2 unless the floor holds
    // it.
    Steps(60);
    EXPECT_LT(crate.GetTransform().Position().y, -2.0f);
}

TEST_F(RigidbodyTest, ABodyMovedOntoALayerTheMatrixSeparatesFallsThroughFromThen) {
    Floor();
    CollisionMatrix::SetCollides(kTank, kObstacle, false);
    Rigidbody& crate = Crate({0, 2, 0});
    // Both objects are now on the obstacle layer, which still collides with itself, so the floor
    // holds the crate.
    crate.GetGameObject().SetLayer(kObstacle);
    Steps(60);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.05f);
    // The crate is at rest on the floor by now, so the layer change has to end a contact that
    // already exists and set the body falling.
    crate.GetGameObject().SetLayer(kTank);
    Steps(60);
    EXPECT_LT(crate.GetTransform().Position().y, -2.0f);
}

}  // namespace
}  // namespace tank::testing

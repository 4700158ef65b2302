// The tank drive: rate-limited steering with a dead zone, braking before sharp turns, the speed limit
// from the input factor, coasting, the hull following the heading, recoil, avoidance and the fall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/flow/time_manager.h"
#include "game/player/tank_controller.h"
#include "platform/core/vector_rules.h"
#include "platform/physics/rigidbody.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

constexpr float kStep = Clock::kFixedStepSeconds;
constexpr float kMaxSpeed = 6.0f;
constexpr float kAcceleration = 12.0f;
constexpr float kDeceleration = 7.0f;
constexpr float kRotationSpeed = 180.0f;
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

/// Unit direction `yaw` degrees from +z (positive towards +x).
glm::vec3 AtYaw(float yaw) { return Vec::FromEuler({0.0f, yaw, 0.0f}) * kForward; }

class TankControllerTest : public testing::SceneFixture {
protected:
    /// A floating tank (no gravity unless `bodyFields` says so); `driveFields` override the tuning.
    TankController& MakeTank(const nlohmann::json& driveFields = {}, const nlohmann::json& bodyFields = {},
                             const std::string& extraComponents = "") {
        nlohmann::json drive = {{"_maxSpeed", kMaxSpeed},
                                {"_acceleration", kAcceleration},
                                {"_deceleration", kDeceleration},
                                {"_rotationSpeed", kRotationSpeed},
                                {"_forceAfterSpeedCurve", {{0, 1}, {1, 1}}}};
        if (driveFields.is_object()) drive.merge_patch(driveFields);
        nlohmann::json body = {{"_useGravity", false}};
        if (bodyFields.is_object()) body.merge_patch(bodyFields);
        // Each tank gets a lane of its own so that tanks made in one test never touch.
        const std::string position = "[" + std::to_string(10 * tanksMade++) + ", 0, 0]";
        GameObject& tank = LoadOne(R"({"name": "Tank", "position": )" + position +
                                   R"(, "components": [{"type": "Rigidbody", "fields": )" + body.dump() +
                                   R"(}, {"type": "BoxCollider"}, )" + extraComponents +
                                   R"({"type": "TankController", "fields": )" + drive.dump() + "}]}");
        rigidbody = tank.GetComponent<Rigidbody>();
        // Physics steps reach a component from the frame after its Start: let that frame pass.
        RunSteps(1);
        return *tank.GetComponent<TankController>();
    }
    /// Drives straight ahead until the speed has reached `factor` × top speed.
    void DriveAhead(TankController& drive, float factor = 1.0f) {
        drive.SetMovement(kForward, factor);
        RunSteps(static_cast<int>(std::ceil(factor * kMaxSpeed / (kAcceleration * kStep))) + 1);
    }
    static float HeadingYaw(const TankController& drive) { return Vec::SignedYaw(kForward, drive.CurrentDirection()); }

    Rigidbody* rigidbody = nullptr;
    int tanksMade = 0;
};

struct TurnCase {
    const char* Name;
    float Error;  // degrees from the heading to the request
    float RateFraction;  // expected turn rate as a fraction of _rotationSpeed, signed
};

TEST_F(TankControllerTest, TheHeadingTurnsAtARateThatGrowsWithTheErrorAndIgnoresSmallErrors) {
    const TurnCase cases[] = {
        {"inside the dead zone", 4.0f, 0.0f}, {"just past the dead zone", 6.0f, 0.2f + 6.0f / 40.0f * 0.8f},
        {"twenty degrees", 20.0f, 0.6f},      {"twenty degrees the other way", -20.0f, -0.6f},
        {"forty degrees", 40.0f, 1.0f},       {"at right angles", 90.0f, 1.0f},
        {"almost behind", -170.0f, -1.0f},
    };
    for (const TurnCase& row : cases) {
        SCOPED_TRACE(row.Name);
        TankController& drive = MakeTank();
        drive.SetMovement(AtYaw(row.Error), 1.0f);
        RunSteps(1);
        EXPECT_NEAR(HeadingYaw(drive), row.RateFraction * kRotationSpeed * kStep, 1e-3f);
        EXPECT_NEAR(glm::length(drive.CurrentDirection()), 1.0f, 1e-5f);
    }
}

TEST_F(TankControllerTest, ARequestInsideTheDeadZoneNeverTurnsTheTank) {
    TankController& drive = MakeTank();
    drive.SetMovement(AtYaw(4.0f), 1.0f);
    RunSteps(100);
    EXPECT_FLOAT_EQ(HeadingYaw(drive), 0.0f);
    EXPECT_FLOAT_EQ(drive.CurrentSpeed(), kMaxSpeed);
    EXPECT_NEAR(rigidbody->Velocity().z, kMaxSpeed, 1e-4f);
    EXPECT_NEAR(rigidbody->Velocity().x, 0.0f, 1e-5f);
}

TEST_F(TankControllerTest, AnOverlongRequestIsNormalisedSoSnappingOntoItKeepsTheHeadingUnitLength) {
    // At 720 degrees/s a 10 degree error closes within one step's turn: the heading lands on the request.
    TankController& drive = MakeTank({{"_rotationSpeed", 720.0f}});
    drive.SetMovement(AtYaw(10.0f) * 5.0f, 1.0f);
    RunSteps(1);
    EXPECT_NEAR(HeadingYaw(drive), 10.0f, 1e-3f);
    EXPECT_NEAR(glm::length(drive.CurrentDirection()), 1.0f, 1e-6f);
}

TEST_F(TankControllerTest, ASharpTurnBrakesUntilTheHeadingIsWithinSeventyDegreesThenAccelerates) {
    TankController& drive = MakeTank();
    DriveAhead(drive);
    ASSERT_FLOAT_EQ(drive.CurrentSpeed(), kMaxSpeed);
    const glm::vec3 right{1.0f, 0.0f, 0.0f};
    drive.SetMovement(right, 1.0f);
    int braking = 0;
    int accelerating = 0;
    for (int step = 0; step < 12; ++step) {
        const float before = drive.CurrentSpeed();
        const bool sharp = Vec::Angle(drive.CurrentDirection(), right) > 70.0f;
        RunSteps(1);
        if (sharp) {
            ++braking;
            EXPECT_NEAR(drive.CurrentSpeed(), before - kDeceleration * kStep, 1e-4f) << "step " << step;
        } else {
            ++accelerating;
            EXPECT_NEAR(drive.CurrentSpeed(), std::min(before + kAcceleration * kStep, kMaxSpeed), 1e-4f)
                << "step " << step;
        }
    }
    EXPECT_EQ(braking, 6);  // 3.6 degrees per step at the full rate: 90 → 68.4 takes six steps
    EXPECT_GT(accelerating, 0);
    const glm::vec3 velocity = rigidbody->Velocity();
    EXPECT_NEAR(velocity.x, drive.CurrentSpeed() * drive.CurrentDirection().x, 1e-4f);
    EXPECT_NEAR(velocity.z, drive.CurrentSpeed() * drive.CurrentDirection().z, 1e-4f);
}

TEST_F(TankControllerTest, TheInputFactorCapsTheSpeedAndALowerFactorClampsItAtOnce) {
    TankController& drive = MakeTank();
    DriveAhead(drive, 0.5f);
    EXPECT_FLOAT_EQ(drive.CurrentSpeed(), 0.5f * kMaxSpeed);
    EXPECT_NEAR(rigidbody->Velocity().z, 0.5f * kMaxSpeed, 1e-4f);
    drive.SetMovement(kForward, 0.25f);
    RunSteps(1);
    EXPECT_FLOAT_EQ(drive.CurrentSpeed(), 0.25f * kMaxSpeed);
}

TEST_F(TankControllerTest, ReleasingTheStickCoastsDownToExactlyZeroKeepingHeadingAndHull) {
    TankController& drive = MakeTank();
    drive.SetMovement(AtYaw(30.0f), 1.0f);
    RunSteps(60);
    const glm::vec3 heading = drive.CurrentDirection();
    const glm::quat hull = drive.GetCurrentRotation();
    ASSERT_FLOAT_EQ(drive.CurrentSpeed(), kMaxSpeed);
    drive.SetMovement(glm::vec3(0.0f), 0.0f);
    float previous = drive.CurrentSpeed();
    for (int step = 0; step < 60; ++step) {
        RunSteps(1);
        EXPECT_GE(drive.CurrentSpeed(), 0.0f);
        if (previous > 0.0f) {
            EXPECT_NEAR(drive.CurrentSpeed(), std::max(previous - kDeceleration * kStep, 0.0f), 1e-4f);
        }
        previous = drive.CurrentSpeed();
    }
    EXPECT_EQ(drive.CurrentSpeed(), 0.0f);
    EXPECT_EQ(drive.CurrentDirection(), heading);
    EXPECT_LT(Vec::Angle(drive.GetCurrentRotation(), hull), 1e-3f);
    EXPECT_NEAR(glm::length(rigidbody->Velocity()), 0.0f, 1e-5f);
}

TEST_F(TankControllerTest, TheHullFollowsTheHeadingOnlyAboveACrawl) {
    // 2 m/s² gives 0.04, 0.08, then 0.12 m/s: the hull stays put for two steps.
    TankController& drive = MakeTank({{"_acceleration", 2.0f}});
    drive.SetMovement(AtYaw(30.0f), 1.0f);
    RunSteps(2);
    ASSERT_GT(HeadingYaw(drive), 0.0f);
    EXPECT_LT(Vec::Angle(drive.GetCurrentRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 1e-3f);
    RunSteps(1);
    // One step turns the hull dt × 10 of the way to the heading.
    EXPECT_NEAR(Vec::Yaw(drive.GetCurrentRotation()), HeadingYaw(drive) * kStep * 10.0f, 1e-2f);
    RunSteps(200);
    EXPECT_NEAR(Vec::Yaw(drive.GetCurrentRotation()), HeadingYaw(drive), 0.1f);
}

TEST_F(TankControllerTest, RecoilPushesAlongItsDirectionWhateverTheInputThenDrivingResumes) {
    // 0.05 s at 0.02 s steps: three steps with time left, and the one that finds it used up.
    TankController& drive = MakeTank({{"_forceAfterShootTime", 0.05f}}, {{"_useGravity", true}});
    drive.SetMovement(kForward, 1.0f);
    const glm::vec3 push{1.0f, 0.0f, 0.0f};
    drive.AddForceAfterShoot(push);
    const float fallSpeed = rigidbody->Velocity().y;  // from the settling frame
    for (int step = 1; step <= 4; ++step) {
        RunSteps(1);
        const glm::vec3 velocity = rigidbody->Velocity();
        EXPECT_NEAR(velocity.x, 10.0f, 1e-4f) << "step " << step;
        EXPECT_NEAR(velocity.z, 0.0f, 1e-4f) << "step " << step;
        EXPECT_NEAR(velocity.y, fallSpeed - 9.81f * kStep * step, 1e-3f) << "gravity alone sets the vertical speed";
    }
    EXPECT_EQ(drive.CurrentDirection(), kForward);
    RunSteps(1);
    // Driving resumes from the recoil's last speed, clamped to the limit, along the unchanged heading.
    EXPECT_FLOAT_EQ(drive.CurrentSpeed(), kMaxSpeed);
    EXPECT_NEAR(rigidbody->Velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(rigidbody->Velocity().z, kMaxSpeed, 1e-4f);
}

TEST_F(TankControllerTest, InSlowMotionEachStepCoversTheGamesShareOfTheTime) {
    TimeManager::Instance()->SlowGame(0.5f);
    RunFrames(12);
    ASSERT_FLOAT_EQ(TimeManager::Instance()->TimeScale(), 0.5f);
    TankController& drive = MakeTank();
    drive.SetMovement(AtYaw(90.0f), 1.0f);
    RunSteps(1);
    EXPECT_NEAR(HeadingYaw(drive), kRotationSpeed * kStep * 0.5f, 1e-3f);
}

TEST_F(TankControllerTest, AvoidanceLeavesAClearRequestAloneAndBendsOneAroundAnotherAgent) {
    // Full speed from the first step: the avoidance sampler is exact at speed, where a clear way gives a
    // delta along the velocity.
    const std::string agent = R"({"type": "AvoidanceController", "fields": {"_maxSpeed": 8}}, )";
    TankController& alone = MakeTank({{"_acceleration", 300.0f}}, {}, agent);
    alone.SetMovement(kForward, 1.0f);
    RunSteps(20);
    EXPECT_FLOAT_EQ(HeadingYaw(alone), 0.0f);
    EXPECT_FLOAT_EQ(alone.CurrentSpeed(), kMaxSpeed);
    EXPECT_NEAR(rigidbody->Velocity().z, kMaxSpeed, 1e-4f) << "no cap on the speed";

    // A second agent standing just ahead: the avoidance delta swings off the velocity and steers the tank.
    const glm::vec3 ahead = alone.GetCurrentPosition() + glm::vec3(0.0f, 0.0f, 3.0f);
    GameObject& blocker = LoadOne(R"({"name": "Blocker", "components": [
        {"type": "AvoidanceController", "fields": {"_maxSpeed": 8}}]})");
    blocker.GetTransform().SetPosition(ahead);
    RunSteps(10);
    EXPECT_GT(std::abs(HeadingYaw(alone)), 5.0f);
}

TEST_F(TankControllerTest, AfterTheHandOverToFreePhysicsTheDriveWritesNothing) {
    TankController& drive = MakeTank({}, {{"_constraints", {"RotationX", "RotationZ"}}});
    DriveAhead(drive);
    drive.DisableController();
    EXPECT_EQ(rigidbody->Constraints(), Rigidbody::Freeze::None);
    const glm::vec3 coasting = rigidbody->Velocity();
    drive.SetMovement({1.0f, 0.0f, 0.0f}, 1.0f);
    drive.AddForceAfterShoot({0.0f, 0.0f, -1.0f});
    RunSteps(20);
    EXPECT_NEAR(rigidbody->Velocity().x, coasting.x, 1e-4f);
    EXPECT_NEAR(rigidbody->Velocity().z, coasting.z, 1e-4f);
    // The torque tumbles the tank about the world x axis only.
    const glm::vec3 spin = rigidbody->AngularVelocity();
    EXPECT_GT(std::abs(spin.x), 0.0f);
    EXPECT_NEAR(spin.y, 0.0f, 1e-5f);
    EXPECT_NEAR(spin.z, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace tank::game

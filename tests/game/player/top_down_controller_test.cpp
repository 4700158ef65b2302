// The simpler drive: the body turns towards the wanted direction while steering and moves along its own
// forward axis; the after-fire burst follows its curve on a timer that runs at twice the step.
#include <gtest/gtest.h>

#include "game/player/top_down_controller.h"
#include "platform/core/vector_rules.h"
#include "platform/physics/rigidbody.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

class TopDownControllerTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject& tank = LoadOne(R"({"name": "Tank", "components": [
            {"type": "Rigidbody", "fields": {"_useGravity": false}}, {"type": "BoxCollider"},
            {"type": "TopDownController", "fields": {"_speed": 4, "_forceSpeed": 20, "_timeToMaxSpeed": 0.1,
                                                     "_speedCurve": [[0, 0, 1, 1], [1, 1, 1, 1]], "_baseRotationRatio": 5}}]})");
        drive = tank.GetComponent<TopDownController>();
        body = tank.GetComponent<Rigidbody>();
        // Physics steps reach a component from the frame after its Start: let that frame pass.
        RunSteps(1);
    }
    TopDownController* drive = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(TopDownControllerTest, SteeringTurnsTheBodyTowardsTheDirectionAndDrivesAlongItsForwardAxis) {
    drive->OnStartMovement();
    drive->UpdateDirection({1.0f, 0.0f, 0.0f});
    drive->UpdateInputFactor(0.5f);
    float previousYaw = 0.0f;
    for (int step = 0; step < 60; ++step) {
        RunSteps(1);
        // The velocity follows the body as this step turned it.
        const glm::vec3 forward = Vec::Forward(body->Rotation());
        EXPECT_NEAR(glm::length(body->Velocity() - forward * 2.0f), 0.0f, 1e-4f) << "step " << step;
        const float yaw = Vec::Yaw(body->Rotation());
        EXPECT_GT(yaw, previousYaw);
        EXPECT_LE(yaw, 90.0f + 1e-3f);
        previousYaw = yaw;
    }
    EXPECT_NEAR(previousYaw, 90.0f, 1.0f);
    drive->OnStopMovement();
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
}

TEST_F(TopDownControllerTest, TheAfterFireBurstFollowsItsCurveAndEndsAfterHalfItsTime) {
    drive->AddAcceleration({0.0f, 0.0f, 1.0f});
    // The timer gains two steps per step: 0.04, 0.08, then 0.12 ends the 0.1 s burst.
    for (float progress : {0.4f, 0.8f, 1.0f}) {
        RunSteps(1);
        EXPECT_NEAR(body->Velocity().z, 20.0f * progress, 1e-3f) << "at " << progress;
    }
    body->SetVelocity(glm::vec3(0.0f));
    RunSteps(1);
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f)) << "neither steering nor bursting: the velocity is left alone";
}

}  // namespace
}  // namespace tank::game

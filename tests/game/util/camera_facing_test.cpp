// Objects that turn towards the main camera.
#include <gtest/gtest.h>

#include "game/util/camera_facing.h"
#include "platform/core/vector_rules.h"
#include "platform/data/load_context.h"
#include "platform/scene/component_type.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"

#include <nlohmann/json.hpp>

namespace tank::game {
namespace {

// Sets up a tagged main camera, pitched 45 degrees and yawed 30, and checks two ways of facing it.
// One copies the camera's orientation, in full or in yaw alone, and ignores where the object
// stands. The other works from the two positions and ignores the camera's angles.
class CameraFacingTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& camera = GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 10, -10});
        camera.GetTransform().SetEulerAngles({45, 30, 0});
        camera.AddComponent<Camera>();
    }
};

TEST_F(CameraFacingTest, TheBillboardTakesTheCamerasForwardOrOnlyItsYaw) {
    GameObject& full = GameObject::Create("Full");
    full.AddComponent<RotateInCamera>();
    // No frame has run yet: the billboard has already turned by the time it is added.
    const glm::vec3 forward = full.GetTransform().Forward();
    EXPECT_NEAR(Vec::Angle(forward, Vec::FromEuler({45, 30, 0}) * glm::vec3(0, 0, 1)), 0.0f, 0.05f);

    GameObject& yawOnly = GameObject::Create("YawOnly");
    // Adding the component to an active object would turn it at once, before _onlyY could be set.
    yawOnly.SetActive(false);
    yawOnly.GetTransform().SetEulerAngles({10, 200, 5});
    RotateInCamera& billboard = yawOnly.AddComponent<RotateInCamera>();
    LoadContext context("test", nullptr);
    ASSERT_TRUE(billboard.Type()->Record().FindField("_onlyY")->Read(nlohmann::json(true),
                                                                     static_cast<Component*>(&billboard), context));
    yawOnly.SetActive(true);
    const glm::vec3 angles = yawOnly.GetTransform().EulerAngles();
    // Pitch and roll keep their own 10 and 5; only the yaw goes from 200 to the camera's 30.
    EXPECT_NEAR(angles.x, 10.0f, 0.01f);
    EXPECT_NEAR(angles.y, 30.0f, 0.01f);
    EXPECT_NEAR(angles.z, 5.0f, 0.01f);
}

TEST_F(CameraFacingTest, TurningToTheCameraFacesAwayFromItAboutTheVerticalOnly) {
    GameObject& sign = GameObject::Create("Sign");
    sign.GetTransform().SetPosition({5, 0, 0});
    sign.AddComponent<RotateToCamera>();
    RunFrames(2);
    const glm::vec3 forward = sign.GetTransform().Forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    // Sign minus camera is (5, -10, 10); dropping the height leaves (5, 0, 10), a yaw of about
    // 26.6 degrees, distinct from the camera's own 30.
    EXPECT_NEAR(Vec::Angle(forward, glm::normalize(glm::vec3(5, 0, 10))), 0.0f, 0.05f);
}

}  // namespace
}  // namespace tank::game

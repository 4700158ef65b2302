// The three-room camera: starts on the current room's position, slides along z to a new room's position
// in one second of real time at height 100, and stays on its last position for rooms beyond its table.
#include <gtest/gtest.h>

#include "game/player/my_camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

class MyCameraTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        camera = &LoadOne(R"({"name": "Camera", "components": [{"type": "MyCamera"}]})").GetTransform();
        RunFrames(1);
    }
    Transform* camera = nullptr;
};

TEST_F(MyCameraTest, TheCameraStartsOnTheFirstRoomsPositionAndStaysWhileTheRoomIsTheSame) {
    EXPECT_EQ(MyCamera::index, 0);
    EXPECT_EQ(camera->Position(), glm::vec3(0.0f, 92.0f, -27.0f));
    RunFrames(30);
    EXPECT_EQ(camera->Position(), glm::vec3(0.0f, 92.0f, -27.0f)) << "within 0.1 of the target: no slide";
    EXPECT_FALSE(camera->GetGameObject().GetComponent<MyCamera>()->IsMoving());
}

TEST_F(MyCameraTest, ARoomChangeIsCoveredInExactlyOneSecondAtHeightOneHundredAndEvenWhilePaused) {
    engine().GetClock().SetTimeScale(0.0f);  // the slide runs on real time
    MyCamera::ChangeCameraPos();
    RunFrames(30);
    EXPECT_NEAR(camera->Position().z, -27.0f + 27.5f, 1e-3f);
    EXPECT_EQ(camera->Position().y, 100.0f);
    EXPECT_EQ(camera->Position().x, 0.0f);
    RunFrames(29);
    EXPECT_LT(camera->Position().z, 28.0f);
    RunFrames(1);
    EXPECT_NEAR(camera->Position().z, 28.0f, 1e-3f);
    RunFrames(1);
    EXPECT_FALSE(camera->GetGameObject().GetComponent<MyCamera>()->IsMoving());
}

TEST_F(MyCameraTest, LongFramesEndTheSlideOnTheTargetWithoutOvershooting) {
    MyCamera::ChangeCameraPos();
    RunFrames(4, 0.3f);  // 1.2 s of slide time by the last frame
    EXPECT_NEAR(camera->Position().z, 28.0f, 1e-3f);
}

TEST_F(MyCameraTest, ChangingTheRoomDuringASlideKeepsItsStartAndItsTimer) {
    MyCamera::ChangeCameraPos();
    RunFrames(30);  // half way to 28: z = 0.5
    MyCamera::ChangeCameraPos();
    RunFrames(15);  // three quarters of the way from -27 to 83
    EXPECT_NEAR(camera->Position().z, -27.0f + 0.75f * 110.0f, 1e-2f);
    RunFrames(15);
    EXPECT_NEAR(camera->Position().z, 83.0f, 1e-3f);
}

TEST_F(MyCameraTest, RoomsBeyondTheThirdKeepTheCameraOnTheLastPosition) {
    MyCamera::index = 5;
    RunFrames(70);
    EXPECT_NEAR(camera->Position().z, 83.0f, 1e-3f);
    EXPECT_EQ(camera->GetGameObject().GetComponent<MyCamera>()->TargetPosition(), glm::vec3(0.0f, 92.0f, 83.0f));
}

}  // namespace
}  // namespace tank::game

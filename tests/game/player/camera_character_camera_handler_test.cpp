// The room-to-room camera: entry into a room's band (both edges inside), the glide of the main camera to
// the room's camera point (at once when forced), the input reset and the announcement of the new band.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "game/flow/in_game_events.h"
#include "game/level/camera_bounds.h"
#include "game/player/character_camera_handler.h"
#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

// A camera at z = -16, a room point 20 m further on and a handler are all these tests need; the
// room is filled in by hand, without building a level.
class CameraHandlerTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        const std::vector<GameObject*> roots = Load(R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 22, -16], "components": [{"type": "Camera"}]},
            {"name": "Handler", "components": [{"type": "CharacterCameraHandler"}]},
            {"name": "Room1Point", "position": [0, 22, 4]},
            {"name": "Tank", "position": [0, 0, 0]}]})");
        camera = &roots[0]->GetTransform();
        handler = roots[1]->GetComponent<CharacterCameraHandler>();
        nextRoom.CameraPoint = roots[2]->GetTransform();
        nextRoom.CameraYBounds = {10.0f, 30.0f};
        tank = roots[3];
        // Keeps every announced band in order, so tests can check both how many there were and
        // which came last.
        bands = engine().Events().Subscribe(
            InGameEvents::OnCameraPositionChanged,
            std::function<void(glm::vec2)>([this](glm::vec2 band) { published.push_back(band); }));
        // Notes how many bands were already out when the reset arrived. A count of 0 proves that
        // the reset came first.
        handler->OnInputReset.Add(this, [this] {
            ++inputResets;
            publishedBeforeReset = published.size();
        });
    }
    void TearDown() override {
        // The callback writes into this fixture, so it is disconnected before the base class takes
        // the scene down.
        bands.Reset();
        SceneFixture::TearDown();
    }

    Transform* camera = nullptr;
    CharacterCameraHandler* handler = nullptr;
    CameraBounds nextRoom;
    GameObject* tank = nullptr;
    std::vector<glm::vec2> published;
    Subscription bands;
    int inputResets = 0;
    size_t publishedBeforeReset = 0;
};

struct BandCase {
    const char* Name;
    float TankZ;
    bool Inside;
};

TEST_F(CameraHandlerTest, TheTankIsInARoomWhenItsZLiesInTheBandEdgesIncluded) {
    // 10 and 30 are exact as floats, so the edge rows really test equality; the outer rows miss
    // the band by a centimetre.
    const BandCase cases[] = {
        {"short of the band", 9.99f, false}, {"on the lower edge", 10.0f, true}, {"inside", 20.0f, true},
        {"on the upper edge", 30.0f, true},  {"past the band", 30.01f, false},
    };
    for (const BandCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // The tank stands 5 m to the side of the room's point in each row, which must not matter:
        // entry depends on z.
        tank->GetTransform().SetPosition({5.0f, 0.0f, row.TankZ});
        EXPECT_EQ(handler->IsCameraWithinPosition(nextRoom, tank), row.Inside);
    }
    EXPECT_FALSE(handler->IsCameraWithinPosition(nextRoom, nullptr)) << "no tank, no entry";
}

TEST_F(CameraHandlerTest, TheHandlerMovesTheMainCamera) { EXPECT_EQ(handler->VirtualCamera(), camera); }

TEST_F(CameraHandlerTest, AForcedRoomChangePutsTheCameraOnTheRoomsPointAtOnce) {
    handler->SetCameraPosition(nextRoom, true);
    RunFrames(1);
    // Compared exactly: the camera must end on the point itself, not merely close to it.
    EXPECT_EQ(camera->Position(), glm::vec3(0.0f, 22.0f, 4.0f));
}

TEST_F(CameraHandlerTest, ARoomChangeGlidesTheCameraToTheRoomsPointInItsMoveTime) {
    handler->SetCameraPosition(nextRoom, false);
    RunFrames(45);  // 0.75 s of 1.5
    // Just a position strictly between start and end is asked for, which leaves the easing of the
    // glide free to change.
    const float halfway = camera->Position().z;
    EXPECT_GT(halfway, -16.0f);
    EXPECT_LT(halfway, 4.0f);
    // Makes 91 frames in all, one more than the 90 of a 1.5 s glide, so rounding in the summed
    // frame times cannot leave it unfinished.
    RunFrames(46);
    EXPECT_EQ(camera->Position(), glm::vec3(0.0f, 22.0f, 4.0f));
}

// No frame runs in this test, so the reset and the announcement must both happen inside the call
// to SetCameraPosition.
TEST_F(CameraHandlerTest, ARoomChangeResetsInputThenAnnouncesTheNewBandOnce) {
    handler->SetCameraPosition(nextRoom, false);
    EXPECT_EQ(inputResets, 1);
    EXPECT_EQ(publishedBeforeReset, 0u) << "input is reset before the band is announced";
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0], glm::vec2(10.0f, 30.0f));
    EXPECT_EQ(handler->CurrentCameraBounds().CameraYBounds, glm::vec2(10.0f, 30.0f));
}

// The second change comes 0.5 s into the first glide. The 95 frames after it, about 1.58 s, cover
// a full new glide and also the time at which the first would have ended, so a first glide still
// at work would show as a camera pulled towards z = 4.
TEST_F(CameraHandlerTest, ARoomChangeDuringAGlideEndsOnTheLaterRoomsPoint) {
    handler->SetCameraPosition(nextRoom, false);
    RunFrames(30);
    CameraBounds third;
    third.CameraPoint = LoadOne(R"({"name": "Room2Point", "position": [0, 22, 24]})").GetTransform();
    third.CameraYBounds = {30.0f, 50.0f};
    handler->SetCameraPosition(third, false);
    RunFrames(95);
    EXPECT_EQ(camera->Position(), glm::vec3(0.0f, 22.0f, 24.0f));
    EXPECT_EQ(published.back(), glm::vec2(30.0f, 50.0f));
}

}  // namespace
}  // namespace tank::game

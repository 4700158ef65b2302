// A built level's rooms tell the camera the width to keep: once the camera has moved to a room, the top of its
// near wall, the widest part of the room on screen, is whole in every window shape, and fills a tall window across.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "game/level/camera_bounds.h"
#include "game/level_format/level_builder.h"
#include "game/level_format/level_parser.h"
#include "game/player/character_camera_handler.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

// Two empty rooms 28 m wide, the widest the campaign has, walls 1 m thick and 2 m high around them: only 16:9 and
// wider windows show them whole at the camera's own field.
constexpr const char* kWideLevel = R"(look meadow
width 28
start 0 -6
room -10 10
  door
room 10 30
)";

class RoomCameraFrameTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Result<level_format::Level> level = level_format::ParseLevel(kWideLevel, "wide.level");
        ASSERT_TRUE(level) << level.Message();
        Load(level_format::BuildScene(*level).dump());
        const std::vector<GameObject*> roots = Load(R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 22, -16], "rotation": [55, 0, 0],
             "components": [{"type": "Camera", "fields": {"_fieldOfView": 50, "_fitAspect": 1.4}}]},
            {"name": "Handler", "components": [{"type": "CharacterCameraHandler"}]}]})");
        camera = roots[0]->GetComponent<Camera>();
        handler = roots[1]->GetComponent<CharacterCameraHandler>();
    }
    /// Moves the camera to room `index` at once.
    void EnterRoom(int index) {
        CameraBounds room;
        GameObject* built = FindByName("Room" + std::to_string(index));
        ASSERT_NE(built, nullptr);
        room.CameraPoint = *built->GetTransform().Find("CameraPoint");
        handler->SetCameraPosition(room, true);
        RunFrames(3);
    }
    /// Where a world point lands across the view, -1 at the left edge to 1 at the right.
    float AcrossView(float aspect, glm::vec3 world) const {
        const glm::vec4 clip = camera->ProjectionMatrix(aspect) * camera->ViewMatrix() * glm::vec4(world, 1.0f);
        return clip.x / clip.w;
    }

    Camera* camera = nullptr;
    CharacterCameraHandler* handler = nullptr;
};

struct WindowShape {
    const char* Name;
    float Aspect;
    bool Filled;
};

TEST_F(RoomCameraFrameTest, EveryWindowShowsTheRoomsNearWallWholeAndATallOneFillsItsWidth) {
    const WindowShape shapes[] = {{"1280x720", 1280.0f / 720.0f, false},
                                  {"1000x600", 1000.0f / 600.0f, true},
                                  {"square", 1.0f, true},
                                  {"600x1000", 0.6f, true},
                                  {"600x1200", 0.5f, true},
                                  {"phone upright", 9.0f / 19.5f, true}};
    for (int room = 0; room < 2; ++room) {
        EnterRoom(room);
        const float nearWall = room == 0 ? -11.0f : 10.0f - 0.5f;
        for (const WindowShape& shape : shapes) {
            SCOPED_TRACE(::testing::Message() << "room " << room << ", " << shape.Name);
            const float right = AcrossView(shape.Aspect, {15.0f, 2.0f, nearWall});
            const float left = AcrossView(shape.Aspect, {-15.0f, 2.0f, nearWall});
            EXPECT_LE(right, 1.0f);
            EXPECT_GE(left, -1.0f);
            // Filled: the wall's corners sit just inside the window's sides, the margin outside them.
            if (shape.Filled) {
                EXPECT_GT(right, 0.95f);
                EXPECT_LT(left, -0.95f);
            } else {
                EXPECT_EQ(camera->FieldOfViewAt(shape.Aspect), camera->FieldOfView()) << "a wide window is left alone";
            }
        }
    }
}

}  // namespace
}  // namespace tank::game

// The escape arrow of an open door: bobs to its offset and back every two seconds, spins a full turn about
// its local z axis every ten at one steady speed, and rests again whenever it is switched off.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "game/level/room_escape_indicator_animation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

class EscapeIndicatorTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject& door = LoadOne(R"({"name": "Door", "position": [3, 0, 10], "children": [{"name": "Arrow",
            "active": false, "components": [{"type": "RoomEscapeIndicatorAnimation",
            "fields": {"_localPositionDif": 0.5}}]}]})");
        arrow = door.GetTransform().Find("Arrow");
    }
    /// Frames of 1/60 s until `seconds` have passed since the arrow was switched on.
    void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }
    /// The arrow's turn about its local z axis, degrees in (-180, 180].
    float Spin() const {
        const glm::vec3 right = arrow->LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        return glm::degrees(std::atan2(right.y, right.x));
    }

    Transform* arrow = nullptr;
};

TEST_F(EscapeIndicatorTest, TheArrowBobsToItsOffsetAndBackForever) {
    arrow->GetGameObject().SetActive(true);
    RunFor(1.0f);
    EXPECT_NEAR(arrow->LocalPosition().z, 0.5f, 0.02f);
    RunFor(1.0f);
    EXPECT_NEAR(arrow->LocalPosition().z, 0.0f, 0.02f);
    RunFor(1.0f);
    EXPECT_NEAR(arrow->LocalPosition().z, 0.5f, 0.02f) << "still bobbing after a whole cycle";
    EXPECT_EQ(arrow->LocalPosition().x, 0.0f);
    EXPECT_EQ(arrow->LocalPosition().y, 0.0f);
}

TEST_F(EscapeIndicatorTest, TheArrowSpinsAboutItsLocalZAxisAtOneSteadySpeed) {
    arrow->GetGameObject().SetActive(true);
    RunFor(2.5f);  // a quarter turn of the negative direction: -90 degrees
    EXPECT_NEAR(Spin(), -90.0f, 1.5f);
    RunFor(2.5f);
    EXPECT_NEAR(std::abs(Spin()), 180.0f, 1.5f);
    RunFor(7.5f);  // past the first whole turn: the spin goes on into the second
    EXPECT_NEAR(Spin(), -90.0f, 1.5f);
    const glm::vec3 up = arrow->LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(up.z, 1.0f, 1e-4f) << "the local z axis itself does not tilt";
}

TEST_F(EscapeIndicatorTest, SwitchingTheArrowOffPutsItAtRestAndOnAgainRestartsFromRest) {
    GameObject& object = arrow->GetGameObject();
    object.SetActive(true);
    RunFor(0.7f);
    object.SetActive(false);
    EXPECT_EQ(arrow->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(arrow->LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    RunFor(0.5f);
    EXPECT_EQ(arrow->LocalPosition(), glm::vec3(0.0f)) << "nothing moves it while it is off";

    object.SetActive(true);
    RunFor(0.5f);
    const float halfway = arrow->LocalPosition().z;
    RunFor(0.5f);
    EXPECT_LT(halfway, 0.5f);
    EXPECT_NEAR(arrow->LocalPosition().z, 0.5f, 0.02f) << "a fresh bob of one second from rest";
}

}  // namespace
}  // namespace tank::game

// The on-screen stick in the shipped game scene, worked with the mouse: a drag released past the threshold fires
// once, and a later click somewhere else on the screen fires once more, along the pointer, not again along the
// stick's old aim.
#include <gtest/gtest.h>

#include <vector>

#include "game/combat/projectile.h"
#include "game/flow/game_manager.h"
#include "game/flow/gameplay_manager.h"
#include "game/player/character.h"
#include "game_scene_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace tank::game {
namespace {

class StickInputTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        StartFirstLevel();
        gameplay = GameplayManager::Instance();
        ASSERT_NE(gameplay->GetCharacter(), nullptr);
    }
    void MouseAt(int64_t frame, glm::vec2 at) {
        Script.At(frame, testing::VectorEvent(InputEvent::Type::PointerMove, at));
    }
    void Button(int64_t frame, bool down) { Script.At(frame, testing::ButtonEvent(PointerButton::Left, down)); }
    /// Presses at `at`, holds a frame, lets go; then lets a frame pass.
    void Tap(glm::vec2 at) {
        const int64_t frame = NextFrame();
        MouseAt(frame, at);
        Button(frame, true);
        Button(frame + 2, false);
        RunFrames(4);
    }
    /// Removes the player's bullets outright, as the level's end does, so that none comes back to the magazine.
    static void SweepBullets() {
        std::vector<Projectile*> bullets;
        FindObjectsOfType<Projectile>(bullets);
        for (Projectile* bullet : bullets) Destroy(bullet->GetGameObject());
    }

    GameplayManager* gameplay = nullptr;
};

TEST_F(StickInputTest, ADragReleasedFiresOnceAndALaterClickElsewhereFiresOnlyItsOwnShotAlongThePointer) {
    const glm::vec2 open{640.0f, 120.0f};  // the 3D view, away from every widget
    Tap(open);
    ASSERT_TRUE(gameplay->GameInProgress()) << "the first touch starts the level";
    Character& tank = *gameplay->GetCharacter();
    const int full = tank.CurrentBulletsCapacity();

    const std::optional<glm::vec2> stick = ui::UiSystem::PointerPositionOf("Canvas/Stick");
    ASSERT_TRUE(stick);
    const int64_t frame = NextFrame();
    MouseAt(frame, *stick);
    Button(frame, true);
    for (int i = 1; i <= 10; ++i) MouseAt(frame + i, *stick + glm::vec2(-15.0f * i, -10.0f * i));
    Button(frame + 12, false);
    RunFrames(14);
    EXPECT_EQ(tank.CurrentBulletsCapacity(), full - 1) << "the release fires";
    SweepBullets();
    RunFrames(1);

    Tap(open);
    EXPECT_EQ(tank.CurrentBulletsCapacity(), full - 2) << "the click's own shot, and no second one off the stick";
    EXPECT_GT(tank.TurretVector().z, 0.9f) << "aimed up the screen, where the pointer is, not down-left";
}

}  // namespace
}  // namespace tank::game

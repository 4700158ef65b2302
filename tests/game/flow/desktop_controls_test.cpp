// Desktop controls in the shipped game scene through scripted input: the turret follows the mouse pointer and a
// click in the view fires along it, a click on a widget is the widget's, keys drive without firing, Space fires
// along the aim, a frozen game takes no keys, and a gamepad drives, aims and fires with its sticks and trigger.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

#include "game/combat/projectile.h"
#include "game/flow/game_manager.h"
#include "game/flow/gameplay_manager.h"
#include "game/player/character.h"
#include "game_scene_fixture.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace tank::game {
namespace {

// Every test begins in a level already in play, with no bullet in flight, and counts its shots as
// the drop from the capacity stored in `full`.
class DesktopControlsTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        StartFirstLevel();
        gameplay = GameplayManager::Instance();
        // A failed ASSERT in SetUp makes the test body be skipped, so the tests can use the
        // pointers without checking them again.
        ASSERT_NE(gameplay->GetCharacter(), nullptr);
        Click({640.0f, 120.0f});  // the first touch starts play
        ASSERT_TRUE(gameplay->GameInProgress());
        tank = gameplay->GetCharacter();
        full = tank->CurrentBulletsCapacity();
        ASSERT_EQ(Bullets().size(), 0u) << "the click that starts play does not fire";
    }
    // Only schedules the event for the next frame; nothing changes until the caller runs frames.
    // Key, Pad and Stick work the same way, whereas Click runs its own frames.
    void MouseAt(glm::vec2 at) { Script.At(NextFrame(), testing::VectorEvent(InputEvent::Type::PointerMove, at)); }
    void Click(glm::vec2 at) {
        // Taken once so that the move and the press share a frame and the release falls in the one
        // after. Both frames have run when Click returns, so the shot can be checked at once.
        const int64_t frame = NextFrame();
        Script.At(frame, testing::VectorEvent(InputEvent::Type::PointerMove, at));
        Script.At(frame, testing::ButtonEvent(PointerButton::Left, true));
        Script.At(frame + 1, testing::ButtonEvent(PointerButton::Left, false));
        RunFrames(2);
    }
    void Key(Key key, bool down) { Script.At(NextFrame(), testing::KeyEvent(key, down)); }
    void Pad(GamepadButton button, bool down) { Script.At(NextFrame(), testing::PadEvent(button, down)); }
    void Stick(InputEvent::Type stick, glm::vec2 at) { Script.At(NextFrame(), testing::VectorEvent(stick, at)); }
    static std::vector<Projectile*> Bullets() {
        std::vector<Projectile*> bullets;
        FindObjectsOfType<Projectile>(bullets);
        return bullets;
    }
    /// The turret's pivot at the muzzle's height.
    glm::vec3 Muzzle() const {
        return {tank->GetCenterPoint().x, tank->ProjectileSpawnPoint()->Position().y, tank->GetCenterPoint().z};
    }
    /// How far, in screen pixels, `pointer` lies off the screen line the aim `direction` draws from the turret;
    /// negative when the aim points away from it.
    float ScreenMiss(glm::vec3 direction, glm::vec2 pointer) const {
        // Projects the turret's pivot and a point one unit along the aim, then takes the cross
        // product of that unit screen direction with the offset to the pointer, which is the
        // perpendicular distance. With the pivot at (640, 360), an aim along +x and the pointer at
        // (740, 363), the offset is (100, 3) and the miss 3 pixels. A zero direction cannot be
        // measured, as it gives no line to normalise.
        const Camera& camera = *Camera::Main();
        const glm::vec2 from(camera.WorldToScreenPoint(Muzzle()));
        const glm::vec2 along = glm::normalize(glm::vec2(camera.WorldToScreenPoint(Muzzle() + direction)) - from);
        const glm::vec2 to = pointer - from;
        if (glm::dot(along, to) <= 0.0f) return -1.0f;
        return std::abs(along.x * to.y - along.y * to.x);
    }

    GameplayManager* gameplay = nullptr;
    Character* tank = nullptr;
    int full = 0;
};

TEST_F(DesktopControlsTest, TheTurretFollowsThePointerAndAClickInTheViewFiresOnceAlongIt) {
    const glm::vec2 pointers[] = {{200.0f, 200.0f}, {1100.0f, 300.0f}, {900.0f, 650.0f}, {300.0f, 600.0f}};
    for (const glm::vec2 pointer : pointers) {
        SCOPED_TRACE(::testing::Message() << pointer.x << ", " << pointer.y);
        MouseAt(pointer);
        // The aim follows the pointer at once, but the turret model needs time to turn.
        // TurretVector is the aim and CurrentTurretForward the model, which is why the second gets
        // a wider tolerance.
        RunFrames(40);
        const float miss = ScreenMiss(tank->TurretVector(), pointer);
        // Needed beside the upper limit, because the -1 for an aim pointing away would pass that
        // one.
        EXPECT_GE(miss, 0.0f);
        EXPECT_LT(miss, 1.0f);
        EXPECT_LT(ScreenMiss(tank->CurrentTurretForward(), pointer), 3.0f) << "the turret has come round";
        EXPECT_TRUE(tank->InputIndicatorShown());
    }
    EXPECT_EQ(tank->CurrentBulletsCapacity(), full) << "moving the mouse does not fire";

    // Lies across the view from the last pointer at (300, 600). Click runs just two frames, so the
    // turret is still turning when the bullet leaves and the two directions can be told apart.
    const glm::vec2 target{1000.0f, 150.0f};
    Click(target);
    EXPECT_EQ(tank->CurrentBulletsCapacity(), full - 1);
    const std::vector<Projectile*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    const float miss = ScreenMiss(bullets[0]->CurrentDirection(), target);
    EXPECT_GE(miss, 0.0f);
    EXPECT_LT(miss, 1.0f) << "fired at the click, not along the turret still coming round";
}

TEST_F(DesktopControlsTest, AClickOnAWidgetIsTheWidgetsOwn) {
    // The position is looked up from the widget's path, so the test follows the button if the
    // layout moves it.
    const std::optional<glm::vec2> shootButton = ui::UiSystem::PointerPositionOf("Canvas/ShootButton");
    ASSERT_TRUE(shootButton);
    const glm::vec3 aim = tank->TurretVector();
    Click(*shootButton);
    // Had the same click also counted as a shot into the view, two bullets would be gone.
    EXPECT_EQ(tank->CurrentBulletsCapacity(), full - 1) << "the button's shot only";
    EXPECT_EQ(tank->TurretVector(), aim) << "a pointer over a widget does not aim";
}

TEST_F(DesktopControlsTest, KeysDriveWithoutFiringAndSpaceFiresAlongTheAim) {
    // The pointer rests on the right while the tank drives left, so an aim that followed the
    // driving direction would fail the check below.
    MouseAt({1100.0f, 300.0f});
    RunFrames(2);
    const glm::vec3 aim = tank->TurretVector();
    const glm::vec3 start = tank->GetCenterPoint();
    Key(Key::A, true);
    RunFrames(30);
    Key(Key::A, false);
    RunFrames(10);
    EXPECT_LT(tank->GetCenterPoint().x, start.x - 1.0f) << "drove left";
    EXPECT_EQ(tank->CurrentBulletsCapacity(), full) << "letting go of the keys does not fire";
    // Looser than the other aim checks, about 11 degrees, because the direction to a fixed screen
    // point shifts as the tank moves.
    EXPECT_GT(glm::dot(tank->TurretVector(), aim), 0.98f) << "the turret stays with the pointer";

    Key(Key::Space, true);
    RunFrames(1);
    Key(Key::Space, false);
    RunFrames(1);
    EXPECT_EQ(tank->CurrentBulletsCapacity(), full - 1);
    const std::vector<Projectile*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_GT(glm::dot(bullets[0]->CurrentDirection(), tank->TurretVector()), 0.999f);
}

// The eye-care pause freezes the game's time: a key or a trigger pressed then would leave a shot at the muzzle.
TEST_F(DesktopControlsTest, AFrozenGameTakesNeitherKeysNorPadsAndFiringWorksAgainAfter) {
    // One frame passes with time stopped before any input arrives, so the presses fall wholly
    // inside the freeze. Frames and scripted events go on while the time scale is 0.
    engine->GetClock().SetTimeScale(0.0f);
    RunFrames(1);
    Key(Key::Space, true);
    Pad(GamepadButton::RightTrigger, true);
    RunFrames(2);
    Key(Key::Space, false);
    Pad(GamepadButton::RightTrigger, false);
    RunFrames(2);
    // Both checks are needed: no round may be spent and no projectile may be left waiting at the
    // muzzle.
    EXPECT_EQ(tank->CurrentBulletsCapacity(), full);
    EXPECT_EQ(Bullets().size(), 0u);

    engine->GetClock().SetTimeScale(1.0f);
    RunFrames(2);
    Key(Key::Space, true);
    RunFrames(1);
    Key(Key::Space, false);
    RunFrames(1);
    // Also shows that the presses made during the freeze were dropped and not saved up, since a
    // late shot would bring the count lower.
    EXPECT_EQ(tank->CurrentBulletsCapacity(), full - 1);
}

TEST_F(DesktopControlsTest, AGamepadDrivesWithTheLeftStickAimsWithTheRightAndFiresWithTheTrigger) {
    const glm::vec3 start = tank->GetCenterPoint();
    // A stick keeps its last value until another event changes it, so one event drives for all 30
    // frames and letting go takes an explicit zero.
    Stick(InputEvent::Type::Stick, {0.0f, 1.0f});
    RunFrames(30);
    Stick(InputEvent::Type::Stick, {0.0f, 0.0f});
    RunFrames(10);
    EXPECT_GT(tank->GetCenterPoint().z, start.z + 1.0f) << "drove up the room";
    EXPECT_EQ(tank->CurrentBulletsCapacity(), full) << "letting go of the stick does not fire";

    Stick(InputEvent::Type::RightStick, {1.0f, 0.0f});
    RunFrames(2);
    Stick(InputEvent::Type::RightStick, {0.0f, 0.0f});
    // These frames run with the stick centred, so the check that follows is about the aim being
    // kept, not about reaching it.
    RunFrames(20);
    EXPECT_GT(tank->TurretVector().x, 0.999f) << "aims right, and stays there when the stick is let go";

    // The shoulder button fires as well as the trigger. Each is released before the next is
    // pressed, so two separate shots are expected.
    for (const GamepadButton fire : {GamepadButton::RightTrigger, GamepadButton::RightShoulder}) {
        Pad(fire, true);
        RunFrames(1);
        Pad(fire, false);
        RunFrames(1);
    }
    EXPECT_EQ(tank->CurrentBulletsCapacity(), full - 2);
    for (const Projectile* bullet : Bullets()) EXPECT_GT(bullet->CurrentDirection().x, 0.999f);
}

}  // namespace
}  // namespace tank::game

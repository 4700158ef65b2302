// The stick-to-tank rules: drive along the stick (nothing in the frame a touch begins), aim with it,
// show the indicator past the threshold, fire once on a release past it (not with the shoot button
// only), ignore the held touch after a reset; and the gesture keys or a gamepad make on the stick.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/flow/player_input.h"
#include "game/flow/player_touch.h"
#include "game/player/tank_commands.h"
#include "platform/scene/game_object.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace tank::game {
namespace {

/// Writes down every command, in order.
class RecordingTank : public TankCommands {
public:
    // Whole floats print without decimals, so a full move to the right reads "move 1 0 0".
    // Expected strings must follow this form exactly.
    void SetMovement(glm::vec3 m) override { Log.push_back(fmt::format("move {} {} {}", m.x, m.y, m.z)); }
    void TurretLookAt(glm::vec3 f, float factor) override {
        Log.push_back(fmt::format("look {} {} {} at {}", f.x, f.y, f.z, factor));
    }
    // A forced call gets its own suffix, so an expected "indicator off" also demands that the call
    // was not forced.
    void ShowInputIndicator(bool show, bool force) override {
        Log.push_back(fmt::format("indicator {}{}", show ? "on" : "off", force ? " forced" : ""));
    }
    void Shoot(glm::vec3 d) override { Log.push_back(fmt::format("shoot {} {} {}", d.x, d.y, d.z)); }
    // The threshold the cases are built around: 0.1 and 0.15 lie below it, 0.5 and 0.9 above.
    float InputFactorToShoot() const override { return 0.2f; }

    // Tests compare the whole list, so an extra command or a changed order fails as much as a
    // missing one.
    std::vector<std::string> Log;
};

// A touch in progress that began at (10, 20) and is now at (30, 40). The two points differ so that
// a test can tell which one was used.
TouchInfo Touch(TouchPhase phase) { return {true, phase, {10.0f, 20.0f}, {30.0f, 40.0f}}; }

using Calls = std::vector<std::string>;

// One frame of input with the commands expected from each of the two handlers. The two stick
// vectors differ in the release rows: the first is already back at zero while the second still
// holds the last deflection, which decides whether a shot is fired.
struct FrameCase {
    const char* Name;
    TouchInfo Touch;
    StickReading Stick;
    bool ShootOnButton;
    Calls ExpectedMovement;
    Calls ExpectedTurret;
};

// Stick x becomes world x and stick y becomes world z. The direction is brought to unit length and
// the deflection goes along separately as the factor: (0.5, 0) drives (1, 0, 0) and aims at 0.5. A
// zero stick must give a zero direction, not the result of a division by zero.
TEST(PlayerInputTest, EachTouchPhaseSendsTheTankItsDriveAimIndicatorAndShot) {
    // clang-format off
    const FrameCase cases[] = {
        {"held at half deflection right: unit drive, half-factor aim, indicator on",
         Touch(TouchPhase::Moved), {{0.5f, 0.0f}, {0.5f, 0.0f}}, false,
         {"move 1 0 0"}, {"indicator on", "look 1 0 0 at 0.5"}},
        {"held still up, below the threshold: indicator off",
         Touch(TouchPhase::Stationary), {{0.0f, 0.1f}, {0.0f, 0.1f}}, false,
         {"move 0 0 1"}, {"indicator off", "look 0 0 1 at 0.1"}},
        {"cancelled counts as held", Touch(TouchPhase::Cancelled), {{-1.0f, 0.0f}, {-1.0f, 0.0f}}, false,
         {"move -1 0 0"}, {"indicator on", "look -1 0 0 at 1"}},
        {"a zero stick: zero direction, factor 0", Touch(TouchPhase::Moved), {}, false,
         {"move 0 0 0"}, {"indicator off", "look 0 0 0 at 0"}},
        {"the frame a touch begins: no drive; indicator only past the threshold",
         Touch(TouchPhase::Began), {{0.1f, 0.0f}, {0.1f, 0.0f}}, false,
         {}, {"look 1 0 0 at 0.1"}},
        {"begins already past the threshold", Touch(TouchPhase::Began), {{0.0f, -0.6f}, {0.0f, -0.6f}}, false,
         {}, {"indicator on", "look 0 0 -1 at 0.6"}},
        {"released past the threshold: stop, one shot along the aim, indicator off, no turn",
         Touch(TouchPhase::Ended), {{0.0f, 0.0f}, {0.5f, 0.0f}}, false,
         {"move 0 0 0"}, {"shoot 0 0 0", "indicator off"}},
        {"released at 0.15: no shot", Touch(TouchPhase::Ended), {{0.0f, 0.0f}, {0.15f, 0.0f}}, false,
         {"move 0 0 0"}, {"indicator off"}},
        {"released past the threshold with the shoot button only: no shot",
         Touch(TouchPhase::Ended), {{0.0f, 0.0f}, {0.9f, 0.0f}}, true,
         {"move 0 0 0"}, {"indicator off"}},
        {"no touch: nothing", TouchInfo{}, {{1.0f, 0.0f}, {1.0f, 0.0f}}, false, {}, {}},
    };
    // clang-format on
    for (const FrameCase& row : cases) {
        SCOPED_TRACE(row.Name);
        PlayerInput input;
        input.SetShootOnButton(row.ShootOnButton);
        // Drive and turret get a recorder each, so a command sent by the wrong handler shows up.
        RecordingTank movement;
        input.HandlePlayerInput3(row.Touch, row.Stick, &movement);
        EXPECT_EQ(movement.Log, row.ExpectedMovement);
        RecordingTank turret;
        input.HandleTurretTarget(row.Touch, row.Stick, &turret);
        EXPECT_EQ(turret.Log, row.ExpectedTurret);
    }
}

TEST(PlayerInputTest, AfterAResetTheHeldTouchIsIgnoredUntilANewTouchBegins) {
    PlayerInput input;
    RecordingTank tank;
    // A null stick is allowed: the tank is still told to hide the indicator and stop.
    input.ResetInput(&tank, nullptr);
    EXPECT_EQ(tank.Log, (Calls{"indicator off", "move 0 0 0"}));

    // Drops the commands of the reset itself, so the log then shows only what the held touch
    // causes.
    tank.Log.clear();
    const StickReading held{{1.0f, 0.0f}, {1.0f, 0.0f}};
    // Ended is included because letting go of a fully deflected stick would otherwise fire a shot
    // straight after the reset.
    for (TouchPhase phase : {TouchPhase::Moved, TouchPhase::Ended}) {
        EXPECT_FALSE(input.NoticeNewTouch(Touch(phase)));
        input.HandlePlayerInput3(Touch(phase), held, &tank);
        input.HandleTurretTarget(Touch(phase), held, &tank);
    }
    EXPECT_TRUE(tank.Log.empty());
    EXPECT_TRUE(input.InputReset());

    // NoticeNewTouch clears the reset state, so it has to see the new touch before the handlers
    // do. With Began they respond again in the same frame.
    EXPECT_TRUE(input.NoticeNewTouch(Touch(TouchPhase::Began)));
    EXPECT_FALSE(input.InputReset());
    input.HandleTurretTarget(Touch(TouchPhase::Began), held, &tank);
    EXPECT_EQ(tank.Log, (Calls{"indicator on", "look 1 0 0 at 1"}));
}

TEST(PlayerInputTest, TheShootButtonFiresAlongTheAimWhateverTheLevelSays) {
    // The level setting only stops the shot on release. OnShootButton is static and takes just the
    // tank, so both settings must give the same single shot.
    for (bool shootOnButton : {false, true}) {
        PlayerInput input;
        input.SetShootOnButton(shootOnButton);
        RecordingTank tank;
        PlayerInput::OnShootButton(&tank);
        EXPECT_EQ(tank.Log, (Calls{"shoot 0 0 0"}));
    }
}

TEST(PlayerInputTest, TheTouchPositionIsWhereItBeganInItsFirstFrameAndWhereItIsAfter) {
    EXPECT_EQ(PlayerInput::GetTouchPosition(Touch(TouchPhase::Began)), glm::vec2(10.0f, 20.0f));
    EXPECT_EQ(PlayerInput::GetTouchPosition(Touch(TouchPhase::Moved)), glm::vec2(30.0f, 40.0f));
    EXPECT_EQ(PlayerInput::GetTouchPosition(Touch(TouchPhase::Ended)), glm::vec2(30.0f, 40.0f));
}

// One step of a gesture. The frames form a sequence in which each result depends on the ones
// before, so their order matters.
struct GestureFrame {
    bool DetectorTouch;  // the touch detector reports a moving touch
    bool StickHeld;  // keys or a gamepad deflect the stick
    bool ExpectedInProgress;
    TouchPhase ExpectedPhase;
};

TEST(PlayerTouchTest, KeysOnTheStickMakeAGestureThatBeginsMovesAndEndsAndAFingerTakesPrecedence) {
    const GestureFrame frames[] = {
        {false, false, false, TouchPhase::Ended},  // idle
        {false, true, true, TouchPhase::Began},  // key pressed
        {false, true, true, TouchPhase::Moved},  // key held
        {false, false, true, TouchPhase::Ended},  // key let go: the release frame
        {false, false, false, TouchPhase::Ended},  // idle again
        {false, true, true, TouchPhase::Began},  // key pressed again
        {true, true, true, TouchPhase::Moved},  // a finger takes over
        {false, false, false, TouchPhase::Ended},  // no second release left for the keys' gesture
    };
    // A single object lives through all the frames, since it has to remember whether the keys were
    // holding the stick in the frame before. That is how it tells Began from Moved and gives one
    // release frame after the keys are let go.
    PlayerTouch touch;
    int index = 0;
    for (const GestureFrame& frame : frames) {
        SCOPED_TRACE(index++);
        const TouchInfo read =
            touch.Next(frame.DetectorTouch ? Touch(TouchPhase::Moved) : TouchInfo{}, frame.StickHeld);
        EXPECT_EQ(read.InProgress, frame.ExpectedInProgress);
        // The phase means nothing without a gesture, so the Ended in the idle rows is never
        // compared.
        if (read.InProgress) {
            EXPECT_EQ(read.Phase, frame.ExpectedPhase);
        }
    }
}

// The joystick is a scene component that needs frames to run, so unlike the tests above this one
// needs an engine.
class PlayerInputStickTest : public testing::EngineTest {};

TEST_F(PlayerInputStickTest, AResetLetsGoOfTheStickAndPutsItsDirectionBackToZero) {
    GameObject& pad = GameObject::Create("Stick");
    ui::RectTransform& rect = pad.AddComponent<ui::RectTransform>();
    // With a width of 200, a press 100 to the right of the centre lands on the edge of the pad.
    rect.SetSizeDelta({200.0f, 200.0f});
    ui::Joystick& joystick = pad.AddComponent<ui::Joystick>();
    // Lets the new components start before the press reaches them.
    RunFrames(1);
    joystick.OnPointerDown({7, rect.Rect().Center() + glm::vec2(100.0f, 0.0f), {}, {}});
    // Without a drag under way the checks after the reset would prove nothing.
    ASSERT_TRUE(joystick.IsDragged());

    PlayerInput input;
    RecordingTank tank;
    input.ResetInput(&tank, &joystick);
    RunFrames(1);
    EXPECT_FALSE(joystick.IsDragged());
    EXPECT_EQ(joystick.Direction(), glm::vec2(0.0f));
    // The reset must leave the stick usable for the next touch, not merely let go of it.
    EXPECT_TRUE(joystick.Enabled());
}

}  // namespace
}  // namespace tank::game

#pragma once
// One on-screen stick drives the player's tank and aims its turret: while a touch holds the stick the
// tank drives along it and the turret turns with it; lifting the touch with the stick pushed at least the
// tank's InputFactorToShoot fires once along the aim (unless the level fires from a shoot button only).
// After ResetInput (room change, level end, death) the held touch is ignored until a new one begins.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/input/input_event.h"

namespace tank::ui {
class Joystick;
}

namespace tank::game {

class TankCommands;

/// The touch as the handlers see it this frame.
struct TouchInfo {
    /// A touch shows this frame, in any phase (its ending frame included).
    bool InProgress = false;
    TouchPhase Phase = TouchPhase::Ended;
    /// Pixels, top left.
    glm::vec2 StartPosition{0.0f};
    glm::vec2 Position{0.0f};
    /// Keys or a gamepad hold the stick: the tank drives, but the turret and firing are left to the aim devices.
    bool DrivesOnly = false;
};

/// The stick this frame: x right, y up, each 0..1 long.
struct StickReading {
    glm::vec2 Direction{0.0f};
    /// The last direction before release.
    glm::vec2 LastDirection{0.0f};

    /// Reads `joystick`; zero for both without one.
    static StickReading Read(ui::Joystick* joystick);
};

class PlayerInput {
public:
    /// (x, 0, y) normalised, or zero when the stick vector is 1e-5 long or shorter.
    static glm::vec3 FlatDirection(glm::vec2 stick);

    /// Releasing the stick does not fire; only OnShootButton does.
    bool ShootOnButton() const { return _shootOnButton; }
    void SetShootOnButton(bool shootOnButton) { _shootOnButton = shootOnButton; }
    /// Input is ignored until a new touch begins.
    bool InputReset() const { return _inputReset; }

    /// Input resumes when a touch has just begun; true when it has.
    bool NoticeNewTouch(const TouchInfo& touch);
    /// Input resumes now (a shot from the aim devices counts as a new touch).
    void ResumeInput() { _inputReset = false; }
    /// Drives the tank along the stick (unit direction or zero), nothing in the frame a touch begins.
    void HandlePlayerInput3(const TouchInfo& touch, StickReading stick, TankCommands* tank) const;
    /// Turns the turret with the stick and shows the aim indicator; fires on release past the threshold.
    void HandleTurretTarget(const TouchInfo& touch, StickReading stick, TankCommands* tank) const;
    /// Stops the tank, hides the indicator, lets go of the stick and ignores the held touch.
    void ResetInput(TankCommands* tank, ui::Joystick* joystick);
    /// Fires along the current aim whatever ShootOnButton says.
    static void OnShootButton(TankCommands* tank);
    /// Where the touch began in its first frame, else where it is, pixels.
    static glm::vec2 GetTouchPosition(const TouchInfo& touch);

private:
    bool _inputReset = false;
    bool _shootOnButton = false;
};

}  // namespace tank::game

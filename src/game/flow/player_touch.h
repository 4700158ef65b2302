#pragma once
// The touch the input handlers read each frame. It is the touch detector's gesture (finger or mouse)
// when there is one; otherwise keys or a gamepad holding the stick make a gesture of their own: it
// begins in the frame the stick is first deflected, moves while it stays deflected and ends in the frame
// it goes back to zero, so that letting go of the keys fires as lifting a finger does.
#include "game/flow/player_input.h"

namespace tank::ui {
class Joystick;
class TouchDetector;
}  // namespace tank::ui

namespace tank::game {

class PlayerTouch {
public:
    /// This frame's touch; call once a frame. Either argument may be missing.
    TouchInfo Read(ui::TouchDetector* detector, ui::Joystick* joystick);
    /// The same from plain readings: the detector's touch and whether keys or a gamepad deflect the stick now.
    TouchInfo Next(const TouchInfo& detectorTouch, bool stickHeld);

private:
    bool _stickWasHeld = false;
};

}  // namespace tank::game

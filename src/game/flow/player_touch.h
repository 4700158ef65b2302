#pragma once
// The touch the input handlers read each frame. It is the touch detector's gesture (finger or mouse)
// when there is one; otherwise keys or a gamepad holding the stick make a gesture of their own: it
// begins in the frame the stick is first deflected, moves while it stays deflected and ends in the frame
// it goes back to zero. That gesture only drives: with keys and a gamepad, aiming and firing are the aim
// devices' (the mouse pointer, Space, the right stick and trigger). Where the mouse aims, its presses in the
// open view are clicks, not touches: only a press on the on-screen stick makes a mouse gesture.
#include "game/flow/player_input.h"

namespace tank::ui {
class Joystick;
class TouchDetector;
}  // namespace tank::ui

namespace tank::game {

class PlayerTouch {
public:
    /// This frame's touch; call once a frame. Either argument may be missing.
    TouchInfo Read(ui::TouchDetector* detector, ui::Joystick* joystick, bool mouseAims = false);
    /// The same from plain readings: the detector's touch and whether keys or a gamepad deflect the stick now.
    TouchInfo Next(const TouchInfo& detectorTouch, bool stickHeld);
    /// Reading starts over after a stretch without reads: a stick held now begins a gesture in the next read,
    /// so a player who kept it held while play was stopped (a restart, a revive) drives at once.
    void Forget() { _stickWasHeld = _mouseOnStick = false; }

private:
    bool _stickWasHeld = false;
    /// The mouse gesture under way began on the stick.
    bool _mouseOnStick = false;
};

}  // namespace tank::game

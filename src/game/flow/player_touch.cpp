#include "game/flow/player_touch.h"

#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/touch_detector.h"

namespace tank::game {

TouchInfo PlayerTouch::Read(ui::TouchDetector* detector, ui::Joystick* joystick, bool mouseAims) {
    TouchInfo touch;
    bool counts = detector && detector->HasTouch();
    if (counts && mouseAims && detector->PointerId() == ui::TouchDetector::kMouseId) {
        // Known at the press: by the release frame the stick has already let go of the pointer.
        if (detector->Phase() == TouchPhase::Began) _mouseOnStick = joystick && joystick->IsDragged();
        counts = _mouseOnStick;
    }
    if (counts) {
        touch.InProgress = true;
        touch.Phase = detector->Phase();
        touch.StartPosition = detector->StartPosition();
        touch.Position = detector->Position();
    }
    // A pointer dragging the stick is the detector's touch already.
    return Next(touch, joystick && joystick->IsHeld() && !joystick->IsDragged());
}

TouchInfo PlayerTouch::Next(const TouchInfo& detectorTouch, bool stickHeld) {
    if (detectorTouch.InProgress) {
        // The finger or mouse takes over: no gesture of the stick's own is left to end later.
        _stickWasHeld = false;
        return detectorTouch;
    }
    const bool wasHeld = _stickWasHeld;
    _stickWasHeld = stickHeld;
    TouchInfo touch;
    touch.DrivesOnly = true;
    if (stickHeld) {
        touch.InProgress = true;
        touch.Phase = wasHeld ? TouchPhase::Moved : TouchPhase::Began;
    } else if (wasHeld) {
        touch.InProgress = true;
        touch.Phase = TouchPhase::Ended;
    }
    return touch;
}

}  // namespace tank::game

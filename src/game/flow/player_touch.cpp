#include "game/flow/player_touch.h"

#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/touch_detector.h"

namespace tank::game {

TouchInfo PlayerTouch::Read(ui::TouchDetector* detector, ui::Joystick* joystick) {
    TouchInfo touch;
    if (detector && detector->HasTouch()) {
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

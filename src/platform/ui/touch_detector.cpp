/*
 * Follows a single pointer through a gesture by polling Input. The readers of gesture state call
 * Refresh first, and it does its work once per frame number, so they agree within a frame
 * whichever is called first. Refresh retires a finished gesture, then applies a pending cancel,
 * then follows the current pointer, and looks for a new one only when none is active.
 */
#include "platform/ui/touch_detector.h"

#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_system.h"

namespace tank::ui {
namespace {
bool Ending(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
}  // namespace

TANK_REGISTER_COMPONENT(TouchDetector);

void TouchDetector::Describe(TypeBuilder<TouchDetector>& type) { type.Field("_ignoreUi", &TouchDetector::_ignoreUi); }

// False for a tap that begins and ends within one frame, though HasTouch is true for it.
bool TouchDetector::IsTouching() {
    Refresh();
    return _active && !Ending(_phase);
}

bool TouchDetector::HasTouch() {
    Refresh();
    return _active;
}

TouchPhase TouchDetector::Phase() {
    Refresh();
    return _phase;
}

glm::vec2 TouchDetector::StartPosition() {
    Refresh();
    return _start;
}

glm::vec2 TouchDetector::Position() {
    Refresh();
    return _position;
}

glm::vec2 TouchDetector::Offset() {
    Refresh();
    return _position - _start;
}

int64_t TouchDetector::PointerId() {
    Refresh();
    return _id;
}

glm::ivec2 TouchDetector::ScreenSize() { return Screen::Size(); }

void TouchDetector::OnApplicationPause(bool paused) {
    // Only a flag: the next Refresh that does its work turns it into a Cancelled phase.
    if (paused) _cancelPending = true;
}

void TouchDetector::OnDisable() {
    // Takes effect at once, so HasTouch does not report this cancel as it would one made in
    // Refresh.
    _active = false;
    _phase = TouchPhase::Cancelled;
}

bool TouchDetector::StartsOnUi(int64_t id) const {
    const UiSystem* ui = UiSystem::Current();
    // The id can be passed on for the mouse too because kMouseId is -1 in both classes.
    return _ignoreUi && ui && ui->IsPointerCaptured(id);
}

void TouchDetector::Begin(int64_t id, glm::vec2 at, TouchPhase phase) {
    _active = true;
    _id = id;
    // Start and position are equal here, so Offset is zero in a gesture's first frame.
    _start = _position = at;
    _phase = phase;
}

void TouchDetector::Track(glm::vec2 at, TouchPhase phase) {
    _phase = phase;
    _position = at;
}

void TouchDetector::Refresh() {
    if (!Input::Exists()) return;
    const int64_t frame = Engine::Get().GetClock().FrameCount();
    if (frame == _refreshedFrame) return;
    _refreshedFrame = frame;
    const Input& input = Input::Get();
    // An ending phase is visible for one refreshed frame. Clearing it before the cancel check
    // keeps a finished gesture from being cancelled again, and lets a new one begin in this same
    // frame.
    if (_active && Ending(_phase)) _active = false;

    if (_active && (_cancelPending || input.FocusLost())) {
        // A mouse button still held does not start a new gesture: that takes a new press.
        _phase = TouchPhase::Cancelled;
        _cancelPending = false;
        return;
    }
    // With no gesture on, a pause is forgotten here; otherwise it would cancel the next gesture.
    _cancelPending = false;

    if (_active && _id != kMouseId) {
        const Touch* touch = input.FindTouch(_id);
        if (!touch) Track(_position, TouchPhase::Cancelled);  // gone without an end
        else Track(touch->Position, touch->Phase);
        return;
    }
    if (_active) {
        const glm::vec2 at = input.PointerPosition();
        // The held check ends the gesture even if no release was reported.
        if (input.ButtonReleased(PointerButton::Left) || !input.ButtonHeld(PointerButton::Left))
            Track(at, TouchPhase::Ended);
        else Track(at, at != _position ? TouchPhase::Moved : TouchPhase::Stationary);
        return;
    }

    // Nothing on: the first finger down starts a gesture, else the mouse button (the system's mouse events made
    // from touches are ignored while touches are down).
    for (const Touch& touch : input.Touches()) {
        if (touch.Phase != TouchPhase::Began && touch.Phase != TouchPhase::Ended) continue;
        if (StartsOnUi(touch.Id)) continue;
        // A tap within one frame shows only as ended.
        Begin(touch.Id, touch.Position, touch.Phase);
        return;
    }
    if (input.Touches().empty() && input.ButtonPressed(PointerButton::Left) && !StartsOnUi(kMouseId)) {
        const bool tapped = input.ButtonReleased(PointerButton::Left);
        Begin(kMouseId, input.PointerPosition(), tapped ? TouchPhase::Ended : TouchPhase::Began);
    }
}

}  // namespace tank::ui

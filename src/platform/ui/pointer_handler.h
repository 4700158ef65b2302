#pragma once
// What a widget component implements (next to Component) to hear about pointers. The UI system finds the
// handler on the topmost graphic under a press, or the nearest one above it in the hierarchy, and then sends
// that handler the whole gesture: down, drags while held, up, and a click when released over it again.
#include <glm/vec2.hpp>

#include <cstdint>

namespace tank::ui {

struct PointerEvent {
    /// -1 for the mouse, else the touch's id.
    int64_t PointerId = -1;
    /// Screen pixels, UI space (bottom left, y up).
    glm::vec2 Position{0.0f};
    /// Where the gesture began.
    glm::vec2 PressPosition{0.0f};
    /// Movement since the last event of the gesture, pixels.
    glm::vec2 Delta{0.0f};
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// False: presses on it do nothing and go no further (a disabled button still hides what is under it).
    virtual bool IsInteractable() const { return true; }
    /// A press on it still counts as a touch for a touch detector that leaves the UI alone (an on-screen stick).
    virtual bool SharesGestures() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The pointer moved while held; sent to the handler it went down on, wherever it is now.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the handler it went down on.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// Takes the keyboard focus when pressed (input fields); a press anywhere else takes it away.
    virtual bool Selectable() const { return false; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace tank::ui

#pragma once
// An on-screen stick at a fixed place: its rectangle is the pad, and its handle (a child RectTransform anchored
// at the pad's centre) follows the direction. Direction is 0..1 long: a pointer dragged from a press on the pad
// (full length at the pad's radius times HandleRange), else WASD / arrow keys (full length), else the gamepad's
// left stick. Releasing (the direction going back to zero) calls the release listeners with the direction held
// last, which LastDirection keeps. State is brought up to date once a frame, on first read or in Update.
#include <glm/vec2.hpp>

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/ui/listeners.h"
#include "platform/ui/pointer_handler.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::ui {

class RectTransform;

class Joystick : public Component, public PointerHandler {
public:
    static void Describe(TypeBuilder<Joystick>& type);

    /// Now: x right, y up, length 0..1.
    glm::vec2 Direction();
    /// The last direction that was not zero (kept after release); zero before the first use.
    glm::vec2 LastDirection();
    /// The release has been acted on: LastDirection reads zero until the stick is pushed again.
    void ForgetLastDirection() { _lastDirection = glm::vec2(0.0f); }
    /// Deflected now by any source.
    bool IsHeld();
    /// A pointer is dragging it.
    bool IsDragged() const { return _dragging; }

    /// Calls `listener` with the last direction whenever the stick is let go; returns the id that removes it.
    int AddReleaseListener(std::function<void(glm::vec2)> listener) { return _released.Add(std::move(listener)); }
    void RemoveReleaseListener(int id) { _released.Remove(id); }

    RectTransform* Handle() const { return _handle.Get(); }
    void SetHandle(RectTransform* handle);
    /// Fraction of the pad's radius the handle travels and a pointer needs for full length.
    void SetHandleRange(float range) { _handleRange = range; }
    /// Lengths below this read as zero (pointer and keys; the gamepad has its own dead zone).
    void SetDeadZone(float deadZone) { _deadZone = deadZone; }
    void SetSources(bool keyboard, bool gamepad);

    /// The game reads a drag of the stick as a touch too.
    bool SharesGestures() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void Update() override { Refresh(); }
    void OnDisable() override;

private:
    void Refresh();
    glm::vec2 PointerDirection(glm::vec2 screenPoint) const;
    glm::vec2 KeyboardDirection() const;
    void MoveHandle();

    Ref<RectTransform> _handle;
    float _handleRange = 1.0f;
    float _deadZone = 0.1f;
    bool _keyboard = true;
    bool _gamepad = true;

    Listeners<glm::vec2> _released;
    bool _dragging = false;
    int64_t _pointerId = -1;
    glm::vec2 _pointerDirection{0.0f};
    glm::vec2 _direction{0.0f};
    glm::vec2 _lastDirection{0.0f};
    int64_t _refreshedFrame = -1;
};

}  // namespace tank::ui

/*
 * Merges pointer, keyboard and gamepad input into one direction per frame. Pointer events only
 * store _pointerDirection; Refresh later picks the source, moves the handle and detects the
 * release. The read methods call Refresh first, so whichever of them or Update comes first in a
 * frame does the work and the rest reuse _direction.
 */
#include "platform/ui/joystick.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace tank::ui {
namespace {

glm::vec2 ClampLength(glm::vec2 direction) {
    const float length = glm::length(direction);
    return length > 1.0f ? direction / length : direction;
}

}  // namespace

TANK_REGISTER_COMPONENT(Joystick);

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    type.Field("_handle", &Joystick::_handle)
        .Field("_handleRange", &Joystick::_handleRange)
        .Field("_deadZone", &Joystick::_deadZone)
        .Field("_keyboard", &Joystick::_keyboard)
        .Field("_gamepad", &Joystick::_gamepad);
}

glm::vec2 Joystick::Direction() {
    Refresh();
    return _direction;
}

glm::vec2 Joystick::LastDirection() {
    Refresh();
    return _lastDirection;
}

bool Joystick::IsHeld() {
    Refresh();
    return _direction != glm::vec2(0.0f);
}

void Joystick::SetHandle(RectTransform* handle) {
    _handle = Ref<RectTransform>(handle);
    MoveHandle();
}

void Joystick::SetSources(bool keyboard, bool gamepad) {
    _keyboard = keyboard;
    _gamepad = gamepad;
}

glm::vec2 Joystick::PointerDirection(glm::vec2 screenPoint) const {
    const RectTransform* pad = GetGameObject().GetComponent<RectTransform>();
    if (!pad) return glm::vec2(0.0f);
    const UiRect rect = pad->Rect();
    const float radius = std::min(rect.Size().x, rect.Size().y) * 0.5f * _handleRange;
    if (radius <= 0.0f) return glm::vec2(0.0f);
    // Local units have the pad's pivot at the origin, so the centre is subtracted to suit any
    // pivot. On a 200 by 100 pad with range 1 the radius is 50: a point 25 right of the centre
    // gives (0.5, 0), one 100 right is cut to (1, 0).
    return ClampLength((pad->ScreenToLocal(screenPoint) - rect.Center()) / radius);
}

glm::vec2 Joystick::KeyboardDirection() const {
    const Input& input = Input::Get();
    glm::vec2 keys(0.0f);
    if (input.KeyHeld(Key::D) || input.KeyHeld(Key::Right)) keys.x += 1.0f;
    if (input.KeyHeld(Key::A) || input.KeyHeld(Key::Left)) keys.x -= 1.0f;
    if (input.KeyHeld(Key::W) || input.KeyHeld(Key::Up)) keys.y += 1.0f;
    if (input.KeyHeld(Key::S) || input.KeyHeld(Key::Down)) keys.y -= 1.0f;
    // Diagonals are full length too, not √2.
    return keys == glm::vec2(0.0f) ? keys : glm::normalize(keys);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    _dragging = true;
    _pointerId = event.PointerId;
    _pointerDirection = PointerDirection(event.Position);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (_dragging && event.PointerId == _pointerId) _pointerDirection = PointerDirection(event.Position);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    // Another pointer's release must not end the drag of the one being followed.
    if (event.PointerId != _pointerId) return;
    _dragging = false;
    _pointerDirection = glm::vec2(0.0f);
}

void Joystick::OnDisable() {
    _dragging = false;
    _pointerDirection = glm::vec2(0.0f);
    // Refresh may not run again once disabled, so the release is reported here. Zeroing _direction
    // afterwards keeps a later Refresh from reporting it twice.
    if (_direction != glm::vec2(0.0f)) _released.Invoke(_lastDirection);
    _direction = glm::vec2(0.0f);
    MoveHandle();
}

void Joystick::Refresh() {
    const int64_t frame = Engine::Get().GetClock().FrameCount();
    if (frame == _refreshedFrame) return;
    // Marked before the work is done, so a release listener that reads Direction gets the new
    // value instead of entering Refresh again.
    _refreshedFrame = frame;
    glm::vec2 direction(0.0f);
    if (_dragging) direction = _pointerDirection;
    else if (_keyboard && Input::Exists()) direction = KeyboardDirection();
    if (glm::length(direction) < _deadZone) direction = glm::vec2(0.0f);
    // Comes after the dead zone test, so the stick's value is not cut by _deadZone. A drag resting
    // inside the dead zone still holds the gamepad off.
    if (direction == glm::vec2(0.0f) && !_dragging && _gamepad && Input::Exists()) direction = Input::Get().LeftStick();

    const bool wasHeld = _direction != glm::vec2(0.0f);
    _direction = direction;
    // Placed before the release call, so listeners find the handle already back at the centre.
    MoveHandle();
    // Zero is never stored in _lastDirection, which is why the release can still report where the
    // stick pointed.
    if (direction != glm::vec2(0.0f)) _lastDirection = direction;
    else if (wasHeld) _released.Invoke(_lastDirection);
}

void Joystick::MoveHandle() {
    RectTransform* handle = _handle.Get();
    const RectTransform* pad = GetGameObject().GetComponent<RectTransform>();
    if (!handle || !pad) return;
    const UiRect rect = pad->Rect();
    const float radius = std::min(rect.Size().x, rect.Size().y) * 0.5f * _handleRange;
    handle->SetAnchoredPosition(_direction * radius);
}

}  // namespace tank::ui

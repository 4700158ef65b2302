/*
 * Turns a pointer position on the track into a value from 0 to 1 and shows it by moving anchors.
 * Presses and drags go through ValueAt to SetValue, which stores, redraws and then notifies.
 * ValueAt and UpdateVisuals both flip reversed directions with 1 - x, and must stay matched for
 * the handle to follow the pointer.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/data/component_registration.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace tank::ui {
namespace {

bool Horizontal(Slider::Direction direction) {
    return direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft;
}
bool Reversed(Slider::Direction direction) {
    return direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
}

}  // namespace

TANK_REGISTER_COMPONENT(Slider);

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("_value", &Slider::_value)
        .Field("_direction", &Slider::_direction)
        .Field("_interactable", &Slider::_interactable)
        .Field("_fillRect", &Slider::_fillRect)
        .Field("_handleRect", &Slider::_handleRect);
}

void Slider::SetValue(float value) {
    const float previous = _value;
    SetValueWithoutNotify(value);
    // Compares after clamping, so dragging on past an end, where the value stays at 1, does not
    // call the listeners again.
    if (_value != previous) _listeners.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

void Slider::SetDirection(Slider::Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetParts(RectTransform* fill, RectTransform* handle) {
    _fillRect = Ref<RectTransform>(fill);
    _handleRect = Ref<RectTransform>(handle);
    UpdateVisuals();
}

bool Slider::IsInteractable() const { return _interactable && CanvasGroup::InteractableAt(GetGameObject()); }

float Slider::ValueAt(glm::vec2 screenPoint) const {
    const RectTransform* track = GetGameObject().GetComponent<RectTransform>();
    if (!track) return _value;
    const UiRect rect = track->Rect();
    const glm::vec2 local = track->ScreenToLocal(screenPoint);
    const int axis = Horizontal(_direction) ? 0 : 1;
    const float length = rect.Size()[axis];
    // Without a usable track the current value is returned, which makes SetValue a change to
    // nothing.
    if (length <= 0.0f) return _value;
    // On a track from -100 to 100, a local x of 50 gives 150 / 200 = 0.75; RightToLeft turns that
    // into 0.25.
    const float along = std::clamp((local[axis] - rect.Min[axis]) / length, 0.0f, 1.0f);
    return Reversed(_direction) ? 1.0f - along : along;
}

void Slider::OnPointerDown(const PointerEvent& event) { SetValue(ValueAt(event.Position)); }

void Slider::OnDrag(const PointerEvent& event) { SetValue(ValueAt(event.Position)); }

void Slider::UpdateVisuals() {
    const int axis = Horizontal(_direction) ? 0 : 1;
    const bool reversed = Reversed(_direction);
    if (RectTransform* fill = _fillRect.Get()) {
        glm::vec2 min(0.0f), max(1.0f);
        // The fill grows from the end where the value is 0: at 0.3, RightToLeft spans 0.7 to 1 and
        // LeftToRight 0 to 0.3. The other axis keeps the full 0 to 1.
        if (reversed) min[axis] = 1.0f - _value;
        else max[axis] = _value;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        glm::vec2 min(0.0f), max(1.0f);
        // Equal anchors leave the handle's length along the track to its own SizeDelta, so it does
        // not stretch with the value.
        min[axis] = max[axis] = reversed ? 1.0f - _value : _value;
        handle->SetAnchors(min, max);
    }
}

}  // namespace tank::ui

/*
 * Turns pointer events into a tint and a click. The handlers only update two flags, held and
 * pointer inside, and ApplyLook derives the colour from them and the interactable state. A click
 * runs the code listeners first, then the scene bindings.
 */
#include "platform/ui/button.h"

#include "platform/data/component_registration.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace tank::ui {

TANK_REGISTER_COMPONENT(Button);

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("_interactable", &Button::_interactable)
        .Field("_targetGraphic", &Button::_targetGraphic)
        .Field("_normalColor", &Button::_normalColor)
        .Field("_pressedColor", &Button::_pressedColor)
        .Field("_disabledColor", &Button::_disabledColor)
        .Field("_onClick", &Button::_onClick)
        .Method("Click", &Button::Click);
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Forgets a press in progress, so enabling the button again doesn't bring back the pressed
    // look.
    if (!interactable) _pressed = false;
    ApplyLook();
}

bool Button::IsInteractable() const { return _interactable && CanvasGroup::InteractableAt(GetGameObject()); }

Graphic* Button::TargetGraphic() const {
    if (Graphic* target = _targetGraphic.Get()) return target;
    return GetGameObject().GetComponent<Graphic>();
}

void Button::SetColors(Color normal, Color pressed, Color disabled) {
    _normalColor = normal;
    _pressedColor = pressed;
    _disabledColor = disabled;
    ApplyLook();
}

void Button::ApplyLook() {
    Graphic* target = TargetGraphic();
    if (!target) return;
    // Disabled wins over pressed, which wins over normal.
    target->SetTint(!IsInteractable() ? _disabledColor : IsPressed() ? _pressedColor : _normalColor);
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _listeners.Invoke();
    // A listener may have destroyed the button; its bindings then go with it.
    if (IsDestroying()) return;
    // Works on copies, since a binding may change the list or destroy the button while the loop
    // runs.
    const std::vector<ButtonBinding> bindings = _onClick;
    const std::string owner = GetGameObject().Name();
    for (const ButtonBinding& binding : bindings) binding.Call(owner);
}

void Button::OnPointerDown(const PointerEvent&) {
    _pressed = _pointerInside = true;
    ApplyLook();
}

void Button::OnDrag(const PointerEvent& event) {
    const Graphic* target = TargetGraphic();
    // Dragging off drops the pressed look but keeps `_pressed`, so sliding back over the graphic
    // restores it.
    _pointerInside = target && target->HitTest(event.Position);
    ApplyLook();
}

void Button::OnPointerUp(const PointerEvent&) {
    _pressed = _pointerInside = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnDisable() {
    // Clears the press so the button doesn't come back looking held.
    _pressed = _pointerInside = false;
    ApplyLook();
}

}  // namespace tank::ui

#pragma once
// A clickable widget: down and up over it clicks, calling the code listeners and then the scene's bindings.
// Its target graphic (the object's own graphic unless set) is tinted for the look: normal, pressed while held
// over it, disabled when not interactable (itself or a canvas group above). The method "Click" clicks it by name.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/ui/button_binding.h"
#include "platform/ui/listeners.h"
#include "platform/ui/pointer_handler.h"

namespace tank::ui {

class Graphic;

class Button : public Component, public PointerHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Calls `listener` on every click; returns the id that removes it.
    int AddListener(std::function<void()> listener) { return _listeners.Add(std::move(listener)); }
    void RemoveListener(int id) { _listeners.Remove(id); }
    void RemoveAllListeners() { _listeners.Clear(); }
    /// The bindings from scene data, called after the listeners.
    std::vector<ButtonBinding>& Bindings() { return _onClick; }

    /// Its own switch; canvas groups above can still turn it off.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Held down by a pointer that is over it now.
    bool IsPressed() const { return _pressed && _pointerInside; }

    /// Clicks as a pointer would: listeners, then bindings; does nothing while not interactable.
    void Click();

    /// The graphic that shows the look, or nullptr.
    Graphic* TargetGraphic() const;
    void SetColors(Color normal, Color pressed, Color disabled);

    bool IsInteractable() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void OnEnable() override { ApplyLook(); }
    void OnDisable() override;
    void LateUpdate() override { ApplyLook(); }

private:
    void ApplyLook();

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Color _normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color _disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
    std::vector<ButtonBinding> _onClick;

    Listeners<> _listeners;
    bool _pressed = false;
    bool _pointerInside = false;
};

}  // namespace tank::ui

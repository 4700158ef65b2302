#pragma once
// A value 0..1 set by pressing or dragging along the slider's own rectangle (the track). Its fill rectangle's
// anchors are stretched up to the value and its handle's anchors sit at the value, so both follow it.
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/scene/component.h"
#include "platform/ui/listeners.h"
#include "platform/ui/pointer_handler.h"

namespace tank {
template <class T>
class TypeBuilder;
template <class E>
struct EnumNames;
}  // namespace tank

namespace tank::ui {

class RectTransform;

class Slider : public Component, public PointerHandler {
public:
    /// Where the value grows towards.
    enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return _value; }
    /// Clamps to 0..1, moves the fill and handle, and tells the listeners when the value changed.
    void SetValue(float value);
    /// The same without telling the listeners (loading saved settings).
    void SetValueWithoutNotify(float value);
    /// Calls `listener` with each new value; returns the id that removes it.
    int AddListener(std::function<void(float)> listener) { return _listeners.Add(std::move(listener)); }
    void RemoveListener(int id) { _listeners.Remove(id); }

    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    RectTransform* FillRect() const { return _fillRect.Get(); }
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetParts(RectTransform* fill, RectTransform* handle);

    bool IsInteractable() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void Awake() override { UpdateVisuals(); }

private:
    /// The value under a screen point, from the track's rectangle.
    float ValueAt(glm::vec2 screenPoint) const;
    void UpdateVisuals();

    float _value = 0.0f;
    Direction _direction = Direction::LeftToRight;
    bool _interactable = true;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    Listeners<float> _listeners;
};

}  // namespace tank::ui

namespace tank {
template <>
struct EnumNames<ui::Slider::Direction> {
    static constexpr std::pair<std::string_view, ui::Slider::Direction> Values[] = {
        {"LeftToRight", ui::Slider::Direction::LeftToRight},
        {"RightToLeft", ui::Slider::Direction::RightToLeft},
        {"BottomToTop", ui::Slider::Direction::BottomToTop},
        {"TopToBottom", ui::Slider::Direction::TopToBottom}};
};
}  // namespace tank

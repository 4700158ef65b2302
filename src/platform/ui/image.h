#pragma once
// A picture from the built-in sprite atlas (or plain colour), filling its rectangle.
//   Sliced (the default) keeps a sprite's borders at their size, times CornerScale, and stretches the middle,
//   so one rounded rectangle makes any panel or button; sprites without borders simply stretch.
//   PreserveAspect fits the sprite's shape inside the rectangle, centred, in place of stretching.
//   Radial fill shows FillAmount (0..1) of the picture, clockwise from the top (timers, cooldowns).
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite_atlas.h"

namespace tank {
template <class E>
struct EnumNames;
}

namespace tank::ui {

class Image : public Graphic {
public:
    enum class FillMethod : uint8_t { None, Radial };

    static void Describe(TypeBuilder<Image>& type);

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    bool Sliced() const { return _sliced; }
    void SetSliced(bool sliced) { _sliced = sliced; }
    /// Canvas units per sprite pixel for sliced borders.
    float CornerScale() const { return _cornerScale; }
    void SetCornerScale(float scale) { _cornerScale = scale; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    FillMethod Fill() const { return _fillMethod; }
    void SetFill(FillMethod method) { _fillMethod = method; }
    /// 0..1, used by radial fill.
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    void Populate(UiMesh& mesh, float alpha) override;

private:
    Sprite _sprite = Sprite::None;
    bool _sliced = true;
    float _cornerScale = 1.0f;
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1.0f;
};

}  // namespace tank::ui

namespace tank {
template <>
struct EnumNames<ui::Image::FillMethod> {
    static constexpr std::pair<std::string_view, ui::Image::FillMethod> Values[] = {
        {"None", ui::Image::FillMethod::None}, {"Radial", ui::Image::FillMethod::Radial}};
};
}  // namespace tank

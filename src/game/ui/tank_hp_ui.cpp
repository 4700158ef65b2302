/*
 * Awake records the bar's placement, and LateUpdate puts it back over the tank each frame and
 * refreshes the slider. With no Health among the parents the bar is left alone.
 */
#include "game/ui/tank_hp_ui.h"

#include <algorithm>

#include "game/combat/health.h"
#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace tank::game {

void TankHpUi::Describe(TypeBuilder<TankHpUi>& type) { type.Field("_healthSlider", &TankHpUi::_healthSlider); }

TANK_REGISTER_COMPONENT(TankHpUi);

void TankHpUi::Awake() {
    _health = GetGameObject().GetComponentInParent<Health>();
    // The local position is kept as a plain offset and later added to the tank's world position,
    // so the hull's turning does not swing the bar round.
    _pos = GetTransform().LocalPosition();
    _rotation = GetTransform().Rotation();
}

void TankHpUi::LateUpdate() {
    const Health* health = _health.Get();
    if (!health) return;
    Transform& bar = GetTransform();
    bar.SetPosition(health->GetTransform().Position() + _pos);
    bar.SetRotation(_rotation);
    if (ui::Slider* slider = _healthSlider.Get())
        slider->SetValue(Fraction(health->CurrentHealth(), health->MaxHealth()));
}

float TankHpUi::Fraction(int current, int maximum) {
    if (maximum <= 0) return 0.0f;
    // The casts come before the division: 30 of 120 gives 0.25, where whole numbers would give 0.
    return std::clamp(static_cast<float>(current) / static_cast<float>(maximum), 0.0f, 1.0f);
}

}  // namespace tank::game

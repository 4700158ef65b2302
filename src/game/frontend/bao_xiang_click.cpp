/*
 * Runs a countdown in game time and ends it through a single close routine, which scene bindings
 * can also reach by its registered name. Update lowers the slider and adds to the elapsed time
 * each frame.
 */
#include "game/frontend/bao_xiang_click.h"

#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace tank::game {

void BaoXiangClick::Update() {
    const float seconds = Engine::Get().GetClock().DeltaTime();
    // At the default rate of 0.5, a frame of 0.02 s takes 0.01 off the bar.
    if (ui::Slider* slider = m_slider.Get()) slider->SetValue(slider->Value() - valueReduceRate * seconds);
    noClickTime += seconds;
    if (noClickTime >= kAutoCloseSeconds && autoClose) CloseThis();
}

void BaoXiangClick::CloseThis() {
    if (_closed) return;
    // Set before the callbacks run, so a binding or `act` that calls CloseThis again returns at
    // once instead of running them twice.
    _closed = true;
    for (const ui::ButtonBinding& binding : ue) binding.Call(GetGameObject().Name());
    if (act) act();
    Destroy(GetGameObject());
}

void BaoXiangClick::Describe(TypeBuilder<BaoXiangClick>& type) {
    type.Field("m_slider", &BaoXiangClick::m_slider)
        .Field("valueReduceRate", &BaoXiangClick::valueReduceRate)
        .Field("ue", &BaoXiangClick::ue)
        .Method("CloseThis", &BaoXiangClick::CloseThis)
        .Method("BtnClick", &BaoXiangClick::BtnClick);
}

TANK_REGISTER_COMPONENT(BaoXiangClick);

}  // namespace tank::game

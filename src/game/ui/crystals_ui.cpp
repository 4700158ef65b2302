/*
 * Ties a text to the coin balance through a subscription held from OnEnable to OnDisable, with one
 * handler for the first draw and all later ones.
 */
#include "game/ui/crystals_ui.h"

#include <fmt/format.h>

#include "game/data/player_data.h"
#include "game/flow/in_game_events.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"

namespace tank::game {

void CrystalsUi::OnEnable() {
    _crystalsChanged =
        Engine::Get().Events().Subscribe(InGameEvents::CrystalsChanged, this, &CrystalsUi::OnCrystalChanged);
    // Changes made while this was disabled were not heard, so the text is refreshed at once.
    OnCrystalChanged();
}

void CrystalsUi::OnCrystalChanged() {
    if (ui::Text* text = _crystalsCountText.Get())
        text->SetText(fmt::format("{}", PlayerData::Instance().GetCrystalsCount()));
}

void CrystalsUi::Describe(TypeBuilder<CrystalsUi>& type) {
    type.Inherit<UIViewWrapper>().Field("_crystalsCountText", &CrystalsUi::_crystalsCountText);
}

TANK_REGISTER_COMPONENT(CrystalsUi);

}  // namespace tank::game

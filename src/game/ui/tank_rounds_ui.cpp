/*
 * Redraws the counter from the player's current tank on three occasions: a showing, a capacity
 * event and a change of tank noticed in Update. All of them end in UpdateInfo, which also
 * remembers the tank it drew.
 */
#include "game/ui/tank_rounds_ui.h"

#include <fmt/format.h>

#include "game/flow/gameplay_manager.h"
#include "game/flow/in_game_events.h"
#include "game/player/character.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"

namespace tank::game {

void TankRoundsUi::ShowView(bool force) {
    UIViewWrapper::ShowView(force);
    UpdateInfo();
}

void TankRoundsUi::OnEnable() {
    // The subscription is held in a member so that OnDisable can drop it; a disabled counter gets
    // no events.
    _capacityChanged =
        Engine::Get().Events().Subscribe(InGameEvents::BulletsCapacityChanged, this, &TankRoundsUi::UpdateInfo);
}

void TankRoundsUi::Update() {
    const GameplayManager* gameplay = GameplayManager::Instance();
    // Comparing with the tank drawn last keeps this to one redraw per change instead of one per
    // frame.
    if (IsShown() && gameplay && gameplay->CharacterObject() != _shownTank.Get()) UpdateInfo();
}

void TankRoundsUi::UpdateInfo() {
    const GameplayManager* gameplay = GameplayManager::Instance();
    const Character* tank = gameplay ? gameplay->GetCharacter() : nullptr;
    // Stored even when there is no tank, so the missing tank counts as drawn and Update does not
    // redraw for it again.
    _shownTank = gameplay ? gameplay->CharacterObject() : nullptr;
    const int rounds = tank ? tank->CurrentBulletsCapacity() : 0;
    if (ui::Text* text = _roundsText.Get()) text->SetText(fmt::format("{0}", rounds));
    for (size_t i = 0; i < _roundsPips.size(); ++i)
        if (ui::Image* pip = _roundsPips[i].Get()) pip->GetGameObject().SetActive(static_cast<int>(i) < rounds);
}

void TankRoundsUi::Describe(TypeBuilder<TankRoundsUi>& type) {
    type.Inherit<UIViewWrapper>()
        .Field("_roundsText", &TankRoundsUi::_roundsText)
        .Field("_roundsPips", &TankRoundsUi::_roundsPips);
}

TANK_REGISTER_COMPONENT(TankRoundsUi);

}  // namespace tank::game

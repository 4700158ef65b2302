/*
 * Every showing redraws the destroyed-tank count and puts the revive button back into its enabled
 * look. The gameplay and level managers are looked up at each use and not kept, so a missing one
 * leads to a zero count or a press without effect. Restart hands over to the level manager, while
 * Revive asks the gameplay manager both whether the price can be paid and to bring the tank back.
 * A refused revive stays within this view and ends in a delayed call by name, so the string given
 * to Invoke and the name registered in Describe have to stay the same.
 */
#include "game/ui/defeat_ui.h"

#include "game/flow/game_manager.h"
#include "game/flow/gameplay_manager.h"
#include "game/player/character.h"
#include "platform/data/component_registration.h"
#include "platform/i18n/translations.h"

namespace tank::game {
namespace {
constexpr float kTipSeconds = 1.0f;

// Null when the parent has no such child, so callers test the result before switching it.
GameObject* Child(GameObject& parent, std::string_view name) {
    Transform* child = parent.GetTransform().Find(name);
    return child ? &child->GetGameObject() : nullptr;
}
}  // namespace

void DefeatUi::ShowView(bool force) {
    UIViewWrapper::ShowView(force);
    UpdateInfo();
}

void DefeatUi::UpdateInfo() {
    GameplayManager* gameplay = FindObjectOfType<GameplayManager>();
    if (ui::Text* text = _tanksCountText.Get())
        text->SetText(fmt::format("{0}", gameplay ? gameplay->TanksDestroyCount() : 0));
    if (ui::Image* background = _reviveButtonBackground.Get()) background->SetColor(_enableReviveColor);
    if (ui::Image* border = _reviveButtonBackgroundBorder.Get()) border->SetColor(_enableReviveBorderColor);
    if (ui::Button* revive = _reviveButton.Get()) revive->SetInteractable(true);
}

void DefeatUi::Restart() {
    if (GameManager* levels = FindObjectOfType<GameManager>()) levels->RestartNew();
}

void DefeatUi::Revive() {
    GameplayManager* gameplay = FindObjectOfType<GameplayManager>();
    if (gameplay && gameplay->CanBuyReward()) {
        gameplay->RevivePlayer();
        // The tank is asked for after RevivePlayer, so the shield goes to the one the manager
        // holds once the revive is done.
        if (Character* tank = gameplay->GetCharacter()) tank->FuHuoShield();
        return;
    }
    if (ui::Text* tip = getCointTxt.Get()) tip->SetText(i18n::TextId("金币不足!"));
    CloseGo(true);
    Invoke("CloseGo2", kTipSeconds);
    if (GameObject* panel = Child(GetGameObject(), "CoinPanel")) panel->SetActive(true);
}

void DefeatUi::CloseGo(bool bo) {
    if (GameObject* tip = Child(GetGameObject(), "getCoinTip")) tip->SetActive(bo);
}

void DefeatUi::Describe(TypeBuilder<DefeatUi>& type) {
    type.Inherit<UIViewWrapper>()
        .Field("getCointTxt", &DefeatUi::getCointTxt)
        .Field("_tanksCountText", &DefeatUi::_tanksCountText)
        .Field("_reviveButton", &DefeatUi::_reviveButton)
        .Field("_reviveButtonBackground", &DefeatUi::_reviveButtonBackground)
        .Field("_reviveButtonBackgroundBorder", &DefeatUi::_reviveButtonBackgroundBorder)
        .Field("_enableReviveColor", &DefeatUi::_enableReviveColor)
        .Field("_enableReviveBorderColor", &DefeatUi::_enableReviveBorderColor)
        .Method("Restart", &DefeatUi::Restart)
        .Method("Revive", &DefeatUi::Revive)
        .Method("CloseGo2", &DefeatUi::CloseGo2);
}

TANK_REGISTER_COMPONENT(DefeatUi);

}  // namespace tank::game

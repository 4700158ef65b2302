/*
 * Runs the win panel from the reward to the next level. UpdateInfo reads the level's crystals into
 * _reward and enables the button; Claim disables it and schedules two delayed calls. Neither
 * lambda captures the panel, so both can run without it.
 */
#include "game/ui/win_ui.h"

#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/gameplay_manager.h"
#include "platform/data/component_registration.h"
#include "platform/tween/tweens.h"

namespace tank::game {
namespace {
constexpr float kCreditSeconds = 1.0f;
// Counted from the click, like the credit, so the next level is requested 2 s after the crystals
// are added.
constexpr float kNextLevelSeconds = 3.0f;
}  // namespace

void WinUi::ShowView(bool force) {
    UIViewWrapper::ShowView(force);
    // The base ignores a repeated show, but this still runs and reads the reward afresh.
    UpdateInfo();
}

void WinUi::UpdateInfo() {
    GameplayManager* gameplay = FindObjectOfType<GameplayManager>();
    _reward = gameplay ? gameplay->GetCrystalsForLevel() : 0;
    if (ui::Text* text = _crystalsCountText.Get()) text->SetText(fmt::format("{0}", _reward));
    if (ui::Button* claim = _claimButton.Get()) claim->SetInteractable(true);
}

void WinUi::Claim() {
    if (ui::Button* claim = _claimButton.Get()) claim->SetInteractable(false);
    // Copied so that the delayed credit keeps the amount held at the click, whatever UpdateInfo
    // stores later.
    const int reward = _reward;
    // Real time: a pause or slow motion does not hold back the reward.
    Tweens::DelayedCall(kCreditSeconds, [reward] { PlayerData::Instance().AddCrystals(reward); }).SetUpdate(true);
    Tweens::DelayedCall(kNextLevelSeconds, [] {
        if (GameManager* levels = FindObjectOfType<GameManager>()) levels->NextLevelNew();
    }).SetUpdate(true);
}

void WinUi::Describe(TypeBuilder<WinUi>& type) {
    type.Inherit<UIViewWrapper>()
        .Field("_claimButton", &WinUi::_claimButton)
        .Field("_crystalsCountText", &WinUi::_crystalsCountText)
        .Field("_particlsStartPosition", &WinUi::_particlsStartPosition)
        .Method("Claim", &WinUi::Claim);
}

TANK_REGISTER_COMPONENT(WinUi);

}  // namespace tank::game

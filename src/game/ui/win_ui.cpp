/*
 * Shows the tally of destroyed tanks by kind and the level's reward, then pays that reward out
 * when it is claimed. UpdateInfo fixes the amount in _reward, and Claim pays that stored amount,
 * so the player gets the number on the screen. A claim starts the coin burst and two delayed
 * calls, one for the credit and one for the next level. The handle of the second doubles as the
 * mark that a claim is running.
 */
#include "game/ui/win_ui.h"

#include <fmt/format.h>

#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/gameplay_manager.h"
#include "game/flow/ui_manager.h"
#include "game/level/ui_particle_system.h"
#include "game/util/ui_screen_point.h"
#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/sprite_atlas.h"

namespace tank::game {

void WinUi::ShowView(bool force) {
    UIViewWrapper::ShowView(force);
    UpdateInfo();
}

void WinUi::UpdateInfo() {
    const GameplayManager* gameplay = FindObjectOfType<GameplayManager>();
    // An empty list that outlives the call, so the reference below has something to bind to when
    // there is no gameplay manager.
    static const std::vector<TankTally::Entry> kNone;
    const std::vector<TankTally::Entry>& kinds = gameplay ? gameplay->TankDestroyDictionary().Entries() : kNone;
    for (size_t i = 0; i < _tanksIconsList.size(); ++i) {
        ui::Image* icon = _tanksIconsList[i].Get();
        if (!icon) continue;
        const bool used = i < kinds.size();
        // The icon's parent is switched, not the icon, so an unused slot disappears with
        // everything in it.
        if (Transform* slot = icon->GetTransform().Parent()) slot->GetGameObject().SetActive(used);
        if (!used) continue;
        icon->SetSprite(ui::SpriteAtlas::Find(kinds[i].Icon).value_or(ui::Sprite::None));
        // The two lists are filled separately in the scene, so the count list may be shorter; an
        // icon past its end is shown without a number.
        if (ui::Text* count = i < _tanksCountList.size() ? _tanksCountList[i].Get() : nullptr)
            count->SetText(fmt::format("{}", kinds[i].Count));
    }
    _reward = gameplay ? gameplay->GetCrystalsForLevel() : 0;
    if (ui::Text* text = _crystalsCountText.Get()) text->SetText(fmt::format("{0}", _reward));
    // Undoes the switching off in Claim, so the button works again at the next showing.
    if (ui::Button* claim = _claimButton.Get()) claim->SetInteractable(true);
}

void WinUi::Claim() {
    // Pressed again, or called by name while the claim runs: the reward is paid once.
    if (_nextLevel.IsActive()) return;
    if (ui::Button* claim = _claimButton.Get()) claim->SetInteractable(false);
    const UIManager* views = UIManager::Instance();
    const ui::RectTransform* start = _particlsStartPosition.Get();
    const ui::RectTransform* end = views ? views->MoneyEndPoint() : nullptr;
    // The burst is decoration: if the particle system or either end point is missing it is
    // skipped, and the reward is still paid.
    if (UiParticleSystem* burst = UiParticleSystem::Instance(); burst && start && end)
        burst->StartCoinParticles(UiScreenPoint::PivotOf(*start), UiScreenPoint::PivotOf(*end));
    // Copied so that the delayed call credits the amount claimed now, even if UpdateInfo changes
    // _reward in the meantime.
    const int reward = _reward;
    // Real time: a pause or slow motion does not hold back the reward.
    Tweens::DelayedCall(kCreditSeconds, [reward] { PlayerData::Instance().AddCrystals(reward); })
        .SetUpdate(true)
        .SetLink(*this);
    // Keeping this handle is what makes the test at the top of Claim work; the credit call needs
    // none, as it is started in the same pass.
    _nextLevel = Tweens::DelayedCall(kNextLevelSeconds,
                                     [] {
                                         // Looked up when the delay has run out, not at the press,
                                         // so no pointer has to stay valid in between.
                                         if (GameManager* levels = FindObjectOfType<GameManager>())
                                             levels->NextLevelNew();
                                     })
                     .SetUpdate(true)
                     .SetLink(*this);
}

void WinUi::Describe(TypeBuilder<WinUi>& type) {
    type.Inherit<UIViewWrapper>()
        .Field("_claimButton", &WinUi::_claimButton)
        .Field("_crystalsCountText", &WinUi::_crystalsCountText)
        .Field("_particlsStartPosition", &WinUi::_particlsStartPosition)
        .Field("_tanksIconsList", &WinUi::_tanksIconsList)
        .Field("_tanksCountList", &WinUi::_tanksCountList)
        .Method("Claim", &WinUi::Claim);
}

TANK_REGISTER_COMPONENT(WinUi);

}  // namespace tank::game

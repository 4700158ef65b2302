/*
 * Fills the view from two managers at each showing: the level manager gives the number in the
 * caption, the gameplay manager the list of icon names. Without them the caption falls back to
 * level 1 and the images are switched off.
 */
#include "game/ui/level_info_ui.h"

#include <fmt/format.h>

#include "game/flow/game_manager.h"
#include "game/flow/gameplay_manager.h"
#include "platform/data/component_registration.h"
#include "platform/i18n/translations.h"
#include "platform/scene/game_object.h"
#include "platform/ui/sprite_atlas.h"

namespace tank::game {

void LevelInfoUi::ShowView(bool force) {
    UIViewWrapper::ShowView(force);
    UpdateInfo();
}

void LevelInfoUi::UpdateInfo() {
    const GameManager* levels = GameManager::Instance();
    // curLevel counts from 0 and the player's number from 1, so curLevel 4 is written as 5.
    if (ui::Text* caption = _missionCaptionText.Get())
        caption->SetBuiltText(i18n::FormatText("关卡{}", (levels ? levels->curLevel : 0) + 1));
    const GameplayManager* gameplay = GameplayManager::Instance();
    const std::vector<std::string> icons =
        gameplay ? gameplay->GetCurrentMissionTankIcons() : std::vector<std::string>{};
    // With 3 icons and 5 images, images 0 to 2 are on and 3 and 4 off; icons past the last image
    // are not drawn.
    for (size_t i = 0; i < _tankImages.size(); ++i) {
        ui::Image* image = _tankImages[i].Get();
        if (!image) continue;
        const bool used = i < icons.size();
        image->GetGameObject().SetActive(used);
        if (used) image->SetSprite(ui::SpriteAtlas::Find(icons[i]).value_or(ui::Sprite::None));
    }
}

void LevelInfoUi::Describe(TypeBuilder<LevelInfoUi>& type) {
    type.Inherit<UIViewWrapper>()
        .Field("_missionCaptionText", &LevelInfoUi::_missionCaptionText)
        .Field("_tankImages", &LevelInfoUi::_tankImages);
}

TANK_REGISTER_COMPONENT(LevelInfoUi);

}  // namespace tank::game

#pragma once
// The level caption ("关卡" and the level's number) with the icons of the level's enemies, room by room.
#include <vector>

#include "game/ui/ui_view_wrapper.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tank::game {

class LevelInfoUi : public UIViewWrapper {
public:
    void ShowView(bool force) override;
    /// Writes the caption and gives each image one enemy's icon; images beyond the enemies are switched off.
    void UpdateInfo();

    static void Describe(TypeBuilder<LevelInfoUi>& type);

private:
    Ref<ui::Text> _missionCaptionText;
    std::vector<Ref<ui::Image>> _tankImages;
};

}  // namespace tank::game

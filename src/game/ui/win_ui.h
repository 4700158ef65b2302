#pragma once
// The win screen: shows the level's coin reward; claiming it credits the coins and moves on to the next level.
#include "game/ui/ui_view_wrapper.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace tank::game {

class WinUi : public UIViewWrapper {
public:
    void ShowView(bool force) override;
    /// Fills the view and enables the claim button.
    void UpdateInfo();
    /// Credits the reward after 1 s and asks for the next level after 3 s, in real time.
    void Claim();

    static void Describe(TypeBuilder<WinUi>& type);

private:
    Ref<ui::Button> _claimButton;
    Ref<ui::Text> _crystalsCountText;
    Ref<ui::RectTransform> _particlsStartPosition;
    int _reward = 0;
};

}  // namespace tank::game

#pragma once
// The defeat screen: the number of tanks destroyed, a restart of the level, and a revive on the spot for coins.
#include "game/ui/ui_view_wrapper.h"
#include "platform/core/color.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tank::game {

class DefeatUi : public UIViewWrapper {
public:
    /// Text of the shortage tip.
    Ref<ui::Text> getCointTxt;

    void ShowView(bool force) override;
    void UpdateInfo();
    void Restart();
    /// Revives when the coins cover it; otherwise shows the shortage tip for a second and the coin panel.
    void Revive();
    /// Shows or hides the child "getCoinTip".
    void CloseGo(bool bo);
    void CloseGo2() { CloseGo(false); }

    static void Describe(TypeBuilder<DefeatUi>& type);

private:
    Ref<ui::Text> _tanksCountText;
    Ref<ui::Button> _reviveButton;
    Ref<ui::Image> _reviveButtonBackground;
    Ref<ui::Image> _reviveButtonBackgroundBorder;
    Color _enableReviveColor;
    Color _enableReviveBorderColor;
};

}  // namespace tank::game

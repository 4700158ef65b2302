#pragma once
// The win screen: the enemy kinds destroyed with their counts (by first kill), the level's coin reward, and the
// claim: coins fly to the coin counter, the reward is credited after 1 s and the next level asked for after 3 s,
// both in real time and both ending with this view, so a scene left during the wait gets neither.
#include <vector>

#include "game/ui/ui_view_wrapper.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace tank::game {

class WinUi : public UIViewWrapper {
public:
    static constexpr float kCreditSeconds = 1.0f;
    static constexpr float kNextLevelSeconds = 3.0f;

    void ShowView(bool force) override;
    /// Fills the tally and the reward and enables the claim button.
    void UpdateInfo();
    /// Once per win: the coin burst, then the credit and the next level in real time.
    void Claim();

    static void Describe(TypeBuilder<WinUi>& type);

private:
    Ref<ui::Button> _claimButton;
    Ref<ui::Text> _crystalsCountText;
    Ref<ui::RectTransform> _particlsStartPosition;
    /// Each image sits in a slot object (its parent) that is shown for a destroyed kind.
    std::vector<Ref<ui::Image>> _tanksIconsList;
    std::vector<Ref<ui::Text>> _tanksCountList;
    int _reward = 0;
    Tween _nextLevel;
};

}  // namespace tank::game

#pragma once
// The touch visual: a mark where the finger went down and an arrow from there turned towards where it is now.
// Both grow in over 0.3 s when a touch begins and shrink away over 0.3 s when it ends; they are unseen (scale
// zero) from the moment the view is shown until the first touch. Keys and gamepads have no place on the
// screen, so only the touch detector's own gestures show.
#include "game/flow/player_touch.h"
#include "game/ui/ui_view_wrapper.h"
#include "platform/ui/image.h"

namespace tank::ui {
class TouchDetector;
}  // namespace tank::ui

namespace tank::game {

class TankInputUi : public UIViewWrapper {
public:
    static constexpr float kScaleSeconds = 0.3f;

    void ShowView(bool force) override;
    void Update() override;

    /// Degrees the arrow turns about the screen's z axis for a drag `drag` (UI space, y up): the signed angle from
    /// straight up, positive counter-clockwise (a drag to the right is -90, straight down 180, none 0).
    static float ArrowAngle(glm::vec2 drag);

    static void Describe(TypeBuilder<TankInputUi>& type);

private:
    void ScaleBoth(float scale);

    Ref<ui::Image> _startTouch;
    Ref<ui::Image> _vectorImage;
    PlayerTouch _touch;
    Ref<ui::TouchDetector> _touchDetector;
};

}  // namespace tank::game

/*
 * Reads the touch each frame, places both images at its start, turns the arrow along the drag and
 * scales the pair when the touch begins or ends. Positions pass through UiScreenPoint first, so
 * placing and angle work in the same UI space.
 */
#include "game/ui/tank_input_ui.h"

#include "game/flow/player_input.h"
#include "game/util/cached_find.h"
#include "game/util/ui_screen_point.h"
#include "platform/core/vector_rules.h"
#include "platform/data/component_registration.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/touch_detector.h"

namespace tank::game {

void TankInputUi::ShowView(bool force) {
    UIViewWrapper::ShowView(force);
    // The images stay active at scale zero, so a touch only has to scale them up.
    for (const Ref<ui::Image>& image : {_startTouch, _vectorImage})
        if (ui::Image* shown = image.Get()) shown->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

float TankInputUi::ArrowAngle(glm::vec2 drag) { return Vec::Signed2D(glm::vec2(0.0f, 1.0f), drag); }

void TankInputUi::Update() {
    const TouchInfo touch = _touch.Read(CachedFind(_touchDetector), nullptr);
    if (!IsShown() || !touch.InProgress) return;
    const glm::vec2 start = UiScreenPoint::FromPointer(touch.StartPosition);
    const glm::vec2 now = UiScreenPoint::FromPointer(PlayerInput::GetTouchPosition(touch));
    for (const Ref<ui::Image>& image : {_startTouch, _vectorImage})
        if (ui::Image* shown = image.Get())
            if (ui::RectTransform* rect = shown->Rect()) UiScreenPoint::PlaceAt(*rect, start);
    // Only the direction of the drag counts, not its length: from (100, 100) to (200, 100) the
    // drag is (100, 0) and the arrow turns to -90 degrees.
    if (ui::Image* arrow = _vectorImage.Get())
        arrow->GetTransform().SetLocalRotation(Vec::FromEuler({0.0f, 0.0f, ArrowAngle(now - start)}));
    // Other phases leave the scale alone, so a moving finger does not restart the growth.
    if (touch.Phase == TouchPhase::Began) ScaleBoth(1.0f);
    else if (touch.Phase == TouchPhase::Ended) ScaleBoth(0.0f);
}

void TankInputUi::ScaleBoth(float scale) {
    for (const Ref<ui::Image>& image : {_startTouch, _vectorImage}) {
        ui::Image* shown = image.Get();
        if (!shown) continue;
        // A touch shorter than kScaleSeconds ends while the images still grow; without the kill,
        // the old tween and the new one would both drive the scale.
        Tweens::Kill(shown->GetTransform());
        Tweens::Scale(shown->GetTransform(), scale, kScaleSeconds);
    }
}

void TankInputUi::Describe(TypeBuilder<TankInputUi>& type) {
    type.Inherit<UIViewWrapper>()
        .Field("_startTouch", &TankInputUi::_startTouch)
        .Field("_vectorImage", &TankInputUi::_vectorImage);
}

TANK_REGISTER_COMPONENT(TankInputUi);

}  // namespace tank::game

/*
 * Polls for a touch each frame and, when one begins while the view is up, starts the level and
 * hides the view. The detector and the stick feed one touch reader, whose memory is cleared before
 * a new showing.
 */
#include "game/ui/movement_tutor_ui.h"

#include "game/flow/gameplay_manager.h"
#include "game/flow/ui_manager.h"
#include "game/util/cached_find.h"
#include "platform/data/component_registration.h"
#include "platform/ui/touch_detector.h"

namespace tank::game {

void MovementTutorUi::ShowView(bool force) {
    // Hidden, it read nothing: a stick held from before starts play as a new touch would.
    if (!IsShown()) _touch.Forget();
    UIViewWrapper::ShowView(force);
}

void MovementTutorUi::Update() {
    UIManager* views = CachedFind(_views);
    const TouchInfo touch = _touch.Read(CachedFind(_touchDetector), views ? views->Joystick() : nullptr);
    if (!IsShown() || !touch.InProgress || touch.Phase != TouchPhase::Began) return;
    if (GameplayManager* gameplay = GameplayManager::Instance()) gameplay->StartLevel();
    // Hiding also ends the polling's effect: IsShown turns false, so a later touch does not call
    // StartLevel again.
    HideView(false);
}

void MovementTutorUi::Describe(TypeBuilder<MovementTutorUi>& type) { type.Inherit<UIViewWrapper>(); }

TANK_REGISTER_COMPONENT(MovementTutorUi);

}  // namespace tank::game

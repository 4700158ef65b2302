/*
 * Passes the button's press, bound by the name registered in Describe, on to the gameplay manager;
 * without a manager the press does nothing.
 */
#include "game/ui/shoot_button_ui.h"

#include "game/flow/gameplay_manager.h"
#include "platform/data/component_registration.h"

namespace tank::game {

void ShootButtonUi::OnShootButton() {
    if (GameplayManager* gameplay = GameplayManager::Instance()) gameplay->OnShootButton();
}

void ShootButtonUi::Describe(TypeBuilder<ShootButtonUi>& type) {
    type.Inherit<UIViewWrapper>().Method("OnShootButton", &ShootButtonUi::OnShootButton);
}

TANK_REGISTER_COMPONENT(ShootButtonUi);

}  // namespace tank::game

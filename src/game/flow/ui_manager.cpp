/*
 * Holds the scene's canvas, views and stick for the rest of the game, with the references bound by
 * field name in Describe. OnAwake settles the cheats view and Start looks up the stick.
 */
#include "game/flow/ui_manager.h"

#include "game/ui/cheats_ui.h"
#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"

namespace tank::game {

void UIManager::OnAwake() {
    // The view is only switched on here: when cheats are not allowed, its active state is left as
    // it was.
    if (UIViewWrapper* cheats = _cheatsUi.Get(); cheats && CheatsUi::AllowedInThisRun())
        cheats->GetGameObject().SetActive(true);
}

// The search result replaces whatever the _joystick field held, even when no stick is found.
void UIManager::Start() { _joystick = FindObjectOfType<ui::Joystick>(); }

// Without a canvas the scale is 1, which leaves multiplied or divided sizes unchanged.
float UIManager::GetCanvasScale() const { return _mainCanvas ? _mainCanvas->ScaleFactor() : 1.0f; }

void UIManager::Describe(TypeBuilder<UIManager>& type) {
    type.Inherit<Singleton<UIManager>>()
        .Field("_mainCanvas", &UIManager::_mainCanvas)
        .Field("_tankInputUi", &UIManager::_tankInputUi)
        .Field("_tankRoundsUi", &UIManager::_tankRoundsUi)
        .Field("_winUi", &UIManager::_winUi)
        .Field("_defeatUi", &UIManager::_defeatUi)
        .Field("_shootButtonUi", &UIManager::_shootButtonUi)
        .Field("_movementTutorUi", &UIManager::_movementTutorUi)
        .Field("_levelInfoUi", &UIManager::_levelInfoUi)
        .Field("_loadingUi", &UIManager::_loadingUi)
        .Field("_crystalsUi", &UIManager::_crystalsUi)
        .Field("_cheatsUi", &UIManager::_cheatsUi)
        .Field("_settingsButton", &UIManager::_settingsButton)
        .Field("_settingsUi", &UIManager::_settingsUi)
        .Field("_joystick", &UIManager::_joystick)
        .Field("_moneyEndPoint", &UIManager::_moneyEndPoint);
}

TANK_REGISTER_COMPONENT(UIManager);

}  // namespace tank::game

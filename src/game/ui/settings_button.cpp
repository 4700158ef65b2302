/*
 * Opens the settings from the button or from Esc and the gamepad's Start, all through
 * OnSettingsButtonDown, so they cannot drift apart.
 */
#include "game/ui/settings_button.h"

#include "game/flow/game_manager.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"

namespace tank::game {

void SettingsButton::ShowView(bool force) {
    UIViewWrapper::ShowView(force);
    _shownFrame = Engine::Get().GetClock().FrameCount();
}

void SettingsButton::Update() {
    // The key that closed the panel may still count as pressed in this frame: shown in frame 120,
    // the button first reads keys in frame 121.
    if (!IsShown() || _shownFrame == Engine::Get().GetClock().FrameCount()) return;
    if (!Input::Exists()) return;
    const Input& input = Input::Get();
    if (input.KeyPressed(Key::Escape) || input.PadPressed(GamepadButton::Start)) OnSettingsButtonDown();
}

void SettingsButton::OnSettingsButtonDown() {
    if (GameManager* levels = GameManager::Instance()) levels->ShowSettings();
}

void SettingsButton::Describe(TypeBuilder<SettingsButton>& type) {
    type.Inherit<UIViewWrapper>().Method("OnSettingsButtonDown", &SettingsButton::OnSettingsButtonDown);
}

TANK_REGISTER_COMPONENT(SettingsButton);

}  // namespace tank::game

/*
 * Keeps three things in step for each switch: the player record, the row on the panel and the
 * engine service. A toggle changes and saves the record first, then passes the new value to the
 * matching setter, which draws the row and applies the service. OnAwake runs the same setters with
 * the stored values, so the first drawing and later changes share one path. Opening and closing
 * belong to the level manager; this view only asks it to hide the panel.
 */
#include "game/ui/settings_ui.h"

#include <fmt/format.h>

#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_names.h"
#include "game/ui/player_settings.h"
#include "platform/core/log.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/i18n/translations.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"

namespace tank::game {
namespace {
// Start finds the button by this exact name, so a renamed object in the scene is left without its
// listener.
constexpr std::string_view kTermsButton = "UIButton - Terms";
}  // namespace

// Goes through the setters, so creating the panel also applies the stored switches to the
// services. Vibration passes false because nobody has pressed anything yet and a rumble would be
// out of place.
void SettingsUi::OnAwake() {
    UIViewWrapper::OnAwake();
    const PlayerData& record = PlayerData::Instance();
    SetMusic(record.MusicOn);
    SetSound(record.SoundOn);
    SetVibration(record.VibrationOn, false);
}

void SettingsUi::ShowView(bool force) {
    UIViewWrapper::ShowView(force);
    // Update compares this with the current frame, so the key press that opened the panel cannot
    // close it at once.
    _shownFrame = Engine::Get().GetClock().FrameCount();
}

void SettingsUi::Start() {
    const Transform& panel = GetTransform();
    // Both levels are checked before GetChild(0) is used on them; a panel built otherwise just
    // goes without the listener.
    if (panel.ChildCount() == 0 || panel.GetChild(0).ChildCount() == 0) return;
    const Transform* terms = panel.GetChild(0).GetChild(0).Find(kTermsButton);
    ui::Button* button = terms ? terms->GetGameObject().GetComponent<ui::Button>() : nullptr;
    // The listener below captures nothing, so it does not depend on this panel still existing when
    // it runs.
    if (!button) return;
    // The home scene replaces the game scene; a build without it logs the refusal and play goes on.
    button->AddListener([] { Engine::Get().Scenes().LoadScene(SceneNames::kHome); });
}

void SettingsUi::Update() {
    if (!IsShown() || _shownFrame == Engine::Get().GetClock().FrameCount()) return;
    if (!Input::Exists()) return;
    const Input& input = Input::Get();
    // B closes the panel too, though it does not open it: the settings button listens to Esc and
    // Start only.
    if (input.KeyPressed(Key::Escape) || input.PadPressed(GamepadButton::Start) || input.PadPressed(GamepadButton::B))
        OnCloseButtonClick();
}

void SettingsUi::OnCloseButtonClick() {
    if (GameManager* levels = GameManager::Instance()) levels->HideSettings();
}

void SettingsUi::ShowPrivacyPolicy() { Log::Info("ShowPrivacyPolicy"); }

// The record is flipped before the setter reads it, so the row and the music track get the new
// value: from on, MusicOn becomes false, is saved, and SetMusic(false) mutes the track.
void SettingsUi::ToggleMusic() {
    PlayerData& record = PlayerData::Instance();
    record.MusicOn = !record.MusicOn;
    record.Save(false);
    Log::Info("TM");
    SetMusic(record.MusicOn);
}

void SettingsUi::ToggleSound() {
    PlayerData& record = PlayerData::Instance();
    record.SoundOn = !record.SoundOn;
    record.Save(false);
    Log::Info("TS");
    SetSound(record.SoundOn);
}

// Passes true, unlike OnAwake, so the player feels a rumble when switching vibration on; switching
// it off stays still.
void SettingsUi::ToggleVibration() {
    PlayerData& record = PlayerData::Instance();
    record.VibrationOn = !record.VibrationOn;
    record.Save(false);
    SetVibration(record.VibrationOn, true);
}

void SettingsUi::SetMusic(bool on) {
    // Each state has its own whole text id, so a translation is free to word on and off
    // differently.
    DrawRow(_musicText.Get(), _musicBackground.Get(), on ? i18n::TextId("音乐: 开") : i18n::TextId("音乐: 关"), on);
    PlayerSettings::ApplyMusic(on);
}

void SettingsUi::SetSound(bool on) {
    Log::Info("SetSound");
    DrawRow(_soundText.Get(), _soundBackground.Get(), on ? i18n::TextId("音效: 开") : i18n::TextId("音效: 关"), on);
    PlayerSettings::ApplySound(on);
}

void SettingsUi::SetVibration(bool on, bool play) {
    DrawRow(_vibrationText.Get(), _vibrationBackground.Get(), on ? i18n::TextId("振动: 开") : i18n::TextId("振动: 关"),
            on);
    PlayerSettings::ApplyVibration(on, play);
}

// Label and background are each optional. The setters apply the service after this call in either
// case, so a row missing from the scene does not stop its switch from working.
void SettingsUi::DrawRow(ui::Text* label, ui::Image* background, const char* text, bool on) const {
    if (label) label->SetText(text);
    if (background) background->SetColor(on ? _enableColor : _disableColor);
}

void SettingsUi::Describe(TypeBuilder<SettingsUi>& type) {
    type.Inherit<UIViewWrapper>()
        .Field("_soundText", &SettingsUi::_soundText)
        .Field("_musicText", &SettingsUi::_musicText)
        .Field("_vibrationText", &SettingsUi::_vibrationText)
        .Field("_soundBackground", &SettingsUi::_soundBackground)
        .Field("_musicBackground", &SettingsUi::_musicBackground)
        .Field("_vibrationBackground", &SettingsUi::_vibrationBackground)
        .Field("_enableColor", &SettingsUi::_enableColor)
        .Field("_disableColor", &SettingsUi::_disableColor)
        .Method("OnCloseButtonClick", &SettingsUi::OnCloseButtonClick)
        .Method("ShowPrivacyPolicy", &SettingsUi::ShowPrivacyPolicy)
        .Method("ToggleMusic", &SettingsUi::ToggleMusic)
        .Method("ToggleSound", &SettingsUi::ToggleSound)
        .Method("ToggleVibration", &SettingsUi::ToggleVibration);
}

TANK_REGISTER_COMPONENT(SettingsUi);

}  // namespace tank::game

#pragma once
// The settings panel: music, sound effects and vibration switched on and off (kept in the player record and
// saved at once), a close button, the privacy-policy button and "UIButton - Terms", which leaves the level for the
// home scene. The rows show the stored switches from the panel's first showing on; Esc closes it as its close
// button does.
#include <cstdint>

#include "game/ui/ui_view_wrapper.h"
#include "platform/core/color.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tank::game {

class SettingsUi : public UIViewWrapper {
public:
    void OnAwake() override;
    void ShowView(bool force) override;
    /// Binds "UIButton - Terms" (under the first child of the first child) to loading the home scene.
    void Start() override;
    void Update() override;

    /// The level manager hides the panel and shows the settings button again.
    void OnCloseButtonClick();
    void ShowPrivacyPolicy();
    /// Each flips its switch in the record, saves it and applies it.
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibration();
    /// Each draws its row ("音乐: 开" on the enabled colour, "音乐: 关" on the disabled one) and switches its service.
    void SetMusic(bool on);
    void SetSound(bool on);
    void SetVibration(bool on, bool play);

    static void Describe(TypeBuilder<SettingsUi>& type);

private:
    void DrawRow(ui::Text* label, ui::Image* background, const char* text, bool on) const;

    Ref<ui::Text> _soundText;
    Ref<ui::Text> _musicText;
    Ref<ui::Text> _vibrationText;
    Ref<ui::Image> _soundBackground;
    Ref<ui::Image> _musicBackground;
    Ref<ui::Image> _vibrationBackground;
    Color _enableColor;
    Color _disableColor;
    /// Esc in the frame the panel opened belongs to the settings button.
    int64_t _shownFrame = -1;
};

}  // namespace tank::game

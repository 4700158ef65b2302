#pragma once
// The small button that opens the settings panel during play; Esc does the same while it shows.
#include <cstdint>

#include "game/ui/ui_view_wrapper.h"

namespace tank::game {

class SettingsButton : public UIViewWrapper {
public:
    void ShowView(bool force) override;
    void Update() override;
    /// Bound to the button: the level manager shows the settings and hides this button.
    void OnSettingsButtonDown();

    static void Describe(TypeBuilder<SettingsButton>& type);

private:
    /// Esc in the frame the panel closed belongs to the panel.
    int64_t _shownFrame = -1;
};

}  // namespace tank::game

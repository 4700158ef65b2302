#pragma once
// The coin counter: the player's coin balance, redrawn at every "CrystalsChanged" and whenever it is switched on.
#include "game/ui/ui_view_wrapper.h"
#include "platform/events/event_bus.h"
#include "platform/ui/text.h"

namespace tank::game {

class CrystalsUi : public UIViewWrapper {
public:
    void OnEnable() override;
    void OnDisable() override { _crystalsChanged.Reset(); }
    /// Writes the balance as a plain number.
    void OnCrystalChanged();

    static void Describe(TypeBuilder<CrystalsUi>& type);

private:
    Ref<ui::Text> _crystalsCountText;
    Subscription _crystalsChanged;
};

}  // namespace tank::game

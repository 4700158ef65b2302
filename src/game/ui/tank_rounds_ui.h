#pragma once
// The bullet counter: the bullets ready in the player's magazine, as a number and as one pip per bullet,
// redrawn at every "BulletsCapacityChanged" and when a new tank takes over (next level, revive), whose full
// magazine is not announced.
#include <vector>

#include "game/ui/ui_view_wrapper.h"
#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tank::game {

class TankRoundsUi : public UIViewWrapper {
public:
    void ShowView(bool force) override;
    void OnEnable() override;
    void OnDisable() override { _capacityChanged.Reset(); }
    void Update() override;
    /// Writes the player tank's ready bullets; pip i shows while more than i are ready.
    void UpdateInfo();

    static void Describe(TypeBuilder<TankRoundsUi>& type);

private:
    Ref<ui::Text> _roundsText;
    std::vector<Ref<ui::Image>> _roundsPips;
    Subscription _capacityChanged;
    Ref<GameObject> _shownTank;
};

}  // namespace tank::game

#pragma once
// A pickup that gives the tank that collects it a shield (one layer of armour) instead of coins. It lies in
// a room from the start and is never gathered automatically when the player moves on to the next room.
#include "game/level/drop_item.h"

namespace tank::game {

class ShieldDrop : public DropItem {
public:
    bool CanCollectAfterRoom() const override { return false; }
    /// Arrival: bursts, feedback, armour on the collector's Health, removal one frame later.
    void OnCollected() override;

    static void Describe(TypeBuilder<ShieldDrop>& type);
};

}  // namespace tank::game

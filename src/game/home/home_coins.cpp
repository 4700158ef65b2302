/*
 * Reads and changes the coin balance in the preference store, keeping no copy here.
 */
#include "game/home/home_coins.h"

#include "game/data/preference_keys.h"
#include "game/flow/in_game_events.h"
#include "platform/core/saturating.h"
#include "platform/engine/engine.h"
#include "platform/events/event_bus.h"
#include "platform/storage/preference_store.h"

namespace tank::game::HomeCoins {

int Balance() { return Preferences::Store().GetInt(PreferenceKeys::Coin, 0); }

int Change(int amount) {
    const int balance = SaturatingAdd(Balance(), amount);
    Preferences::Store().SetInt(PreferenceKeys::Coin, balance);
    // Published after the write, because StartCanvas answers it by reading the balance back from
    // the store.
    Engine::Get().Events().Publish(InGameEvents::CrystalsChanged);
    return balance;
}

}  // namespace tank::game::HomeCoins

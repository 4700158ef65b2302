/*
 * Tells the game's own preference keys from others by exact match and then by prefix; a new fixed
 * key must be added to kKeys as well.
 */
#include "game/data/preference_keys.h"

#include <array>

namespace tank::game::PreferenceKeys {

bool IsGameKey(std::string_view key) {
    static constexpr std::array kKeys = {Coin,        Level,     CurrentColor, Stamina,   StaminaGranted,
                                         StaminaTime, SignInDay, SignInWeek,   AreaOrigin};
    for (std::string_view gameKey : kKeys)
        if (key == gameKey) return true;
    return key.starts_with("buyColor");
}

}  // namespace tank::game::PreferenceKeys

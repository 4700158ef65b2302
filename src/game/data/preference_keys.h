#pragma once
// Every key the game keeps in the stored preferences, with the type it holds (the default is 0 or "" unless noted).
#include <string>
#include <string_view>

namespace tank::game::PreferenceKeys {

/// int: the coin balance.
inline constexpr std::string_view Coin = "Coin";
/// int: highest level index reached; level select unlocks 0 up to it.
inline constexpr std::string_view Level = "Level";
/// int: index of the tank colour in use.
inline constexpr std::string_view CurrentColor = "curColor";
/// int: stamina points.
inline constexpr std::string_view Stamina = "TiLi";
/// int: 1 once the starting stamina was handed out.
inline constexpr std::string_view StaminaGranted = "TiLiFirst";
/// string, default "0": milliseconds since 1970 of the last stamina regeneration.
inline constexpr std::string_view StaminaTime = "beforeTime";
inline constexpr std::string_view StaminaTimeDefault = "0";
/// int: day of the month of the last daily sign-in.
inline constexpr std::string_view SignInDay = "DAY";
/// int: sign-ins in the current seven-day cycle.
inline constexpr std::string_view SignInWeek = "WEEK";

/// string: the address service's origin ("https://host[:port]") when no --area-origin is given.
inline constexpr std::string_view AreaOrigin = "areaOrigin";

/// int: 1 when tank colour `index` is owned ("buyColor" followed by the index in decimal).
inline std::string BoughtColor(int index) { return "buyColor" + std::to_string(index); }

/// True for every key above, and for every "buyColor..." key, whatever follows: names the game uses or may use.
bool IsGameKey(std::string_view key);

}  // namespace tank::game::PreferenceKeys

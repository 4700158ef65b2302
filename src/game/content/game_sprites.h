#pragma once
// The game's pictures in the UI's sprite atlas: the gold coin, a top-down tank for each kind of enemy and the
// settings and close symbols, by the names scenes and templates use ("Coin", "EnemyPlain", "Gear", ...).
#include <string_view>

namespace tank::game::GameSprites {

inline constexpr std::string_view kCoin = "Coin";
inline constexpr std::string_view kEnemyPlain = "EnemyPlain";
inline constexpr std::string_view kEnemyAggressive = "EnemyAggressive";
inline constexpr std::string_view kEnemyBallistic = "EnemyBallistic";
inline constexpr std::string_view kEnemyBoss = "EnemyBoss";
inline constexpr std::string_view kEnemyThreeBullets = "EnemyThreeBullets";
inline constexpr std::string_view kEnemyRandom = "EnemyRandom";
/// A cog, for the settings button.
inline constexpr std::string_view kGear = "Gear";
/// An upright cross, for close buttons.
inline constexpr std::string_view kCross = "Cross";

}  // namespace tank::game::GameSprites

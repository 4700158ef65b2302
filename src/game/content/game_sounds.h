#pragma once
// The game's sounds, synthesised from recipes: every sound manager starts with them.
#include <string_view>

namespace tank::game {

struct GameSounds {
    /// Clip names, as scenes and templates write them.
    static constexpr std::string_view kEngineHum = "EngineHum";  // one seamless second, for looping
    static constexpr std::string_view kShot = "Shot";  // the player's
    static constexpr std::string_view kEnemyShot = "EnemyShot";
    static constexpr std::string_view kRicochet = "Ricochet";
    static constexpr std::string_view kExplosion = "Explosion";
    static constexpr std::string_view kArmourHit = "ArmourHit";
    static constexpr std::string_view kCoin = "Coin";
    static constexpr std::string_view kShieldPickup = "ShieldPickup";
    static constexpr std::string_view kDoor = "Door";
    static constexpr std::string_view kClick = "Click";
    /// Music loops: calm for the menus, driving for play.
    static constexpr std::string_view kMenuMusic = "MenuMusic";
    static constexpr std::string_view kPlayMusic = "PlayMusic";
};

}  // namespace tank::game

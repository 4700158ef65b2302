#pragma once
// The game's sounds, synthesised from recipes: every sound manager starts with them.
#include <string_view>

namespace tank::game {

struct GameSounds {
    /// Clip names, as scenes and templates write them.
    static constexpr std::string_view kEngineHum = "EngineHum";  // one seamless second, for looping
    static constexpr std::string_view kShot = "Shot";
    static constexpr std::string_view kRicochet = "Ricochet";
    static constexpr std::string_view kExplosion = "Explosion";
    static constexpr std::string_view kCoin = "Coin";
    static constexpr std::string_view kClick = "Click";
};

}  // namespace tank::game

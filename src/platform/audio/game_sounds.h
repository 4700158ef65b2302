#pragma once
// The game's sounds as synthesiser recipes, made into clips when the sound manager starts.
#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synthesiser.h"

namespace tank {

class GameSounds {
public:
    /// Clip names, as scenes and templates write them.
    static constexpr std::string_view kEngineHum = "EngineHum";  // one seamless second, for looping
    static constexpr std::string_view kShot = "Shot";
    static constexpr std::string_view kRicochet = "Ricochet";
    static constexpr std::string_view kExplosion = "Explosion";
    static constexpr std::string_view kCoin = "Coin";
    static constexpr std::string_view kClick = "Click";

    struct Recipe {
        std::string_view Name;
        /// Clip length, seconds.
        float Seconds;
        std::span<const SynthLayer> Layers;
    };

    /// Every recipe, in a fixed order.
    static std::span<const Recipe> Recipes();
    /// Synthesises every recipe.
    static std::vector<AudioClip> SynthesiseAll();
};

}  // namespace tank

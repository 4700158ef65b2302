#include "game/content/game_sounds.h"

#include <string>

#include "platform/audio/clip_library.h"

namespace tank::game {
namespace {

using Wave = SynthLayer::Wave;

// clang-format off
// Whole-number pitches and tremolo over exactly one second, held without decay, so the loop has no seam.
constexpr SynthLayer kEngineHum[] = {
    {.Shape = Wave::Saw, .StartHz = 55, .EndHz = 55, .Gain = 0.35f,
     .DecayPower = 0, .TremoloHz = 12, .TremoloDepth = 0.4f},
    {.Shape = Wave::Square, .StartHz = 110, .EndHz = 110, .Gain = 0.08f, .DecayPower = 0},
    {.Shape = Wave::Sine, .StartHz = 28, .EndHz = 28, .Gain = 0.4f,
     .DecayPower = 0, .TremoloHz = 6, .TremoloDepth = 0.3f},
};

// A crack of hissing noise over a falling thump.
constexpr SynthLayer kShot[] = {
    {.Shape = Wave::Noise, .StartHz = 9000, .EndHz = 1500, .Gain = 0.7f, .Attack = 0.002f, .DecayPower = 3},
    {.Shape = Wave::Square, .StartHz = 240, .EndHz = 60, .Gain = 0.45f,
     .Length = 0.15f, .Attack = 0.002f, .DecayPower = 2},
};

// Duller and deeper than the player's crack, so enemy fire is told apart without looking.
constexpr SynthLayer kEnemyShot[] = {
    {.Shape = Wave::Noise, .StartHz = 3500, .EndHz = 500, .Gain = 0.6f, .Attack = 0.003f, .DecayPower = 2.5f},
    {.Shape = Wave::Triangle, .StartHz = 160, .EndHz = 45, .Gain = 0.6f,
     .Length = 0.2f, .Attack = 0.003f, .DecayPower = 1.5f},
};

// A high whine sliding down after a short metallic tick.
constexpr SynthLayer kRicochet[] = {
    {.Shape = Wave::Noise, .StartHz = 11000, .EndHz = 11000, .Gain = 0.35f, .Length = 0.03f, .DecayPower = 2},
    {.Shape = Wave::Sine, .StartHz = 2600, .EndHz = 900, .Gain = 0.5f,
     .Start = 0.01f, .Attack = 0.005f, .DecayPower = 1.5f},
    {.Shape = Wave::Triangle, .StartHz = 3400, .EndHz = 1300, .Gain = 0.2f,
     .Start = 0.01f, .Attack = 0.005f, .DecayPower = 2},
};

// Rumbling noise that darkens as it fades, over a deep falling boom.
constexpr SynthLayer kExplosion[] = {
    {.Shape = Wave::Noise, .StartHz = 1800, .EndHz = 90, .Gain = 0.9f, .Attack = 0.004f, .DecayPower = 2},
    {.Shape = Wave::Sine, .StartHz = 70, .EndHz = 28, .Gain = 0.7f,
     .Length = 0.8f, .Attack = 0.004f, .DecayPower = 1.5f},
    {.Shape = Wave::Noise, .StartHz = 6000, .EndHz = 6000, .Gain = 0.4f, .Length = 0.12f, .DecayPower = 3},
};

// A clang on steel: inharmonic partials ringing out over a short knock.
constexpr SynthLayer kArmourHit[] = {
    {.Shape = Wave::Noise, .StartHz = 5000, .EndHz = 2000, .Gain = 0.45f, .Length = 0.04f, .DecayPower = 2},
    {.Shape = Wave::Sine, .StartHz = 523, .EndHz = 515, .Gain = 0.4f, .Attack = 0.001f, .DecayPower = 2.5f},
    {.Shape = Wave::Sine, .StartHz = 1391, .EndHz = 1380, .Gain = 0.25f, .Attack = 0.001f, .DecayPower = 3.5f},
    {.Shape = Wave::Sine, .StartHz = 2213, .EndHz = 2200, .Gain = 0.15f, .Attack = 0.001f, .DecayPower = 5},
    {.Shape = Wave::Square, .StartHz = 180, .EndHz = 90, .Gain = 0.3f,
     .Length = 0.08f, .Attack = 0.001f, .DecayPower = 2},
};

// Two rising notes, a fourth apart.
constexpr SynthLayer kCoin[] = {
    {.Shape = Wave::Square, .StartHz = 988, .EndHz = 988, .Gain = 0.3f,
     .Length = 0.08f, .Attack = 0.002f, .DecayPower = 0.5f},
    {.Shape = Wave::Square, .StartHz = 1319, .EndHz = 1319, .Gain = 0.3f,
     .Start = 0.08f, .Attack = 0.002f, .DecayPower = 1.5f},
};

// A bright upward shimmer: protection picked up.
constexpr SynthLayer kShieldPickup[] = {
    {.Shape = Wave::Triangle, .StartHz = 500, .EndHz = 1500, .Gain = 0.35f, .Attack = 0.01f, .DecayPower = 1.2f,
     .TremoloHz = 24, .TremoloDepth = 0.5f},
    {.Shape = Wave::Sine, .StartHz = 1000, .EndHz = 3000, .Gain = 0.2f, .Attack = 0.02f, .DecayPower = 1.5f},
};

// Heavy panels grinding along their rails, then a thud as they stop.
constexpr SynthLayer kDoor[] = {
    {.Shape = Wave::Saw, .StartHz = 70, .EndHz = 52, .Gain = 0.35f, .Length = 0.5f, .Attack = 0.06f,
     .DecayPower = 0.7f, .TremoloHz = 18, .TremoloDepth = 0.6f},
    {.Shape = Wave::Noise, .StartHz = 700, .EndHz = 300, .Gain = 0.35f, .Length = 0.5f, .Attack = 0.08f,
     .DecayPower = 1},
    {.Shape = Wave::Sine, .StartHz = 90, .EndHz = 40, .Gain = 0.6f, .Start = 0.45f, .Attack = 0.003f,
     .DecayPower = 2},
};

// A short tick for menu buttons.
constexpr SynthLayer kClick[] = {
    {.Shape = Wave::Square, .StartHz = 1600, .EndHz = 700, .Gain = 0.35f, .Attack = 0.001f, .DecayPower = 4},
    {.Shape = Wave::Noise, .StartHz = 8000, .EndHz = 8000, .Gain = 0.2f, .Length = 0.01f, .DecayPower = 2},
};
// clang-format on

std::vector<SynthLayer> Layers(std::span<const SynthLayer> layers) { return {layers.begin(), layers.end()}; }

const ClipLibrary::Registration kGameSounds({
    {std::string(GameSounds::kEngineHum), 1.0f, Layers(kEngineHum)},
    {std::string(GameSounds::kShot), 0.3f, Layers(kShot)},
    {std::string(GameSounds::kEnemyShot), 0.3f, Layers(kEnemyShot)},
    {std::string(GameSounds::kRicochet), 0.4f, Layers(kRicochet)},
    {std::string(GameSounds::kArmourHit), 0.45f, Layers(kArmourHit)},
    {std::string(GameSounds::kExplosion), 1.2f, Layers(kExplosion)},
    {std::string(GameSounds::kCoin), 0.3f, Layers(kCoin)},
    {std::string(GameSounds::kShieldPickup), 0.35f, Layers(kShieldPickup)},
    {std::string(GameSounds::kDoor), 0.7f, Layers(kDoor)},
    {std::string(GameSounds::kClick), 0.05f, Layers(kClick)},
});

}  // namespace
}  // namespace tank::game

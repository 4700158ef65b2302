#pragma once
// Makes clips from a few oscillators and noise sources, each with its own envelope, so the game ships
// its sounds as recipes instead of files. Synthesis is deterministic: the same recipe gives the same samples.
#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"

namespace tank {

/// One oscillator or noise source with its envelope, placed on the clip's timeline.
struct SynthLayer {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    Wave Shape = Wave::Sine;
    /// Pitch at the layer's start and end, Hz, swept exponentially; for noise, how often a new random
    /// level is drawn (low rates rumble, high rates hiss).
    float StartHz = 440.0f;
    float EndHz = 440.0f;
    /// Peak level, 0..1.
    float Gain = 0.5f;
    /// Where the layer begins, seconds from the clip's start.
    float Start = 0.0f;
    /// How long it lasts, seconds; 0 runs to the clip's end.
    float Length = 0.0f;
    /// Linear fade-in, seconds.
    float Attack = 0.0f;
    /// How the level falls over the rest of the layer: 0 holds it, 1 fades straight to silence at the
    /// layer's end, higher powers drop faster at first.
    float DecayPower = 1.0f;
    /// Level wobble over clip time: rate in Hz (whole numbers over a whole-second loop keep it seamless)
    /// and depth 0..1.
    float TremoloHz = 0.0f;
    float TremoloDepth = 0.0f;
};

class Synthesiser {
public:
    /// The loudest sample a clip may hold; louder mixes are scaled down to it.
    static constexpr float kPeak = 0.95f;

    /// How many samples a clip `seconds` long holds, without making them.
    static size_t Frames(float seconds);
    /// Mixes `layers` into a clip `seconds` long at AudioClip::kSampleRate. `seed` picks the noise.
    static AudioClip Synthesise(std::string name, float seconds, std::span<const SynthLayer> layers, uint32_t seed = 1);
};

}  // namespace tank

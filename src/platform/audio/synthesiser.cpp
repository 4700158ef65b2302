#include "platform/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tank {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A tiny generator of our own: the noise must not depend on the standard library's engines or on the
// engine's shared random stream, or clips would change between builds and runs.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : _state(seed ? seed : 0x9E3779B9u) {}
    /// Uniform in -1..1.
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t _state;
};

float Oscillator(SynthLayer::Wave shape, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (shape) {
        case SynthLayer::Wave::Sine: return static_cast<float>(std::sin(kTwoPi * cycle));
        case SynthLayer::Wave::Square: return cycle < 0.5 ? 1.0f : -1.0f;
        case SynthLayer::Wave::Saw: return static_cast<float>(2.0 * cycle - 1.0);
        case SynthLayer::Wave::Triangle: return static_cast<float>(1.0 - 4.0 * std::abs(cycle - 0.5));
        case SynthLayer::Wave::Noise: break;
    }
    return 0.0f;
}

float Envelope(const SynthLayer& layer, double local, double length) {
    const double attack = std::min<double>(layer.Attack, length);
    const double rise = attack > 0.0 ? std::min(1.0, local / attack) : 1.0;
    if (layer.DecayPower <= 0.0f) return static_cast<float>(rise);
    const double fall = length > attack ? std::clamp((local - attack) / (length - attack), 0.0, 1.0) : 1.0;
    return static_cast<float>(rise * std::pow(1.0 - fall, layer.DecayPower));
}

void AddLayer(const SynthLayer& layer, float clipSeconds, uint32_t seed, std::vector<float>& out) {
    const double rate = AudioClip::kSampleRate;
    const double length = layer.Length > 0.0f ? layer.Length : clipSeconds - layer.Start;
    if (length <= 0.0 || layer.StartHz <= 0.0f || layer.EndHz <= 0.0f) return;
    const size_t first = static_cast<size_t>(std::lround(layer.Start * rate));
    const size_t room = out.size() - std::min(first, out.size());
    const size_t count = std::min(static_cast<size_t>(std::lround(length * rate)), room);
    const double sweep = std::log(static_cast<double>(layer.EndHz) / layer.StartHz);

    NoiseSource noise(seed);
    float previous = noise.Next();
    float next = noise.Next();
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double local = i / rate;
        // Phase in closed form (the integral of the exponential sweep), not summed sample by sample:
        // no drift, and whole-number pitches land exactly on cycle boundaries, which keeps loops seamless.
        const double before = phase;
        phase = sweep == 0.0 ? layer.StartHz * static_cast<double>(i) / rate
                             : layer.StartHz * length / sweep * std::expm1(sweep * local / length);
        if (layer.Shape == SynthLayer::Wave::Noise && i > 0 && std::floor(phase) != std::floor(before)) {
            previous = next;
            next = noise.Next();
        }
        float value;
        if (layer.Shape == SynthLayer::Wave::Noise) {
            // Random levels drawn once a cycle and joined by straight lines: a cheap low-pass on white noise.
            value = static_cast<float>(previous + (next - previous) * (phase - std::floor(phase)));
        } else {
            value = Oscillator(layer.Shape, phase);
        }
        const double clipTime = (first + i) / rate;
        const float tremolo =
            1.0f - layer.TremoloDepth * 0.5f * static_cast<float>(1.0 - std::cos(kTwoPi * layer.TremoloHz * clipTime));
        out[first + i] += value * layer.Gain * Envelope(layer, local, length) * tremolo;
    }
}

}  // namespace

AudioClip Synthesiser::Synthesise(std::string name, float seconds, std::span<const SynthLayer> layers, uint32_t seed) {
    AudioClip clip;
    clip.Name = std::move(name);
    clip.SampleRate = AudioClip::kSampleRate;
    clip.Samples.assign(static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * clip.SampleRate)), 0.0f);
    for (size_t i = 0; i < layers.size(); ++i)
        AddLayer(layers[i], seconds, seed * 2654435761u + static_cast<uint32_t>(i) * 40503u + 1u, clip.Samples);

    float peak = 0.0f;
    for (float sample : clip.Samples) peak = std::max(peak, std::abs(sample));
    if (peak > kPeak) {
        const float scale = kPeak / peak;
        for (float& sample : clip.Samples) sample *= scale;
    }
    return clip;
}

}  // namespace tank

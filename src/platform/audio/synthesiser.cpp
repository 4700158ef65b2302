#include "platform/audio/synthesiser.h"

#include <algorithm>
#include <array>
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

// The smoothing of a step that a band-limited wave has instead of a jump, as a correction to the
// naive wave, two samples wide: without it every jump of a square or saw folds its upper harmonics
// back below the Nyquist limit, heard as chirps that sweep against the pitch.
double PolyBlep(double cycle, double step) {
    if (cycle < step) {
        const double x = cycle / step;
        return x + x - x * x - 1.0;
    }
    if (cycle > 1.0 - step) {
        const double x = (cycle - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// The same for a corner (a jump in slope), as the triangle has.
double PolyBlamp(double cycle, double step) {
    if (cycle < step) {
        const double x = cycle / step - 1.0;
        return -x * x * x / 3.0;
    }
    if (cycle > 1.0 - step) {
        const double x = (cycle - 1.0) / step + 1.0;
        return x * x * x / 3.0;
    }
    return 0.0;
}

/// `step` is how far the phase moves per sample (the pitch over the sample rate).
float Oscillator(SynthLayer::Wave shape, double phase, double step) {
    const double cycle = phase - std::floor(phase);
    const double half = cycle < 0.5 ? cycle + 0.5 : cycle - 0.5;
    step = std::clamp(step, 1e-9, 0.5);
    switch (shape) {
        case SynthLayer::Wave::Sine: return static_cast<float>(std::sin(kTwoPi * cycle));
        case SynthLayer::Wave::Square:
            return static_cast<float>((cycle < 0.5 ? 1.0 : -1.0) + PolyBlep(cycle, step) - PolyBlep(half, step));
        case SynthLayer::Wave::Saw: return static_cast<float>(2.0 * cycle - 1.0 - PolyBlep(cycle, step));
        case SynthLayer::Wave::Triangle:
            return static_cast<float>(1.0 - 4.0 * std::abs(cycle - 0.5) +
                                      8.0 * step * (PolyBlamp(cycle, step) - PolyBlamp(half, step)));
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

// Waves with jumps or corners are drawn four times finer than the clip's rate, softened at every jump
// (above), and brought down to the clip's rate through a low-pass filter, so what would fold back
// past the Nyquist limit is gone before it can.
constexpr int kOversample = 4;
constexpr int kTaps = 96;
constexpr double kCutoffHz = 9500.0;

const std::array<double, kTaps>& DecimationFilter() {
    static const std::array<double, kTaps> taps = [] {
        std::array<double, kTaps> made{};
        const double cutoff = kCutoffHz / (AudioClip::kSampleRate * kOversample);
        double sum = 0.0;
        for (int i = 0; i < kTaps; ++i) {
            const double centre = i - (kTaps - 1) / 2.0;
            const double sinc = std::sin(kTwoPi * cutoff * centre) / (std::numbers::pi * centre);
            const double window =
                0.42 - 0.5 * std::cos(kTwoPi * i / (kTaps - 1)) + 0.08 * std::cos(2.0 * kTwoPi * i / (kTaps - 1));
            made[static_cast<size_t>(i)] = sinc * window;
            sum += made[static_cast<size_t>(i)];
        }
        for (double& tap : made) tap /= sum;
        return made;
    }();
    return taps;
}

/// `count` samples of the layer's wave at the clip's rate, without envelope. The phase runs on before
/// the layer's start and after its end, so the filter sees the wave itself at both edges.
std::vector<float> BandLimitedWave(const SynthLayer& layer, double length, size_t count, double sweep) {
    const double fineRate = static_cast<double>(AudioClip::kSampleRate) * kOversample;
    const auto phaseAt = [&](double local) {
        return sweep == 0.0 ? layer.StartHz * local
                            : layer.StartHz * length / sweep * std::expm1(sweep * local / length);
    };
    const long half = kTaps / 2;
    const long fineCount = static_cast<long>(count) * kOversample + kTaps;
    std::vector<double> fine(static_cast<size_t>(fineCount));
    double before = phaseAt(-(half + 1) / fineRate);
    for (long j = 0; j < fineCount; ++j) {
        const double phase = phaseAt(static_cast<double>(j - half) / fineRate);
        fine[static_cast<size_t>(j)] = Oscillator(layer.Shape, phase, phase - before);
        before = phase;
    }
    const std::array<double, kTaps>& taps = DecimationFilter();
    std::vector<float> wave(count);
    for (size_t i = 0; i < count; ++i) {
        // Output sample i sits at fine sample i * kOversample + half; the filter is centred on it.
        const size_t from = i * kOversample + 1;
        double sum = 0.0;
        for (size_t k = 0; k < static_cast<size_t>(kTaps); ++k) sum += taps[k] * fine[from + k];
        wave[i] = static_cast<float>(sum);
    }
    return wave;
}

void AddLayer(const SynthLayer& layer, float clipSeconds, uint32_t seed, std::vector<float>& out) {
    const double rate = AudioClip::kSampleRate;
    const double length = layer.Length > 0.0f ? layer.Length : clipSeconds - layer.Start;
    if (length <= 0.0 || layer.StartHz <= 0.0f || layer.EndHz <= 0.0f) return;
    const size_t first = static_cast<size_t>(std::lround(layer.Start * rate));
    const size_t room = out.size() - std::min(first, out.size());
    const size_t count = std::min(static_cast<size_t>(std::lround(length * rate)), room);
    const double sweep = std::log(static_cast<double>(layer.EndHz) / layer.StartHz);

    const bool bandLimited = layer.Shape != SynthLayer::Wave::Noise && layer.Shape != SynthLayer::Wave::Sine;
    const std::vector<float> wave = bandLimited ? BandLimitedWave(layer, length, count, sweep) : std::vector<float>{};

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
        } else if (bandLimited) {
            value = wave[i];
        } else {
            value = Oscillator(layer.Shape, phase, phase - before);
        }
        const double clipTime = (first + i) / rate;
        const float tremolo =
            1.0f - layer.TremoloDepth * 0.5f * static_cast<float>(1.0 - std::cos(kTwoPi * layer.TremoloHz * clipTime));
        out[first + i] += value * layer.Gain * Envelope(layer, local, length) * tremolo;
    }
}

}  // namespace

size_t Synthesiser::Frames(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * AudioClip::kSampleRate));
}

AudioClip Synthesiser::Synthesise(std::string name, float seconds, std::span<const SynthLayer> layers, uint32_t seed) {
    AudioClip clip;
    clip.Name = std::move(name);
    clip.SampleRate = AudioClip::kSampleRate;
    clip.Samples.assign(Frames(seconds), 0.0f);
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

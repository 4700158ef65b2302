/*
 * Passes each sample through a ring buffer while a smoothed gain follows the loudest sample
 * waiting there. Gain and buffer carry over between calls, so a stream can be processed in blocks
 * of any size.
 */
#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace tank {
namespace {

constexpr double kLookAheadSeconds = 0.002;
constexpr double kReleaseSeconds = 0.12;

}  // namespace

Limiter::Limiter(int sampleRate, float ceiling)
    : _ceiling(ceiling), _delay(static_cast<size_t>(std::max(1.0, std::round(kLookAheadSeconds * sampleRate))), 0.0f) {
    // Most of the way down within the look-ahead, so the hard ceiling rarely has anything to do.
    _attack = static_cast<float>(1.0 - std::exp(-4.0 / static_cast<double>(_delay.size())));
    _release = static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * sampleRate)));
}

void Limiter::Process(std::span<float> samples) {
    for (float& sample : samples) {
        const float incoming = sample;
        sample = _delay[_next];
        _delay[_next] = incoming;
        _next = (_next + 1) % _delay.size();

        float peak = 0.0f;
        for (float ahead : _delay) peak = std::max(peak, std::abs(ahead));
        // A peak of 2.0 under a ceiling of 0.9 asks for a gain of 0.45.
        const float wanted = peak > _ceiling ? _ceiling / peak : 1.0f;
        _gain += (wanted - _gain) * (wanted < _gain ? _attack : _release);
        sample = std::clamp(sample * _gain, -_ceiling, _ceiling);
    }
}

}  // namespace tank

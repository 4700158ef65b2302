#pragma once
// Mixes the playing voices into one mono stream. Every voice is scaled by a fixed headroom before
// the sum, and the sum goes through a limiter, so a pile-up of shots and explosions never clips.
// Not thread-safe: the device backend guards it.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/limiter.h"

namespace tank {

class SoftwareMixer {
public:
    /// Voices that can sound at once.
    static constexpr int kMaxVoices = 32;
    /// Gain on every voice before the sum (-6 dB).
    static constexpr float kHeadroom = 0.5f;
    /// The loudest sample of the mix (-3 dBFS).
    static constexpr float kCeiling = 0.7f;

    explicit SoftwareMixer(int sampleRate) : _limiter(sampleRate, kCeiling) {}

    /// Starts playing `samples` (at the mixer's rate; they must outlive the voice) at `volume` 0..1;
    /// 0 when every voice is busy.
    uint32_t Start(std::span<const float> samples, float volume, bool loop);
    void SetVolume(uint32_t voice, float volume);
    void Stop(uint32_t voice);
    /// False once a one-shot has played out or the voice was stopped.
    bool IsPlaying(uint32_t voice) const;

    /// Writes the next `out.size()` samples of the mix.
    void Render(std::span<float> out);

private:
    struct Voice {
        uint32_t Id;
        std::span<const float> Samples;
        size_t Position;
        float Volume;
        bool Loop;
    };

    std::vector<Voice> _voices;
    Limiter _limiter;
    uint32_t _next = 1;
};

}  // namespace tank

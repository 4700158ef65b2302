/*
 * Keeps the sounding voices in one list and sums them in Render; an id that is not in the list has
 * ended, was stopped or never started.
 */
#include "platform/audio/software_mixer.h"

#include <algorithm>

namespace tank {

uint32_t SoftwareMixer::Start(std::span<const float> samples, float volume, bool loop) {
    // Empty samples are refused because a loop over them would make Render read past their end.
    if (samples.empty() || static_cast<int>(_voices.size()) >= kMaxVoices) return 0;
    const uint32_t id = _next++;
    // 0 means no voice, so the counter skips it on overflow.
    if (_next == 0) _next = 1;
    _voices.push_back({id, samples, 0, std::clamp(volume, 0.0f, 1.0f), loop});
    return id;
}

void SoftwareMixer::SetVolume(uint32_t voice, float volume) {
    for (Voice& each : _voices)
        if (each.Id == voice) each.Volume = std::clamp(volume, 0.0f, 1.0f);
}

void SoftwareMixer::Stop(uint32_t voice) {
    std::erase_if(_voices, [voice](const Voice& each) { return each.Id == voice; });
}

bool SoftwareMixer::IsPlaying(uint32_t voice) const {
    return voice != 0 &&
           std::any_of(_voices.begin(), _voices.end(), [voice](const Voice& each) { return each.Id == voice; });
}

void SoftwareMixer::Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : _voices) {
        const float gain = voice.Volume * kHeadroom;
        for (float& sample : out) {
            // Checked before each read, so a loop can wrap inside a buffer: 3 samples fill 8
            // outputs as 0 1 2 0 1 2 0 1.
            if (voice.Position >= voice.Samples.size()) {
                if (!voice.Loop) break;
                voice.Position = 0;
            }
            sample += voice.Samples[voice.Position++] * gain;
        }
    }
    std::erase_if(_voices, [](const Voice& voice) { return !voice.Loop && voice.Position >= voice.Samples.size(); });
    _limiter.Process(out);
}

}  // namespace tank

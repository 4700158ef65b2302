#pragma once
// Sound through SDL2_mixer: each clip becomes a mixer chunk in the device's format when it is prepared,
// and each voice plays on a free mixer channel. SDL stays inside the .cpp file.
//
// The device is process-wide, so at most one backend is open at a time. Which driver is used follows
// SDL's own rules (SDL_AUDIODRIVER=dummy gives a silent device that still plays in real time).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/result.h"

struct Mix_Chunk;

namespace tank {

class SdlMixerBackend final : public AudioBackend {
public:
    /// Voices that can sound at once.
    static constexpr int kChannels = 32;

    /// Opens the default sound device; the error carries SDL's reason when it cannot.
    static Result<std::unique_ptr<SdlMixerBackend>> Open();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    void Prepare(const AudioClip& clip) override;
    AudioVoice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;

    /// The device's sample rate, Hz, format (an SDL AUDIO_* value) and channel count.
    int DeviceFrequency() const { return _frequency; }
    uint16_t DeviceFormat() const { return _format; }
    int DeviceChannels() const { return _deviceChannels; }

private:
    struct PreparedClip {
        const AudioClip* Clip = nullptr;
        std::vector<uint8_t> Bytes;  // the chunk's samples; the mixer reads them in place
        Mix_Chunk* Chunk = nullptr;
    };

    SdlMixerBackend(int frequency, uint16_t format, int channels);
    Mix_Chunk* ChunkOf(const AudioClip& clip) const;
    /// The mixer channel still playing `voice`, or -1.
    int ChannelOf(AudioVoice voice) const;

    int _frequency;
    uint16_t _format;
    int _deviceChannels;
    std::vector<std::unique_ptr<PreparedClip>> _clips;
    std::vector<uint32_t> _channelVoices;  // the voice each mixer channel last started
    uint32_t _nextSerial = 1;
};

}  // namespace tank

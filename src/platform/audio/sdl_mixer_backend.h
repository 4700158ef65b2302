#pragma once
// Sound through SDL2_mixer: the mixer owns the device and hands each buffer it needs to our own
// software mixer (headroom and a limiter, so nothing clips), which plays every voice. Each clip is
// converted to the device's rate when it is prepared. SDL stays inside the .cpp file.
//
// The device is process-wide, so at most one backend is open at a time. Which driver is used follows
// SDL's own rules (SDL_AUDIODRIVER=dummy gives a silent device that still plays in real time;
// SDL_AUDIODRIVER=disk writes what would be heard to a file).
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/software_mixer.h"
#include "platform/core/result.h"

namespace tank {

class SdlMixerBackend final : public AudioBackend {
public:
    /// Voices that can sound at once.
    static constexpr int kChannels = SoftwareMixer::kMaxVoices;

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
        std::vector<float> Samples;  // mono, at the device's rate
    };

    SdlMixerBackend(int frequency, uint16_t format, int channels);
    const PreparedClip* PreparedOf(const AudioClip& clip) const;
    /// Called by SDL2_mixer on the audio thread for every buffer of the device.
    static void Fill(void* backend, uint8_t* stream, int bytes);

    int _frequency;
    uint16_t _format;
    int _deviceChannels;
    std::vector<std::unique_ptr<PreparedClip>> _clips;
    mutable std::mutex _clipsLock;  // clips are prepared on the sound manager's worker
    mutable std::mutex _lock;  // the mixer is shared with the audio thread
    SoftwareMixer _mixer;
    std::vector<float> _mono;  // the audio thread's scratch buffer
};

}  // namespace tank

#pragma once
// The backend of headless runs and tests: no sound, but the same playing state as the device. A voice
// plays until its clip's length has passed on the engine's unscaled clock (so a paused game still lets
// sounds end); looped voices play until stopped.
#include <vector>

#include "platform/audio/audio_backend.h"

namespace tank {

class Clock;

class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(const Clock& clock) : _clock(clock) {}

    bool PlaysSamples() const override { return false; }
    void Prepare(const AudioClip&) override {}
    AudioVoice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(AudioVoice, float) override {}
    void Stop(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;

private:
    struct Playing {
        AudioVoice Voice;
        double EndsAt;  // unscaled seconds; infinite for a loop
    };

    const Clock& _clock;
    std::vector<Playing> _playing;
    uint32_t _nextVoice = 1;
};

}  // namespace tank

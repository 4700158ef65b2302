#pragma once
// Where the sound manager sends its clips: the sound device (SDL2_mixer) or a silent stand-in.
// Backends know nothing of tracks or muting; they get the final volume of every voice.
#include <cstdint>

namespace tank {

struct AudioClip;

/// One playing of a clip; the empty voice (0) plays nothing.
struct AudioVoice {
    uint32_t Value = 0;

    explicit operator bool() const { return Value != 0; }
    friend bool operator==(AudioVoice, AudioVoice) = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// False for a backend that only keeps time: it needs clips' lengths, never their samples.
    virtual bool PlaysSamples() const { return true; }
    /// Readies a clip before its first Play (conversion to the device format happens here, not while
    /// playing). The clip must stay where it is until the backend goes. A backend that plays samples must take
    /// this from a worker thread while the others are called from the frame loop.
    virtual void Prepare(const AudioClip& clip) = 0;
    /// Starts a prepared clip at `volume` 0..1, repeating until stopped when `loop`; the empty voice
    /// when it cannot play (unprepared clip, every channel busy).
    virtual AudioVoice Play(const AudioClip& clip, float volume, bool loop) = 0;
    /// Changes the volume 0..1 of a voice still playing.
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    /// Ends the voice now; a voice that already ended is ignored.
    virtual void Stop(AudioVoice voice) = 0;
    /// False once the voice's clip has played out or it was stopped.
    virtual bool IsPlaying(AudioVoice voice) const = 0;
};

}  // namespace tank

#pragma once
// An audio backend that writes down what it is told and lets the test end voices, so tests can check
// the final volumes the sound manager sends. The manager owns it; a test keeps a pointer for as long
// as its engine lives.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"

namespace tank::testing {

class RecordingAudioBackend final : public AudioBackend {
public:
    struct Call {
        std::string What;  // "Play", "SetVolume" or "Stop"
        std::string Clip;
        AudioVoice Voice;
        float Volume = 0.0f;
        bool Loop = false;
        size_t Samples = 0;  // of the clip played
    };
    struct Readied {
        std::string Clip;
        size_t Samples = 0;
    };

    /// Every call in order.
    std::vector<Call> Calls;
    /// Names of the clips prepared; read it only when the backend does not play samples (no worker then).
    std::vector<std::string> Prepared;

    /// Like the null backend, it asks for clips' lengths only, unless `playsSamples` (as the device does).
    explicit RecordingAudioBackend(bool playsSamples = false) : _playsSamples(playsSamples) {}
    /// Also copies every call to `survivor`, which outlives the backend (for tests that replace it).
    explicit RecordingAudioBackend(std::vector<Call>* survivor) : _survivor(survivor) {}

    bool PlaysSamples() const override { return _playsSamples; }
    // Called on the sound manager's worker when it plays samples.
    void Prepare(const AudioClip& clip) override {
        std::lock_guard guard(_preparing);
        Prepared.push_back(clip.Name);
        _readied.push_back({clip.Name, clip.Samples.size()});
    }
    /// Every Prepare so far, with the samples the clip held then.
    std::vector<Readied> ReadiedSoFar() const {
        std::lock_guard guard(_preparing);
        return _readied;
    }
    AudioVoice Play(const AudioClip& clip, float volume, bool loop) override {
        const AudioVoice voice{_next++};
        _live.push_back({voice, clip.Name});
        Record({"Play", clip.Name, voice, volume, loop, clip.Samples.size()});
        return voice;
    }
    void SetVolume(AudioVoice voice, float volume) override { Record({"SetVolume", NameOf(voice), voice, volume}); }
    void Stop(AudioVoice voice) override {
        Record({"Stop", NameOf(voice), voice});
        End(voice);
    }
    bool IsPlaying(AudioVoice voice) const override {
        return std::any_of(_live.begin(), _live.end(), [voice](const Live& live) { return live.Voice == voice; });
    }

    /// Makes a voice end as if its clip had played out.
    void End(AudioVoice voice) {
        std::erase_if(_live, [voice](const Live& live) { return live.Voice == voice; });
    }

private:
    struct Live {
        AudioVoice Voice;
        std::string Clip;
    };
    std::string NameOf(AudioVoice voice) const {
        auto found =
            std::find_if(_live.begin(), _live.end(), [voice](const Live& live) { return live.Voice == voice; });
        return found == _live.end() ? std::string() : found->Clip;
    }

    void Record(const Call& call) {
        Calls.push_back(call);
        if (_survivor) _survivor->push_back(call);
    }

    std::vector<Live> _live;
    uint32_t _next = 1;
    std::vector<Call>* _survivor = nullptr;
    bool _playsSamples = false;
    mutable std::mutex _preparing;
    std::vector<Readied> _readied;
};

}  // namespace tank::testing

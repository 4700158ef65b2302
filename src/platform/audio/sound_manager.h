#pragma once
// Every sound of the running engine goes through here: the clips by name, two tracks (music and
// effects) each with a volume and a mute switch, and the backend that makes the noise.
//
// The clip library's clips start without samples: a backend that plays nothing needs only their lengths. For one
// that plays samples a worker thread of the manager synthesises and readies them off the frame loop; a clip played
// before the worker got to it is made then (or waited for while the worker makes it), so it always plays whole.
//
// Ownership: one manager per Engine, one of its services, made on first use (SoundManager::Current()) with the
// null backend and the clip library's clips, or by Initialise, which the app calls once after making the engine
// to pick the sound device. It goes with the engine: every Engine (every test) starts with fresh tracks and no
// voices.
//
// A voice's final volume is its own volume × its track's volume, or 0 while the track is muted; the
// backend is told again whenever a track changes, so muted loops keep running silently and come back
// in step when unmuted.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/result.h"

namespace tank {

class SoundManager {
public:
    enum class Track { Music, Effects };

    /// The running engine's manager, made with the null backend on first use.
    static SoundManager& Current();
    /// The running engine's manager, or nullptr when none was made.
    static SoundManager* Existing();
    /// Picks the running engine's backend: the sound device through SDL2_mixer, or the null backend
    /// when `headless`. When the device cannot open, the null backend is used and the error says why.
    /// Voices of an earlier backend are stopped, so call it before the first scene loads.
    [[nodiscard]] static Status Initialise(bool headless);
    /// The same with a backend of the caller's (tests record what the backend is told).
    static SoundManager& Initialise(std::unique_ptr<AudioBackend> backend);

    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    /// The clip of that name, or nullptr.
    const AudioClip* FindClip(std::string_view name) const;
    /// Adds a clip under its name; refused when the name is taken.
    [[nodiscard]] Status AddClip(AudioClip clip);

    /// Starts `clip` on `track` at `volume` 0..1; the empty voice when it cannot play.
    AudioVoice Play(const AudioClip& clip, float volume, bool loop, Track track);
    /// Plays the named clip once on the effects track; warns and returns the empty voice for an unknown name.
    AudioVoice PlayOneShot(std::string_view clipName, float volume = 1.0f);
    /// Loops the named clip on the music track in place of the music playing now.
    AudioVoice PlayMusic(std::string_view clipName, float volume = 1.0f);
    void StopMusic();
    /// The music voice playing now, or the empty voice.
    AudioVoice Music() const { return _music; }
    void Stop(AudioVoice voice);
    bool IsPlaying(AudioVoice voice) const;
    /// Changes a playing voice's own volume 0..1 (its track's volume and mute still apply).
    void SetVoiceVolume(AudioVoice voice, float volume);

    void Mute(Track track) { SetMuted(track, true); }
    void Unmute(Track track) { SetMuted(track, false); }
    bool IsMuted(Track track) const { return State(track).Muted; }
    /// A track's volume 0..1 (out-of-range values are clamped); 1 unless set.
    void SetVolume(Track track, float volume);
    float Volume(Track track) const { return State(track).Volume; }

private:
    int _hook = 0;
    struct TrackState {
        float Volume = 1.0f;
        bool Muted = false;
    };
    struct Voice {
        AudioVoice Id;
        Track On;
        float Volume;
    };

    explicit SoundManager(std::unique_ptr<AudioBackend> backend);
    static SoundManager& Make(std::unique_ptr<AudioBackend> backend);
    void ReplaceBackend(std::unique_ptr<AudioBackend> backend);
    /// Readies every clip the backend can use now, and starts the worker on the rest if it needs their samples.
    void PrepareClips();
    /// Gives the library clip `index` of _library its samples and readies it, unless done; waits while another
    /// thread does it.
    void MakeReady(size_t index);
    /// A library clip about to play that the worker did not reach yet is made now.
    void MakeReadyBeforePlay(const AudioClip& clip);
    void StopMaking();
    TrackState& State(Track track) { return _tracks[static_cast<int>(track)]; }
    const TrackState& State(Track track) const { return _tracks[static_cast<int>(track)]; }
    float Gain(Track track) const;
    void SetMuted(Track track, bool muted);
    void ApplyTrack(Track track);
    /// End of frame: forgets voices that ended.
    void DropEnded();

    std::unique_ptr<AudioBackend> _backend;
    std::deque<AudioClip> _clips;  // a deque keeps clips in place, as backends require
    enum class Making { Waiting, Busy, Ready };
    struct LibraryClip {
        AudioClip* Clip;  // its index in the clip library is its index here
        Making State = Making::Waiting;
    };
    std::vector<LibraryClip> _library;
    std::mutex _makingLock;  // guards every State, and a clip's samples until it is Ready
    std::condition_variable _made;
    std::atomic<bool> _allReady = false;  // lets Play skip the look-up once every clip is made
    std::jthread _maker;
    TrackState _tracks[2];
    std::vector<Voice> _voices;
    AudioVoice _music;
};

}  // namespace tank

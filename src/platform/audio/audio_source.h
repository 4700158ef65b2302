#pragma once
// Plays one clip, named in data, through the sound manager: on a track, at a volume, once or looped.
// With PlayOnAwake it starts each time it is enabled (a pooled bullet sounds again when reused); it
// stops when disabled or destroyed.
//
//   {"type": "AudioSource", "fields": {"_clip": "EngineHum", "_loop": true, "_volume": 0.6}}
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/audio/sound_manager.h"
#include "platform/data/enum_names.h"
#include "platform/scene/component.h"

template <>
struct tank::EnumNames<tank::SoundManager::Track> {
    using Track = tank::SoundManager::Track;
    static constexpr EnumName<Track> Values[] = {{"Music", Track::Music}, {"Effects", Track::Effects}};
};

namespace tank {

template <class T>
class TypeBuilder;

class AudioSource : public Component {
public:
    AudioSource() = default;
    /// Copies the settings, not what is playing.
    AudioSource(const AudioSource& other);

    /// Starts the clip from the beginning (again, if it is playing); warns once per name it cannot find.
    /// Without a clip set it does nothing.
    void Play();
    void Stop();
    /// True while the clip sounds; a one-shot clip stops by itself once its length has passed.
    bool IsPlaying() const;

    const std::string& Clip() const { return _clip; }
    /// Takes effect at the next Play.
    void SetClip(std::string name) { _clip = std::move(name); }
    bool Loop() const { return _loop; }
    /// Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    /// 0..1, applied at once to the clip playing.
    void SetVolume(float volume);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    SoundManager::Track Track() const { return _track; }
    /// Takes effect at the next Play.
    void SetTrack(SoundManager::Track track) { _track = track; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<AudioSource>& type);

private:
    std::string _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _playOnAwake = true;
    SoundManager::Track _track = SoundManager::Track::Effects;

    AudioVoice _voice;
    std::string _missingClip;  // the name last warned about, so a pooled source warns once
};

}  // namespace tank

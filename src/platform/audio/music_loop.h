#pragma once
// The music of a screen: while enabled, its clip loops on the music track in place of whatever music
// played before. When it goes it stops the music only if that is still its own, so the next screen's
// music, started first, keeps playing.
//
//   {"type": "MusicLoop", "fields": {"_clip": "MenuMusic", "_volume": 0.8}}
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/scene/component.h"

namespace tank {

template <class T>
class TypeBuilder;

class MusicLoop : public Component {
public:
    MusicLoop() = default;
    /// Copies the settings, not what is playing.
    MusicLoop(const MusicLoop& other) : Component(other), _clip(other._clip), _volume(other._volume) {}

    const std::string& Clip() const { return _clip; }
    void SetClip(std::string name) { _clip = std::move(name); }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<MusicLoop>& type);

private:
    std::string _clip;
    float _volume = 1.0f;
    AudioVoice _voice;
};

}  // namespace tank

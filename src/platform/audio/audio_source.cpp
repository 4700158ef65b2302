/*
 * Plays a named clip through the sound manager, holding at most one voice at a time. Play stores
 * the new voice in _voice, and Stop, IsPlaying and SetVolume act on it. Play asks for the Current
 * manager; the others use Existing and cope with there being none.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/data/component_registration.h"

namespace tank {

// _voice and _missingClip start empty, so stopping the copy cannot cut off the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      _clip(other._clip),
      _loop(other._loop),
      _volume(other._volume),
      _playOnAwake(other._playOnAwake),
      _track(other._track) {}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("_clip", &AudioSource::_clip)
        .Field("_loop", &AudioSource::_loop)
        .Field("_volume", &AudioSource::_volume)
        .Field("_playOnAwake", &AudioSource::_playOnAwake)
        .Field("_track", &AudioSource::_track)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

TANK_REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
    SoundManager& sounds = SoundManager::Current();
    // Comes before the name checks, so Play with an empty or unknown name still silences the
    // previous clip.
    sounds.Stop(_voice);
    _voice = {};
    if (_clip.empty()) return;  // no clip set yet (a source built in code)
    const AudioClip* clip = sounds.FindClip(_clip);
    if (!clip) {
        // Only the last missing name is kept, so switching between two missing names warns at each
        // switch.
        if (_missingClip != _clip)
            Log::Warning("AudioSource on '{}': no clip named '{}'", GetGameObject().Name(), _clip);
        _missingClip = _clip;
        return;
    }
    _voice = sounds.Play(*clip, _volume, _loop, _track);
}

void AudioSource::Stop() {
    if (SoundManager* sounds = SoundManager::Existing()) sounds->Stop(_voice);
    _voice = {};
}

bool AudioSource::IsPlaying() const {
    const SoundManager* sounds = SoundManager::Existing();
    return sounds && sounds->IsPlaying(_voice);
}

void AudioSource::SetVolume(float volume) {
    // Stored even when nothing is playing, since the next Play starts at this volume.
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (SoundManager* sounds = SoundManager::Existing()) sounds->SetVoiceVolume(_voice, _volume);
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace tank

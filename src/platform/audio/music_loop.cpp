/*
 * Plays a named clip as the sound manager's music while the component is enabled, keeping the
 * voice to recognise its own music later.
 */
#include "platform/audio/music_loop.h"

#include "platform/audio/sound_manager.h"
#include "platform/data/component_registration.h"

namespace tank {

void MusicLoop::Describe(TypeBuilder<MusicLoop>& type) {
    type.Field("_clip", &MusicLoop::_clip).Field("_volume", &MusicLoop::_volume);
}

TANK_REGISTER_COMPONENT(MusicLoop);

void MusicLoop::OnEnable() {
    if (!_clip.empty()) _voice = SoundManager::Current().PlayMusic(_clip, _volume);
}

void MusicLoop::OnDisable() {
    SoundManager* sounds = SoundManager::Existing();
    // Music started since by something else has another voice and plays on.
    if (sounds && _voice && sounds->Music() == _voice) sounds->StopMusic();
    _voice = {};
}

}  // namespace tank

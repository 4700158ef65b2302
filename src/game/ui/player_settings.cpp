#include "game/ui/player_settings.h"

#include "game/data/player_data.h"
#include "platform/audio/sound_manager.h"
#include "platform/haptics/haptics.h"

namespace tank::game::PlayerSettings {
namespace {

void ApplyTrack(SoundManager::Track track, bool on) {
    SoundManager& sound = SoundManager::Current();
    if (!on) {
        sound.Mute(track);
        return;
    }
    sound.Unmute(track);
    sound.SetVolume(track, 1.0f);
}

}  // namespace

void ApplyMusic(bool on) { ApplyTrack(SoundManager::Track::Music, on); }

// The UI's sound switch of the view framework would also silence the music track here, so only the effects track
// is switched: turning effects back on must not bring back music the player turned off.
void ApplySound(bool on) { ApplyTrack(SoundManager::Track::Effects, on); }

void ApplyVibration(bool on, bool play) {
    Haptics::SetEnabled(on);
    if (on && play) Haptics::Play(HapticPreset::Light);
}

void ApplyStored() {
    const PlayerData& record = PlayerData::Instance();
    ApplyMusic(record.MusicOn);
    ApplySound(record.SoundOn);
    ApplyVibration(record.VibrationOn, false);
}

}  // namespace tank::game::PlayerSettings

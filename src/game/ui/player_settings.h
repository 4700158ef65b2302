#pragma once
// What the player's three switches do to the engine's services: music is the sound manager's music track, sound
// its effects track (the UI's clicks play there too), vibration the haptics' global switch. Applied at start-up
// from the player record, so a player who muted the music is not greeted by it, and again at every toggle.
namespace tank::game::PlayerSettings {

/// Unmutes the music track at full volume, or mutes it.
void ApplyMusic(bool on);
/// Unmutes the effects track at full volume, or mutes it.
void ApplySound(bool on);
/// Switches haptics; a short selection rumble when switched on with `play`.
void ApplyVibration(bool on, bool play);
/// The record's MusicOn, SoundOn and VibrationOn, without a rumble.
void ApplyStored();

}  // namespace tank::game::PlayerSettings

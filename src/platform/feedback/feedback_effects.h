#pragma once
// What plays the Particles and CameraShake entries of every FeedbackPlayer: the engine's EffectPool and CameraShake.
// The app installs it only when frames are seen; headless, those entries cost nothing and change nothing.
//
//   {"Kind": "Particles", "Effect": "MuzzleFlash", "Target": "Turret/Muzzle"}   along the muzzle's forward axis
//   {"Kind": "Particles", "Effect": "Scorch"}                                    straight up from where it played
//   {"Kind": "CameraShake", "Intensity": 0.5, "Duration": 0.4}                   half a metre of sway for 0.4 s
namespace tank {

/// Registers the handlers for the running engine.
void InstallFeedbackEffects();

}  // namespace tank

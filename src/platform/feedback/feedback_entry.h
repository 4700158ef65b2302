#pragma once
// One step of a FeedbackPlayer, set in data: a sound, a music loop, a rumble, a scale punch, a recoil, or particles /
// a camera shake that a handler plays (feedback_effects.h).
//
//   {"Kind": "Sound", "Clip": "Explosion", "Volume": 0.8}
//   {"Kind": "Music", "Clip": "PlayMusic", "Volume": 0.6}
//   {"Kind": "ScalePunch", "Target": "Turret", "Punch": 0.25, "Duration": 0.15}
//   {"Kind": "Recoil", "Target": "Turret/Barrel", "Punch": 0.3, "Duration": 0.18}
//   {"Kind": "CameraShake", "Intensity": 0.5, "Duration": 0.3}
#include <string>

#include "platform/data/enum_names.h"
#include "platform/haptics/haptic_preset.h"
#include "platform/scene/transform.h"

template <>
struct tank::EnumNames<tank::HapticPreset> {
    static constexpr EnumName<HapticPreset> Values[] = {{"Light", HapticPreset::Light},
                                                        {"Medium", HapticPreset::Medium},
                                                        {"Heavy", HapticPreset::Heavy},
                                                        {"Success", HapticPreset::Success},
                                                        {"Failure", HapticPreset::Failure}};
};

namespace tank {

template <class T>
class TypeBuilder;

struct FeedbackEntry {
    enum class Kind { Sound, Haptic, ScalePunch, Particles, CameraShake, Music, Recoil };

    Kind Type = Kind::Sound;
    /// Sound: the clip played once on the effects track, and its volume 0..1. Music: the clip looped on
    /// the music track in place of the music playing.
    std::string Clip;
    float Volume = 1.0f;
    /// Haptic: the rumble.
    HapticPreset Haptic = HapticPreset::Medium;
    /// ScalePunch: the transform that swells and settles back (the player's owner when empty), by how
    /// much of its scale (0.2 = 20% larger at the peak), over Duration seconds. Recoil: the transform that kicks
    /// back along its parent's -z by Punch metres and returns, over Duration seconds. Particles: the effect
    /// points along the target's forward axis (straight up when empty).
    Ref<Transform> Target;
    float Punch = 0.2f;
    /// ScalePunch, Recoil, Particles, CameraShake: seconds.
    float Duration = 0.2f;
    /// Particles: which effect ("Sparks"). CameraShake: metres of sway.
    std::string Effect;
    float Intensity = 1.0f;

    static void Describe(TypeBuilder<FeedbackEntry>& type);
};

}  // namespace tank

template <>
struct tank::EnumNames<tank::FeedbackEntry::Kind> {
    using Kind = tank::FeedbackEntry::Kind;
    static constexpr EnumName<Kind> Values[] = {
        {"Sound", Kind::Sound},         {"Haptic", Kind::Haptic},           {"ScalePunch", Kind::ScalePunch},
        {"Particles", Kind::Particles}, {"CameraShake", Kind::CameraShake}, {"Music", Kind::Music},
        {"Recoil", Kind::Recoil}};
};

// The game's stock particle effects: sparks for hits and bounces, a flash at the muzzle, a burst, smoke, debris and a
// scorch for destruction, chips off crates, glints for pickups. Effects that feedback plays come from a pool of
// `Instances` each; for marks left on the ground that number is how many stay.
#include <utility>

#include "platform/render/particle_presets.h"

namespace tank::game {
namespace {

using Shape = ParticleSettings::Shape;
using BlendMode = ParticleSettings::BlendMode;

// Tuned for the arena's scale: a tank is about 2.6 m long, the ground is at y = 0.

/// Hits and ricochets: a quick spray of hot, bright specks that fall and cool from yellow to red.
ParticleSettings Sparks() {
    ParticleSettings s;
    s.Duration = 0.3f;
    s.Burst = 24;
    s.Lifetime = {0.25f, 0.6f};
    s.Speed = {4.0f, 9.0f};
    s.Size = {0.12f, 0.22f};
    s.EndSize = 0.4f;
    s.StartColor = {1.0f, 0.85f, 0.4f, 1.0f};
    s.EndColor = {1.0f, 0.3f, 0.05f, 1.0f};
    s.FadeOut = 0.6f;
    s.Gravity = 9.8f;
    s.Drag = 1.0f;
    s.Spread = 60.0f;
    s.Blend = BlendMode::Additive;
    s.Capacity = 64;
    return s;
}

/// A bullet glancing off a wall: a smaller, quicker spray thrown back off the surface.
ParticleSettings BounceSparks() {
    ParticleSettings s = Sparks();
    s.Burst = 14;
    s.Lifetime = {0.15f, 0.35f};
    s.Speed = {3.0f, 7.0f};
    s.Size = {0.1f, 0.18f};
    s.Spread = 70.0f;
    s.Capacity = 16;
    return s;
}

/// Where a bullet bounced: a small dark scuff on the wall that fades after a while.
ParticleSettings BounceMark() {
    ParticleSettings s;
    s.Duration = 0.1f;
    s.Burst = 1;
    s.Lifetime = {6.0f, 6.0f};
    s.Speed = {0.0f, 0.0f};
    s.Size = {0.55f, 0.7f};
    s.StartColor = s.EndColor = {0.08f, 0.07f, 0.06f, 0.55f};
    s.FadeOut = 0.3f;
    s.Form = Shape::Decal;
    s.Capacity = 1;
    s.Instances = 24;
    return s;
}

/// A shot leaving the barrel: a hot tongue of light along the shot that is gone in a tenth of a second.
ParticleSettings MuzzleFlash() {
    ParticleSettings s;
    s.Duration = 0.1f;
    s.Burst = 14;
    s.Lifetime = {0.06f, 0.14f};
    s.Speed = {3.0f, 9.0f};
    s.Size = {0.35f, 0.7f};
    s.EndSize = 0.3f;
    s.StartColor = {1.0f, 0.95f, 0.75f, 1.0f};
    s.EndColor = {1.0f, 0.5f, 0.1f, 1.0f};
    s.FadeOut = 0.5f;
    s.Drag = 6.0f;
    s.Spread = 22.0f;
    s.Blend = BlendMode::Additive;
    s.Capacity = 16;
    return s;
}

/// Destruction: the blast itself, a few large bright balls of light that swell and die within a fifth of a second.
ParticleSettings Burst() {
    ParticleSettings s;
    s.Duration = 0.1f;
    s.Burst = 7;
    s.Lifetime = {0.14f, 0.26f};
    s.Speed = {0.5f, 2.5f};
    s.Size = {2.2f, 3.4f};
    s.EndSize = 1.7f;
    s.StartColor = {1.0f, 0.95f, 0.7f, 1.0f};
    s.EndColor = {1.0f, 0.45f, 0.1f, 1.0f};
    s.FadeOut = 0.6f;
    s.Drag = 3.0f;
    s.Spread = 180.0f;
    s.Radius = 0.4f;
    s.Blend = BlendMode::Additive;
    s.Capacity = 8;
    s.Instances = 6;
    return s;
}

/// What stays of a destroyed tank on the floor: a dark, soft-edged scorch. Only the newest `Instances` stay.
ParticleSettings Scorch() {
    ParticleSettings s;
    s.Duration = 0.1f;
    s.Burst = 1;
    s.Lifetime = {1.0e6f, 1.0e6f};
    s.Speed = {0.0f, 0.0f};
    s.Size = {3.4f, 4.0f};
    s.StartColor = s.EndColor = {0.04f, 0.035f, 0.03f, 0.8f};
    s.FadeOut = 0.0f;
    s.Spin = 0.0f;
    s.UseFloor = true;
    s.Form = Shape::Decal;
    s.Capacity = 1;
    s.Instances = 16;
    return s;
}

/// A crate hit: wood chips knocked off that tumble and drop.
ParticleSettings Splinters() {
    ParticleSettings s;
    s.Duration = 0.1f;
    s.Burst = 8;
    s.Lifetime = {0.5f, 0.9f};
    s.Speed = {2.5f, 5.0f};
    s.Size = {0.08f, 0.18f};
    s.EndSize = 0.5f;
    s.StartColor = s.EndColor = {0.72f, 0.52f, 0.3f, 1.0f};
    s.FadeOut = 0.0f;
    s.Gravity = 12.0f;
    s.Spread = 60.0f;
    s.Spin = 540.0f;
    s.UseFloor = true;
    s.Form = Shape::Box;
    s.Capacity = 8;
    return s;
}

/// A shot's puff: slow grey puffs that swell, rise and thin out.
ParticleSettings Smoke() {
    ParticleSettings s;
    s.Duration = 0.5f;
    s.Burst = 8;
    s.Lifetime = {1.2f, 2.2f};
    s.Speed = {0.6f, 1.5f};
    s.Size = {0.8f, 1.2f};
    s.EndSize = 2.5f;
    s.StartColor = {0.25f, 0.25f, 0.25f, 0.9f};
    s.EndColor = {0.55f, 0.55f, 0.55f, 0.6f};
    s.FadeOut = 0.7f;
    s.Gravity = -1.0f;
    s.Drag = 1.5f;
    s.Spread = 40.0f;
    s.Radius = 0.3f;
    s.Spin = 40.0f;
    s.Capacity = 48;
    return s;
}

/// Destruction: a wreck that smokes on for a second, darker and longer than a shot's puff.
ParticleSettings WreckSmoke() {
    ParticleSettings s = Smoke();
    s.Duration = 1.2f;
    s.Rate = 10.0f;
    s.Lifetime = {1.4f, 2.6f};
    s.StartColor = {0.16f, 0.15f, 0.14f, 0.9f};
    s.EndColor = {0.5f, 0.5f, 0.5f, 0.5f};
    s.Instances = 6;
    return s;
}

/// Destruction: dark chunks thrown out that tumble, land, bounce and lie a while before they shrink away.
ParticleSettings Debris() {
    ParticleSettings s;
    s.Duration = 0.2f;
    s.Burst = 16;
    s.Lifetime = {2.5f, 3.5f};
    s.Speed = {4.0f, 8.0f};
    s.Size = {0.16f, 0.36f};
    s.EndSize = 0.5f;
    s.StartColor = s.EndColor = {0.25f, 0.22f, 0.2f, 1.0f};
    s.FadeOut = 0.0f;
    s.Gravity = 12.0f;
    s.Drag = 0.2f;
    s.Spread = 50.0f;
    s.Spin = 360.0f;
    s.UseFloor = true;
    s.Form = Shape::Box;
    s.Capacity = 32;
    return s;
}

/// Collected drops: white-gold glints all round that drift up, shrink and vanish (painted, not added, so they
/// stay coloured over a light ground).
ParticleSettings Pickup() {
    ParticleSettings s;
    s.Duration = 0.3f;
    s.Burst = 16;
    s.Lifetime = {0.4f, 0.8f};
    s.Speed = {1.0f, 2.5f};
    s.Size = {0.18f, 0.32f};
    s.EndSize = 0.2f;
    s.StartColor = {1.0f, 0.97f, 0.7f, 1.0f};
    s.EndColor = {1.0f, 0.8f, 0.2f, 1.0f};
    s.FadeOut = 0.5f;
    s.Gravity = -1.5f;
    s.Drag = 2.0f;
    s.Spread = 180.0f;
    s.Radius = 0.4f;
    s.Capacity = 32;
    return s;
}

const ParticlePresets::Registration kGameEffects({{"Sparks", Sparks()},
                                                  {"BounceSparks", BounceSparks()},
                                                  {"BounceMark", BounceMark()},
                                                  {"MuzzleFlash", MuzzleFlash()},
                                                  {"Burst", Burst()},
                                                  {"Scorch", Scorch()},
                                                  {"Splinters", Splinters()},
                                                  {"Smoke", Smoke()},
                                                  {"WreckSmoke", WreckSmoke()},
                                                  {"Debris", Debris()},
                                                  {"Pickup", Pickup()}});

}  // namespace
}  // namespace tank::game

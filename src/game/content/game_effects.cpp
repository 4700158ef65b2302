// The game's stock particle effects: sparks for hits, smoke and debris for destruction, glints for pickups.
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

/// Destruction: slow grey puffs that swell, rise and thin out.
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

/// Destruction: dark chunks thrown out that tumble, land and bounce on the ground.
ParticleSettings Debris() {
    ParticleSettings s;
    s.Duration = 0.2f;
    s.Burst = 12;
    s.Lifetime = {1.0f, 1.8f};
    s.Speed = {3.0f, 6.0f};
    s.Size = {0.12f, 0.28f};
    s.EndSize = 0.6f;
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

const ParticlePresets::Registration kGameEffects(
    {{"Sparks", Sparks()}, {"Smoke", Smoke()}, {"Debris", Debris()}, {"Pickup", Pickup()}});

}  // namespace
}  // namespace tank::game

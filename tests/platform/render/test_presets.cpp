/*
 * Builds four sets of particle settings and registers them under the names from the header, so
 * tests can load them by name. The builders start from default settings and override some fields,
 * and the registration object calls them while it is constructed during static initialisation,
 * with no call from a test.
 */
#include "platform/render/test_presets.h"

#include "platform/render/particle_presets.h"

namespace tank::testing {
namespace {

ParticleSettings Specks() {
    ParticleSettings s;
    s.Duration = 0.3f;
    s.Burst = 24;
    s.Lifetime = {0.25f, 0.6f};
    s.Speed = {4.0f, 9.0f};
    s.StartColor = {1.0f, 0.85f, 0.4f, 1.0f};
    s.Gravity = 9.8f;
    s.Blend = ParticleSettings::BlendMode::Additive;
    s.Capacity = 64;
    return s;
}

ParticleSettings Puff() {
    ParticleSettings s;
    s.Duration = 0.5f;
    s.Burst = 8;
    s.Lifetime = {1.2f, 2.2f};
    s.Speed = {0.6f, 1.5f};
    s.EndSize = 2.5f;
    // Gravity pulls down when positive, so the negative value makes puffs rise.
    s.Gravity = -1.0f;
    s.Capacity = 48;
    return s;
}

ParticleSettings Chunks() {
    ParticleSettings s;
    s.Duration = 0.2f;
    s.Burst = 12;
    s.Lifetime = {1.0f, 1.8f};
    s.Gravity = 12.0f;
    s.UseFloor = true;
    s.Form = ParticleSettings::Shape::Box;
    s.Capacity = 32;
    return s;
}

ParticleSettings Mark() {
    ParticleSettings s;
    s.Burst = 1;
    s.Lifetime = {1000.0f, 1000.0f};
    s.Speed = {0.0f, 0.0f};
    s.Size = {2.0f, 2.0f};
    // Equal start and end colours, with no fade-out, keep the mark's look constant over its
    // lifetime of 1000.
    s.StartColor = s.EndColor = {0.0f, 0.0f, 0.0f, 0.8f};
    s.FadeOut = 0.0f;
    s.UseFloor = true;
    s.Form = ParticleSettings::Shape::Decal;
    s.Capacity = 1;
    s.Instances = 3;
    return s;
}

const ParticlePresets::Registration kTestPresets({{TestPresets::kSpecks, Specks()},
                                                  {TestPresets::kPuff, Puff()},
                                                  {TestPresets::kChunks, Chunks()},
                                                  {TestPresets::kMark, Mark()}});

}  // namespace
}  // namespace tank::testing

// The game's stock particle effects are registered by the names its scenes and feedbacks use.
#include <gtest/gtest.h>

#include "platform/render/particle_presets.h"

namespace tank::game {
namespace {

TEST(GameEffectsTest, TheStockEffectsAreThereUnderTheirNames) {
    for (const char* name : {"Sparks", "Smoke", "Debris", "Pickup"}) {
        const ParticleSettings* preset = ParticlePresets::Find(name);
        ASSERT_NE(preset, nullptr) << name;
        EXPECT_EQ(preset->Preset, name);
        EXPECT_GT(preset->Burst, 0) << name;
        EXPECT_GE(preset->Capacity, preset->Burst) << name;
    }
}

}  // namespace
}  // namespace tank::game

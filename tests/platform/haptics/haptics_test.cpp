// Haptics: presets reach the backend only while enabled, and each preset means a distinct rumble.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/haptics/haptics.h"
#include "platform/haptics/recording_haptic_backend.h"

namespace tank::testing {
namespace {

// Checks that playing a preset hands its pattern to the installed backend, and that the patterns
// themselves stay in range and keep their relative feel. Each test starts with a backend that
// copies rumbles into _rumbles, so the size of that vector tells how many got through. Haptics is
// reached through static calls alone, so a test's changes would otherwise carry over into the next
// one.
class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { Haptics::SetBackend(std::make_unique<RecordingHapticBackend>(_rumbles)); }
    // Haptics are process-wide: leave them as every other test expects to find them.
    void TearDown() override {
        Haptics::SetBackend(nullptr);
        Haptics::SetEnabled(true);
    }

    std::vector<HapticPattern> _rumbles;
};

TEST_F(HapticsTest, APresetRumblesItsPatternOnlyWhileHapticsAreEnabled) {
    EXPECT_TRUE(Haptics::Enabled());
    Haptics::Play(HapticPreset::Heavy);
    ASSERT_EQ(_rumbles.size(), 1u);
    EXPECT_EQ(_rumbles[0].Milliseconds, HapticPattern::Of(HapticPreset::Heavy).Milliseconds);
    EXPECT_FLOAT_EQ(_rumbles[0].LowFrequency, HapticPattern::Of(HapticPreset::Heavy).LowFrequency);

    Haptics::SetEnabled(false);
    Haptics::Play(HapticPreset::Light);
    EXPECT_EQ(_rumbles.size(), 1u);
    Haptics::SetEnabled(true);
    Haptics::Play(HapticPreset::Light);
    // Two and not three: the Light played while disabled was dropped, not kept back until haptics
    // came on again.
    EXPECT_EQ(_rumbles.size(), 2u);
}

TEST_F(HapticsTest, PresetsAreDistinctRumblesWithinTheMotorsRange) {
    const HapticPreset presets[] = {HapticPreset::Light, HapticPreset::Medium, HapticPreset::Heavy,
                                    HapticPreset::Success, HapticPreset::Failure};
    for (HapticPreset preset : presets) {
        const HapticPattern pattern = HapticPattern::Of(preset);
        SCOPED_TRACE(static_cast<int>(preset));
        EXPECT_GT(pattern.Milliseconds, 0u);
        EXPECT_GE(pattern.LowFrequency, 0.0f);
        EXPECT_LE(pattern.LowFrequency, 1.0f);
        EXPECT_GE(pattern.HighFrequency, 0.0f);
        EXPECT_LE(pattern.HighFrequency, 1.0f);
        // Either motor may be at 0, but not both, or the preset could not be felt.
        EXPECT_GT(pattern.LowFrequency + pattern.HighFrequency, 0.0f);
    }
    // Weighs a rumble by both motor levels and its length, so a preset may be stronger by shaking
    // harder or longer. Levels 0.25 and 0.5 for 40 ms give 30.
    auto strength = [](HapticPreset preset) {
        const HapticPattern p = HapticPattern::Of(preset);
        return (p.LowFrequency + p.HighFrequency) * p.Milliseconds;
    };
    EXPECT_LT(strength(HapticPreset::Light), strength(HapticPreset::Medium));
    EXPECT_LT(strength(HapticPreset::Medium), strength(HapticPreset::Heavy));
    // Good news buzzes, bad news thuds.
    const HapticPattern success = HapticPattern::Of(HapticPreset::Success);
    const HapticPattern failure = HapticPattern::Of(HapticPreset::Failure);
    EXPECT_GT(success.HighFrequency, success.LowFrequency);
    EXPECT_GT(failure.LowFrequency, failure.HighFrequency);
}

TEST_F(HapticsTest, HeadlessInitialisationDropsTheBackendItHad) {
    // Passing true asks for headless mode, which replaces the recording backend from SetUp. The
    // Play that follows must do nothing and leave the vector empty.
    Haptics::Initialise(true);
    Haptics::Play(HapticPreset::Medium);
    EXPECT_TRUE(_rumbles.empty());
}

}  // namespace
}  // namespace tank::testing

// The mix: voices sum with headroom, a limiter keeps any pile-up below the ceiling, quiet material
// passes through untouched, and the gain comes back after a loud burst.
#include "platform/audio/software_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tank {
namespace {

constexpr int kRate = 22050;

std::vector<float> Sine(float hz, float level, size_t count) {
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = level * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
    return samples;
}

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(LimiterTest, QuietMaterialPassesUnchangedAndLoudBurstsStayBelowTheCeilingThenRecover) {
    Limiter limiter(kRate, 0.7f);
    std::vector<float> signal = Sine(440.0f, 0.5f, kRate);
    for (size_t i = kRate / 4; i < kRate / 4 + kRate / 10; ++i) signal[i] *= 4.0f;  // a burst at 2.0
    std::vector<float> out = signal;
    limiter.Process(out);

    const size_t latency = static_cast<size_t>(limiter.Latency());
    for (size_t i = 0; i < kRate / 5; ++i) ASSERT_FLOAT_EQ(out[i + latency], signal[i]) << "untouched at " << i;
    EXPECT_LE(Peak(out), 0.7f);
    EXPECT_GT(Peak(std::span(out).subspan(kRate / 4, kRate / 10)), 0.6f) << "the burst is held near the ceiling";
    // Half a second after the burst the gain is back: the tone has its level again.
    EXPECT_NEAR(Peak(std::span(out).subspan(kRate * 3 / 4)), 0.5f, 0.01f);
}

TEST(SoftwareMixerTest, VoicesSumWithHeadroomOneShotsEndAndLoopsRepeat) {
    SoftwareMixer mixer(kRate);
    const std::vector<float> tone = Sine(300.0f, 0.4f, 1000);
    const uint32_t once = mixer.Start(tone, 1.0f, false);
    const uint32_t loop = mixer.Start(tone, 0.5f, true);
    std::vector<float> out(1500);
    mixer.Render(out);
    const size_t latency = static_cast<size_t>(Limiter(kRate, SoftwareMixer::kCeiling).Latency());
    EXPECT_NEAR(out[100 + latency], tone[100] * 1.5f * SoftwareMixer::kHeadroom, 1e-5f);
    EXPECT_NEAR(out[1100 + latency], tone[100] * 0.5f * SoftwareMixer::kHeadroom, 1e-5f);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_TRUE(mixer.IsPlaying(loop));
    mixer.Stop(loop);
    EXPECT_FALSE(mixer.IsPlaying(loop));

    for (int i = 0; i < SoftwareMixer::kMaxVoices; ++i) EXPECT_NE(mixer.Start(tone, 1.0f, true), 0u);
    EXPECT_EQ(mixer.Start(tone, 1.0f, true), 0u) << "every voice busy";
}

}  // namespace
}  // namespace tank

// Clips made from recipes: the seed picks only the noise, layers sound where the timeline puts them, and a
// mix louder than full scale is scaled down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/synthesiser.h"

namespace tank {
namespace {

float Peak(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(SynthesiserTest, TheSeedPicksTheNoiseAndNothingElse) {
    const SynthLayer noise[] = {{.Shape = SynthLayer::Wave::Noise, .StartHz = 4000, .EndHz = 4000}};
    const SynthLayer tone[] = {{.Shape = SynthLayer::Wave::Sine, .StartHz = 440, .EndHz = 440}};
    EXPECT_NE(Synthesiser::Synthesise("a", 0.1f, noise, 1).Samples,
              Synthesiser::Synthesise("b", 0.1f, noise, 2).Samples);
    EXPECT_EQ(Synthesiser::Synthesise("a", 0.1f, tone, 1).Samples, Synthesiser::Synthesise("b", 0.1f, tone, 2).Samples);
}

TEST(SynthesiserTest, ALayerSoundsOnlyInsideItsSpanAndFadesInAndOut) {
    const SynthLayer layer[] = {{.Shape = SynthLayer::Wave::Sine,
                                 .StartHz = 300,
                                 .EndHz = 300,
                                 .Gain = 0.5f,
                                 .Start = 0.25f,
                                 .Length = 0.5f,
                                 .Attack = 0.05f,
                                 .DecayPower = 1.0f}};
    const AudioClip clip = Synthesiser::Synthesise("span", 1.0f, layer);
    const size_t rate = AudioClip::kSampleRate;
    EXPECT_EQ(Peak(clip.Samples, 0, rate / 4), 0.0f);
    EXPECT_EQ(Peak(clip.Samples, rate * 3 / 4 + 1), 0.0f);
    EXPECT_GT(Peak(clip.Samples, rate * 3 / 10, rate * 4 / 10), 0.4f);
    // The first and last hundredth of the span are still rising or nearly gone.
    EXPECT_LT(Peak(clip.Samples, rate / 4, rate / 4 + rate / 100), 0.15f);
    EXPECT_LT(Peak(clip.Samples, rate * 3 / 4 - rate / 100, rate * 3 / 4), 0.02f);
}

TEST(SynthesiserTest, AMixLouderThanFullScaleIsScaledDownToThePeak) {
    constexpr SynthLayer kFull{
        .Shape = SynthLayer::Wave::Square, .StartHz = 100, .EndHz = 100, .Gain = 1.0f, .DecayPower = 0};
    const SynthLayer loud[] = {kFull, kFull};
    const AudioClip clip = Synthesiser::Synthesise("loud", 0.1f, loud);
    EXPECT_FLOAT_EQ(Peak(clip.Samples), Synthesiser::kPeak);
}

}  // namespace
}  // namespace tank

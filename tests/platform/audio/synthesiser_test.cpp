// Clips made from recipes: the seed picks only the noise, layers sound where the timeline puts them, and a
// mix louder than full scale is scaled down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/synthesiser.h"

namespace tank {
namespace {

// Largest absolute sample in the half-open range [from, to). The end is cut to the clip's length,
// and an empty range gives 0, so a silence check on a range outside the clip would pass without
// testing anything.
float Peak(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(SynthesiserTest, TheSeedPicksTheNoiseAndNothingElse) {
    // The names differ in both comparisons, but only the samples are compared. Noise must change
    // with the seed, while the sine tone must be identical for seeds 1 and 2.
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

// Amplitude of the component at `hz` in a clip exactly one second long (so every whole-number pitch
// falls on a bin of its own).
double AmplitudeAt(const std::vector<float>& samples, double hz) {
    double re = 0.0;
    double im = 0.0;
    for (size_t n = 0; n < samples.size(); ++n) {
        const double angle = 2.0 * std::numbers::pi * hz * static_cast<double>(n) / AudioClip::kSampleRate;
        re += samples[n] * std::cos(angle);
        im -= samples[n] * std::sin(angle);
    }
    return 2.0 * std::hypot(re, im) / static_cast<double>(samples.size());
}

TEST(SynthesiserTest, WavesWithJumpsOrCornersAreBandLimitedSoNoHarmonicFoldsBackBelowNyquist) {
    using Wave = SynthLayer::Wave;
    struct Case {
        Wave Shape;
        std::vector<double> FoldedHz;  // where harmonics past the Nyquist limit would land
    };
    // At 2960 Hz the 4th to 11th harmonics (11840..32560 Hz) lie past 11025 Hz.
    const Case cases[] = {
        {Wave::Saw, {10210, 7250, 4290, 1330}},
        {Wave::Square, {7250, 1330, 4590, 10510}},
        {Wave::Triangle, {7250, 1330}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.Shape));
        const SynthLayer layer[] = {
            {.Shape = test.Shape, .StartHz = 2960, .EndHz = 2960, .Gain = 0.5f, .DecayPower = 0}};
        const AudioClip clip = Synthesiser::Synthesise("wave", 1.0f, layer);
        const double fundamental = AmplitudeAt(clip.Samples, 2960);
        EXPECT_GT(fundamental, 0.25);
        for (double hz : test.FoldedHz) {
            const double decibels = 20.0 * std::log10(AmplitudeAt(clip.Samples, hz) / fundamental);
            EXPECT_LT(decibels, -60.0) << hz << " Hz";
        }
    }
}

}  // namespace
}  // namespace tank

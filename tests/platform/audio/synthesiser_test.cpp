// Clips made from recipes: deterministic, as long as asked, never past full scale, layers where the
// timeline puts them, and the engine loop without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/game_sounds.h"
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

TEST(SynthesiserTest, EveryGameSoundIsTheSameEachTimeAsLongAsItsRecipeAndWithinFullScale) {
    const std::vector<AudioClip> first = GameSounds::SynthesiseAll();
    const std::vector<AudioClip> second = GameSounds::SynthesiseAll();
    ASSERT_EQ(first.size(), GameSounds::Recipes().size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Clips and recipes are matched by index, so SynthesiseAll has to keep the order of
        // Recipes.
        const GameSounds::Recipe& recipe = GameSounds::Recipes()[i];
        const AudioClip& clip = first[i];
        SCOPED_TRACE(clip.Name);
        EXPECT_EQ(clip.Name, recipe.Name);
        EXPECT_EQ(clip.SampleRate, AudioClip::kSampleRate);
        EXPECT_EQ(clip.Samples.size(), static_cast<size_t>(std::lround(recipe.Seconds * AudioClip::kSampleRate)));
        // Rounding to whole samples shifts the length by up to half a sample, which this
        // one-sample tolerance allows.
        EXPECT_NEAR(clip.Seconds(), recipe.Seconds, 1.0 / AudioClip::kSampleRate);
        // Exact equality, not a tolerance: two runs must give identical samples.
        EXPECT_EQ(clip.Samples, second[i].Samples);
        const float peak = Peak(clip.Samples);
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.1f) << "audible";
        EXPECT_TRUE(std::all_of(clip.Samples.begin(), clip.Samples.end(), [](float s) { return std::isfinite(s); }));
    }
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
    // The layer runs from 0.25 s to 0.75 s and its attack ends at 0.30 s. The loud window checked
    // below is 0.30 to 0.40 s, after the rise and before much of the fade.
    const SynthLayer layer[] = {{.Shape = SynthLayer::Wave::Sine, .StartHz = 300, .EndHz = 300, .Gain = 0.5f,
                                 .Start = 0.25f, .Length = 0.5f, .Attack = 0.05f, .DecayPower = 1.0f}};
    const AudioClip clip = Synthesiser::Synthesise("span", 1.0f, layer);
    const size_t rate = AudioClip::kSampleRate;
    EXPECT_EQ(Peak(clip.Samples, 0, rate / 4), 0.0f);
    // Starts one sample late so that rounding at the end of the span cannot fail the silence
    // check.
    EXPECT_EQ(Peak(clip.Samples, rate * 3 / 4 + 1), 0.0f);
    EXPECT_GT(Peak(clip.Samples, rate * 3 / 10, rate * 4 / 10), 0.4f);
    // The first and last hundredth of the span are still rising or nearly gone.
    EXPECT_LT(Peak(clip.Samples, rate / 4, rate / 4 + rate / 100), 0.15f);
    // With 0.01 s of the 0.5 s span left, a linear fade is down to 0.02 of the gain, or 0.5 * 0.02
    // = 0.01. That is half the limit used here.
    EXPECT_LT(Peak(clip.Samples, rate * 3 / 4 - rate / 100, rate * 3 / 4), 0.02f);
}

TEST(SynthesiserTest, AMixLouderThanFullScaleIsScaledDownToThePeak) {
    // A decay power of 0 keeps the level flat. Two such square waves in step add up to 2.0, twice
    // full scale, so the mix has to be scaled down.
    constexpr SynthLayer kFull{.Shape = SynthLayer::Wave::Square, .StartHz = 100, .EndHz = 100, .Gain = 1.0f,
                               .DecayPower = 0};
    const SynthLayer loud[] = {kFull, kFull};
    const AudioClip clip = Synthesiser::Synthesise("loud", 0.1f, loud);
    EXPECT_FLOAT_EQ(Peak(clip.Samples), Synthesiser::kPeak);
}

TEST(SynthesiserTest, TheEngineHumRepeatsExactlySoItLoopsWithoutASeam) {
    const auto recipes = GameSounds::Recipes();
    auto hum =
        std::find_if(recipes.begin(), recipes.end(), [](const auto& r) { return r.Name == GameSounds::kEngineHum; });
    ASSERT_NE(hum, recipes.end());
    // Played twice over, the second pass must be the first again: the loop point is invisible.
    const AudioClip once = Synthesiser::Synthesise("once", hum->Seconds, hum->Layers);
    // Renders the same layers over double the length in one go, so the second half shows what the
    // waveform really does after the loop point.
    const AudioClip twice = Synthesiser::Synthesise("twice", hum->Seconds * 2.0f, hum->Layers);
    // Holds if the hum's length is close to a whole number of samples. A length of 10.4 samples
    // would round to 10, but its double, 20.8, to 21. The check also keeps the index below within
    // bounds.
    ASSERT_EQ(twice.Samples.size(), once.Samples.size() * 2);
    float worst = 0.0f;
    for (size_t i = 0; i < once.Samples.size(); ++i)
        worst = std::max(worst, std::abs(twice.Samples[once.Samples.size() + i] - once.Samples[i]));
    // A small difference is allowed because samples later in the clip are computed from larger
    // times and round differently.
    EXPECT_LT(worst, 1e-3f);
}

}  // namespace
}  // namespace tank

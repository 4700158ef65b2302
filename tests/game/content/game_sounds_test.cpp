// The game's sounds: every one is in the clip library, the same each time, as long as its recipe, audible and
// within full scale; the engine hum and the music loops go round without a seam.
#include "game/content/game_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/clip_library.h"

namespace tank::game {
namespace {

const ClipLibrary::Recipe& RecipeOf(std::string_view name) {
    const auto& recipes = ClipLibrary::Recipes();
    auto found =
        std::find_if(recipes.begin(), recipes.end(), [name](const auto& recipe) { return recipe.Name == name; });
    if (found == recipes.end()) throw std::runtime_error("no recipe " + std::string(name));
    return *found;
}

TEST(GameSoundsTest, EverySoundIsTheSameEachTimeAsLongAsItsRecipeAudibleAndWithinFullScale) {
    for (std::string_view name :
         {GameSounds::kEngineHum, GameSounds::kShot, GameSounds::kEnemyShot, GameSounds::kRicochet,
          GameSounds::kArmourHit, GameSounds::kExplosion, GameSounds::kCoin, GameSounds::kShieldPickup,
          GameSounds::kDoor, GameSounds::kClick, GameSounds::kMenuMusic, GameSounds::kPlayMusic}) {
        SCOPED_TRACE(std::string(name));
        const ClipLibrary::Recipe& recipe = RecipeOf(name);
        const AudioClip first = Synthesiser::Synthesise(recipe.Name, recipe.Seconds, recipe.Layers);
        const AudioClip second = Synthesiser::Synthesise(recipe.Name, recipe.Seconds, recipe.Layers);
        EXPECT_EQ(first.Samples, second.Samples);
        EXPECT_EQ(first.Samples.size(), static_cast<size_t>(std::lround(recipe.Seconds * AudioClip::kSampleRate)));
        float peak = 0.0f;
        for (float sample : first.Samples) {
            ASSERT_TRUE(std::isfinite(sample));
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.1f) << "audible";
    }
}

TEST(GameSoundsTest, TheEngineHumRepeatsExactlySoItLoopsWithoutASeam) {
    const ClipLibrary::Recipe& hum = RecipeOf(GameSounds::kEngineHum);
    // Played twice over, the second pass must be the first again: the loop point is invisible.
    const AudioClip once = Synthesiser::Synthesise("once", hum.Seconds, hum.Layers);
    const AudioClip twice = Synthesiser::Synthesise("twice", hum.Seconds * 2.0f, hum.Layers);
    ASSERT_EQ(twice.Samples.size(), once.Samples.size() * 2);
    float worst = 0.0f;
    for (size_t i = 0; i < once.Samples.size(); ++i)
        worst = std::max(worst, std::abs(twice.Samples[once.Samples.size() + i] - once.Samples[i]));
    EXPECT_LT(worst, 1e-3f);
}

TEST(GameSoundsTest, EachMusicLoopHasFadedOutBeforeItsEndSoTheSeamDoesNotClick) {
    for (std::string_view name : {GameSounds::kMenuMusic, GameSounds::kPlayMusic}) {
        SCOPED_TRACE(std::string(name));
        const ClipLibrary::Recipe& recipe = RecipeOf(name);
        const AudioClip loop = Synthesiser::Synthesise(recipe.Name, recipe.Seconds, recipe.Layers);
        ASSERT_GT(loop.Samples.size(), 100u);
        // The last hundred samples lead into the first: together they must be near silence.
        for (size_t i = loop.Samples.size() - 100; i < loop.Samples.size(); ++i)
            ASSERT_LT(std::abs(loop.Samples[i]), 0.01f) << "at sample " << i;
        EXPECT_LT(std::abs(loop.Samples.front()), 0.01f);
    }
}

}  // namespace
}  // namespace tank::game

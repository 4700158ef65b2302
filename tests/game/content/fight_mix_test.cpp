// A busy fight rendered offline through the game's mixer: twenty shots and five explosions on top of
// the play music would sum far past full scale, yet the mix stays below the ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "game/content/game_sounds.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/software_mixer.h"

namespace tank::game {
namespace {

// Renders the game's clips through SoftwareMixer into plain float buffers and measures the
// samples. One test adds the same cues into a second buffer without the mixer, so the mixed peak
// can be judged against the unlimited sum; the other measures the mean power of each music loop
// alone. Both look clips up by name, and an unknown name throws rather than leaving a sound out.
const AudioClip& ClipOf(std::string_view name) {
    const auto& clips = ClipLibrary::Clips();
    auto found = std::find_if(clips.begin(), clips.end(), [name](const AudioClip& clip) { return clip.Name == name; });
    if (found == clips.end()) throw std::runtime_error("no clip " + std::string(name));
    return *found;
}

TEST(FightMixTest, TwentyShotsAndFiveExplosionsOverTheMusicNeverReachFullScale) {
    struct Cue {
        std::string_view Clip;
        // Has to be a multiple of kBlock: the render loop starts a cue only when this equals the
        // start of a block.
        size_t At;  // sample
    };
    std::vector<Cue> cues;
    constexpr size_t kBlock = 256;
    for (size_t i = 0; i < 20; ++i) cues.push_back({i % 2 ? GameSounds::kShot : GameSounds::kEnemyShot, i * kBlock});
    // The explosions start at samples 512, 1280, 2048, 2816 and 3584, all while the shots, the
    // last at 4864, are still being fired.
    for (size_t i = 0; i < 5; ++i) cues.push_back({GameSounds::kExplosion, 2 * kBlock + i * 3 * kBlock});

    SoftwareMixer mixer(AudioClip::kSampleRate);
    const AudioClip& music = ClipOf(GameSounds::kPlayMusic);
    mixer.Start(music.Samples, 1.0f, true);
    const size_t length = AudioClip::kSampleRate * 2;
    std::vector<float> unlimited(length, 0.0f);
    // Reads without wrapping round, so the music clip must be at least two seconds long.
    for (size_t i = 0; i < length; ++i) unlimited[i] = music.Samples[i];
    std::vector<float> mixed(length, 0.0f);
    for (size_t block = 0; block < length; block += kBlock) {
        for (const Cue& cue : cues) {
            if (cue.At != block) continue;
            const AudioClip& clip = ClipOf(cue.Clip);
            // A return of zero fails the test, because a cue left out of the mix would make the
            // ceiling easier to keep.
            ASSERT_NE(mixer.Start(clip.Samples, 1.0f, false), 0u);
            for (size_t i = 0; i < clip.Samples.size() && cue.At + i < length; ++i)
                unlimited[cue.At + i] += clip.Samples[i];
        }
        // The last block is cut to what remains when the length is not a multiple of 256.
        mixer.Render(std::span(mixed).subspan(block, std::min(kBlock, length - block)));
    }

    float unlimitedPeak = 0.0f;
    for (float sample : unlimited) unlimitedPeak = std::max(unlimitedPeak, std::abs(sample));
    float peak = 0.0f;
    for (float sample : mixed) peak = std::max(peak, std::abs(sample));
    // Shows that the cues really need limiting; without it the ceiling check could pass on a quiet
    // fight.
    EXPECT_GT(unlimitedPeak, 2.0f) << "the plain sum of the fight would clip";
    EXPECT_LE(peak, SoftwareMixer::kCeiling);
    EXPECT_GT(peak, 0.5f) << "the fight is still loud";
}

// Music sits under everything, at about -18 dBFS once mixed, whichever loop plays.
TEST(FightMixTest, EachMusicLoopSitsAtAboutMinusEighteenDecibelsInTheMix) {
    for (std::string_view name : {GameSounds::kMenuMusic, GameSounds::kPlayMusic}) {
        SCOPED_TRACE(std::string(name));
        const AudioClip& music = ClipOf(name);
        SoftwareMixer mixer(AudioClip::kSampleRate);
        mixer.Start(music.Samples, 1.0f, true);
        // Exactly one pass of the loop, so quiet and loud passages weigh as they do in play.
        std::vector<float> mixed(music.Samples.size());
        mixer.Render(mixed);
        double energy = 0.0;
        for (float sample : mixed) energy += static_cast<double>(sample) * sample;
        // Mean square to decibels: an RMS level of 0.126 has a mean square of about 0.0159, which
        // gives about -18.
        const double decibels = 10.0 * std::log10(energy / static_cast<double>(mixed.size()));
        EXPECT_GT(decibels, -22.0);
        EXPECT_LT(decibels, -15.0);
    }
}

}  // namespace
}  // namespace tank::game

// Music of screens and levels: a screen's loop replaces the music playing and, when the screen goes,
// stops only music that is still its own; a feedback's music entry loops on the music track and, in the
// same way, stops with its player.
#include <gtest/gtest.h>

#include "platform/audio/audio_fixture.h"
#include "platform/audio/music_loop.h"
#include "platform/audio/test_clips.h"
#include "platform/feedback/feedback_player.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace tank::testing {
namespace {

class MusicLoopTest : public RecordedAudioTest {
protected:
    MusicLoop& Screen(std::string_view clip) {
        GameObject& screen = GameObject::Create("Screen");
        screen.SetActive(false);
        MusicLoop& music = screen.AddComponent<MusicLoop>();
        music.SetClip(std::string(clip));
        music.SetVolume(0.5f);
        screen.SetActive(true);
        return music;
    }
};

TEST_F(MusicLoopTest, AScreensLoopReplacesTheMusicAndStopsOnlyItsOwnWhenItGoes) {
    MusicLoop& menu = Screen(TestClips::kHum);
    const AudioVoice menuVoice = sounds().Music();
    ASSERT_TRUE(sounds().IsPlaying(menuVoice));
    EXPECT_EQ(LastCall().What, "Play");
    EXPECT_TRUE(LastCall().Loop);
    EXPECT_FLOAT_EQ(LastCall().Volume, 0.5f);

    // The level's music starts before the menu goes: the menu must leave it playing.
    const AudioVoice level = sounds().PlayMusic(TestClips::kChime);
    EXPECT_FALSE(sounds().IsPlaying(menuVoice));
    Destroy(menu.GetGameObject());
    RunFrames(1);
    EXPECT_TRUE(sounds().IsPlaying(level));

    MusicLoop& again = Screen(TestClips::kHum);
    EXPECT_FALSE(sounds().IsPlaying(level));
    again.GetGameObject().SetActive(false);
    EXPECT_FALSE(sounds().IsPlaying(sounds().Music()));
}

TEST_F(MusicLoopTest, AMusicFeedbackLoopsOnTheMusicTrackAndFollowsItsMute) {
    GameObject& manager = GameObject::Create("Manager");
    FeedbackPlayer& player = manager.AddComponent<FeedbackPlayer>();
    FeedbackEntry entry;
    entry.Type = FeedbackEntry::Kind::Music;
    entry.Clip = TestClips::kHum;
    entry.Volume = 0.8f;
    player.SetFeedbacks({entry});
    sounds().Mute(SoundManager::Track::Music);
    player.Play({});
    EXPECT_EQ(LastCall().Clip, TestClips::kHum);
    EXPECT_TRUE(LastCall().Loop);
    EXPECT_FLOAT_EQ(LastCall().Volume, 0.0f);
    sounds().Unmute(SoundManager::Track::Music);
    EXPECT_FLOAT_EQ(LastCall().Volume, 0.8f);
    EXPECT_EQ(LastCall().Voice, sounds().Music());

    // The level's music goes with the scene that plays it, unless a screen's music took over.
    const AudioVoice level = sounds().Music();
    Destroy(manager);
    RunFrames(1);
    EXPECT_FALSE(sounds().IsPlaying(level));
    GameObject& again = GameObject::Create("Manager");
    again.AddComponent<FeedbackPlayer>().SetFeedbacks({entry});
    again.GetComponent<FeedbackPlayer>()->Play({});
    const AudioVoice menu = sounds().PlayMusic(TestClips::kChime);
    Destroy(again);
    RunFrames(1);
    EXPECT_TRUE(sounds().IsPlaying(menu));
}

}  // namespace
}  // namespace tank::testing

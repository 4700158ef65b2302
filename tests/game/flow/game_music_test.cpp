// The music of the shipped game: level select loops the menu music, a level replaces it with the play
// music through the game manager's music feedback, and the settings' music switch silences it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/content/game_sounds.h"
#include "game/flow/game_manager.h"
#include "game/ui/player_settings.h"
#include "game_scene_fixture.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/sound_manager.h"

namespace tank::game {
namespace {

using Call = testing::RecordingAudioBackend::Call;

class GameMusicTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        auto backend = std::make_unique<testing::RecordingAudioBackend>();
        _calls = &backend->Calls;
        SoundManager::Initialise(std::move(backend));
    }
    /// The clip of the music voice playing now, or "" when none plays.
    std::string MusicPlaying() const {
        const SoundManager& sounds = SoundManager::Current();
        if (!sounds.IsPlaying(sounds.Music())) return "";
        for (const Call& call : *_calls)
            if (call.What == "Play" && call.Voice == sounds.Music()) return call.Loop ? call.Clip : "one-shot";
        return "unknown";
    }
    const Call& LastCall() const { return _calls->back(); }

    const std::vector<Call>* _calls = nullptr;
};

TEST_F(GameMusicTest, LevelSelectLoopsTheMenuMusicAndALevelReplacesItWithThePlayMusicWhichTheSwitchSilences) {
    ASSERT_NE(engine->Scenes().LoadScene("SampleScene"), nullptr);
    RunFrames(2);
    EXPECT_EQ(MusicPlaying(), GameSounds::kMenuMusic);

    GameManager::Instance()->LoadLevel(0);
    RunFrames(45);
    EXPECT_EQ(MusicPlaying(), GameSounds::kPlayMusic);
    const size_t menuPlays = static_cast<size_t>(std::count_if(_calls->begin(), _calls->end(), [](const Call& call) {
        return call.What == "Play" && call.Clip == GameSounds::kMenuMusic;
    }));
    EXPECT_EQ(menuPlays, 1u) << "the menu music went with level select and did not come back";

    PlayerSettings::ApplyMusic(false);
    EXPECT_EQ(LastCall().What, "SetVolume");
    EXPECT_EQ(LastCall().Clip, GameSounds::kPlayMusic);
    EXPECT_FLOAT_EQ(LastCall().Volume, 0.0f);
    PlayerSettings::ApplyMusic(true);
    EXPECT_GT(LastCall().Volume, 0.0f);
}

}  // namespace
}  // namespace tank::game

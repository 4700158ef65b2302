// AudioSource over frames on the headless backend: play on enable, one-shots ending after their
// length in real time, loops, stop, disable; its volume and track as the backend hears them; data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/audio/audio_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/test_clips.h"
#include "platform/core/clock.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"

namespace tank::testing {
namespace {

// These tests ask the source itself whether it is playing and move time on with RunFrames, so
// every length has to be turned into a number of frames first.
class AudioSourceTest : public EngineTest {
protected:
    /// A source set up before it first goes live, as the loader does.
    AudioSource& MakeSource(std::string_view clip, bool loop = false, bool playOnAwake = true) {
        GameObject& object = GameObject::Create("Speaker");
        // The object stays inactive while clip, loop and play-on-awake are set. Activating it last
        // lets the source start with its final settings; on a live object it would be enabled
        // before it had a clip.
        object.SetActive(false);
        AudioSource& source = object.AddComponent<AudioSource>();
        source.SetClip(std::string(clip));
        source.SetLoop(loop);
        source.SetPlayOnAwake(playOnAwake);
        object.SetActive(true);
        return source;
    }
    /// Frames of 1/60 s until `seconds` have passed.
    static int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds / kFrameSeconds)); }
    // The clip must be one the manager knows, since the pointer found is dereferenced straight
    // away.
    double LengthOf(std::string_view clip) { return SoundManager::Current().FindClip(clip)->Seconds(); }
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndAOneShotEndsOnceItsLengthHasPassed) {
    AudioSource& shot = MakeSource(TestClips::kBlip);
    EXPECT_TRUE(shot.IsPlaying());
    // The count is rounded up, so the voice must outlast one frame less. A clip of 0.11 s, for
    // example, would need 6.6 frames: still playing after 6, over after 7.
    const int frames = FramesFor(LengthOf(TestClips::kBlip));
    RunFrames(frames - 1);
    EXPECT_TRUE(shot.IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(shot.IsPlaying());
}

TEST_F(AudioSourceTest, PlayingFollowsRealTimeSoAPausedGameStillLetsSoundsEnd) {
    AudioSource& shot = MakeSource(TestClips::kBlip);
    // With scaled time at a standstill, only real time can bring the clip to its end.
    engine().GetClock().SetTimeScale(0.0f);
    RunFrames(FramesFor(LengthOf(TestClips::kBlip)));
    EXPECT_FALSE(shot.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndPlayStartsItAgain) {
    AudioSource& hum = MakeSource(TestClips::kHum, true);
    // Three lengths are well past the point where a one-shot would have ended, so a source still
    // playing must have repeated.
    RunFrames(FramesFor(LengthOf(TestClips::kHum) * 3));
    EXPECT_TRUE(hum.IsPlaying());
    hum.Stop();
    EXPECT_FALSE(hum.IsPlaying());
    // One more frame shows that the stop lasts and that the source's update does not start the
    // loop again.
    RunFrames(1);
    EXPECT_FALSE(hum.IsPlaying());
    hum.Play();
    EXPECT_TRUE(hum.IsPlaying());
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeItWaitsForPlayAndPlayAgainRestartsTheClip) {
    AudioSource& coin = MakeSource(TestClips::kTick, false, false);
    RunFrames(1);
    EXPECT_FALSE(coin.IsPlaying());
    coin.Play();
    const int frames = FramesFor(LengthOf(TestClips::kTick));
    // Stops two frames short of the end. After the restart, two more frames complete the first
    // playing's length, so a source still playing by then must have begun anew. A full length from
    // there ends the second playing too.
    RunFrames(frames - 2);
    coin.Play();  // from the start again: it outlasts the first playing
    RunFrames(2);
    EXPECT_TRUE(coin.IsPlaying());
    RunFrames(frames);
    EXPECT_FALSE(coin.IsPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsItAndEnablingAgainReplaysIt) {
    AudioSource& hum = MakeSource(TestClips::kHum, true);
    // Covers both ways to disable: through the game object here, and through the component alone
    // below. Enabling replays the clip without a call to Play because MakeSource leaves
    // play-on-awake on.
    hum.GetGameObject().SetActive(false);
    EXPECT_FALSE(hum.IsPlaying());
    hum.GetGameObject().SetActive(true);
    EXPECT_TRUE(hum.IsPlaying());
    hum.SetEnabled(false);
    EXPECT_FALSE(hum.IsPlaying());
}

TEST_F(AudioSourceTest, AnUnknownClipWarnsOnceAndPlaysNothing) {
    // The capture starts before the source exists, so a warning given during set-up would count
    // towards the single one allowed.
    LogCapture log;
    AudioSource& source = MakeSource("Kazoo", false, false);
    source.Play();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Count("Kazoo"), 1);
}

TEST_F(AudioSourceTest, ACopyKeepsTheSettingsButPlaysItsOwnVoice) {
    AudioSource& original = MakeSource(TestClips::kHum, true);
    // The copy is made from a live, playing source and starts by itself. It must hold its own
    // voice, or stopping the original would silence it as well.
    GameObject& copy = Instantiate(original.GetGameObject());
    AudioSource& copied = *copy.GetComponent<AudioSource>();
    EXPECT_EQ(copied.Clip(), TestClips::kHum);
    EXPECT_TRUE(copied.Loop());
    original.Stop();
    EXPECT_TRUE(copied.IsPlaying());
}

// Uses the recording backend, because the volume sent and the kind of call cannot be read from the
// source's own playing state.
class RecordedAudioSourceTest : public RecordedAudioTest {};

TEST_F(RecordedAudioSourceTest, ItsVolumeAndTrackReachTheBackend) {
    sounds().SetVolume(SoundManager::Track::Music, 0.5f);
    GameObject& object = GameObject::Create("Radio");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetClip(std::string(TestClips::kHum));
    source.SetTrack(SoundManager::Track::Music);
    source.SetVolume(0.5f);
    // The object was not made inactive first, so the source was added before it had a clip. Play
    // is therefore called by hand once clip, track and volume are in place.
    source.Play();
    EXPECT_EQ(LastCall().What, "Play");
    // The source's 0.5 times the music track's 0.5 gives 0.25. Raising the source to 1.0 below
    // sends 1.0 * 0.5 = 0.5 to the voice already playing, without a new Play.
    EXPECT_FLOAT_EQ(LastCall().Volume, 0.25f);
    source.SetVolume(1.0f);
    EXPECT_EQ(LastCall().What, "SetVolume");
    EXPECT_FLOAT_EQ(LastCall().Volume, 0.5f);
    sounds().Mute(SoundManager::Track::Effects);  // not its track
    EXPECT_FLOAT_EQ(LastCall().Volume, 0.5f);
    // Destroying a playing source has to end its voice; the Stop is looked for after a frame has
    // run.
    Destroy(object);
    RunFrames(1);
    EXPECT_EQ(LastCall().What, "Stop");
}

TEST_F(RecordedAudioSourceTest, ItReadsItsSettingsFromData) {
    // The track is given by name and every field the test reads back is set in the data.
    Result<LoadedObjects> loaded = SceneLoader::LoadJson(nlohmann::json::parse(R"({"objects": [{"name": "Tank",
        "components": [{"type": "AudioSource", "fields": {"_clip": "EngineHum", "_loop": true, "_volume": 0.3,
        "_playOnAwake": false, "_track": "Music"}}]}]})"),
                                                         "test.json", TemplateLibrary::Current());
    ASSERT_TRUE(loaded) << loaded.Message();
    const AudioSource& source = *loaded->Roots[0]->GetComponent<AudioSource>();
    EXPECT_EQ(source.Clip(), "EngineHum");
    EXPECT_TRUE(source.Loop());
    EXPECT_FLOAT_EQ(source.Volume(), 0.3f);
    EXPECT_FALSE(source.PlayOnAwake());
    EXPECT_EQ(source.Track(), SoundManager::Track::Music);
}

}  // namespace
}  // namespace tank::testing

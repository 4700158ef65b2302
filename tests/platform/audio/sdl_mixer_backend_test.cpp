// The SDL2_mixer backend on SDL's dummy driver: it opens, plays the synthesised clips at a volume,
// loops and stops, and lets a one-shot end in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/clip_library.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/audio/sound_manager.h"
#include "platform/audio/test_clips.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

class SdlMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CTest sets this already; running the binary by hand on a machine with no sound device must work too.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        for (const AudioClip& clip : ClipLibrary::Clips())
            if (clip.Name == TestClips::kTick) _click = clip;
            else if (clip.Name == TestClips::kHum) _hum = clip;
    }

    /// Waits up to two seconds of wall time for the voice to end.
    static bool EndsSoon(const AudioBackend& backend, AudioVoice voice) {
        for (int i = 0; i < 200 && backend.IsPlaying(voice); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !backend.IsPlaying(voice);
    }

    AudioClip _click;
    AudioClip _hum;
};

TEST_F(SdlMixerBackendTest, OpensTheDeviceAndPlaysLoopsAndStopsClips) {
    Result<std::unique_ptr<SdlMixerBackend>> opened = SdlMixerBackend::Open();
    ASSERT_TRUE(opened) << opened.Message();
    SdlMixerBackend& backend = **opened;
    EXPECT_GT(backend.DeviceFrequency(), 0);
    EXPECT_GT(backend.DeviceChannels(), 0);
    EXPECT_FALSE(SdlMixerBackend::Open()) << "the device is process-wide";

    backend.Prepare(_click);
    backend.Prepare(_hum);
    const AudioVoice click = backend.Play(_click, 0.5f, false);
    const AudioVoice hum = backend.Play(_hum, 1.0f, true);
    ASSERT_TRUE(click);
    ASSERT_TRUE(hum);
    EXPECT_NE(click, hum);
    EXPECT_TRUE(backend.IsPlaying(click));
    EXPECT_TRUE(backend.IsPlaying(hum));
    backend.SetVolume(hum, 0.2f);

    EXPECT_TRUE(EndsSoon(backend, click));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(backend.IsPlaying(hum));
    backend.Stop(hum);
    EXPECT_FALSE(backend.IsPlaying(hum));

    // A channel freed by the click is reused; the click's voice must not come back with it.
    const AudioVoice again = backend.Play(_click, 1.0f, false);
    EXPECT_TRUE(backend.IsPlaying(again));
    EXPECT_FALSE(backend.IsPlaying(click));
}

TEST_F(SdlMixerBackendTest, AClipThatWasNeverPreparedDoesNotPlay) {
    Result<std::unique_ptr<SdlMixerBackend>> opened = SdlMixerBackend::Open();
    ASSERT_TRUE(opened) << opened.Message();
    EXPECT_FALSE((*opened)->Play(_click, 1.0f, false));
}

class SdlMixerSoundManagerTest : public EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        EngineTest::SetUp();
    }
};

TEST_F(SdlMixerSoundManagerTest, TheManagerOpensTheDeviceAndPlaysTheLibrarysClipsThroughIt) {
    ASSERT_TRUE(SoundManager::Initialise(false));
    SoundManager& sounds = SoundManager::Current();
    const AudioVoice shot = sounds.PlayOneShot(TestClips::kBlip, 0.5f);
    const AudioVoice music = sounds.PlayMusic(TestClips::kHum);
    EXPECT_TRUE(sounds.IsPlaying(shot));
    EXPECT_TRUE(sounds.IsPlaying(music));
    sounds.Mute(SoundManager::Track::Music);
    RunFrames(1);
    EXPECT_TRUE(sounds.IsPlaying(music));
}

}  // namespace
}  // namespace tank::testing

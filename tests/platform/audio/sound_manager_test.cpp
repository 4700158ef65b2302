// The sound manager: clips by name, the volume and mute of each track as the backend hears them,
// music replacing music, and one manager per engine.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/audio/audio_fixture.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/sound_manager.h"
#include "platform/audio/synthesiser.h"
#include "platform/audio/test_clips.h"
#include "support/log_capture.h"

namespace tank::testing {
namespace {

using Track = SoundManager::Track;

// The manager works out each voice's final volume and the backend writes down what it is sent. The
// tests drive sounds() and then read backend().Calls or LastCall() to see the result.
class SoundManagerTest : public RecordedAudioTest {};

TEST_F(SoundManagerTest, TheLibrarysClipsAreThereByNameAndReadiedForTheBackend) {
    // With no recipes the loop below would check nothing and still pass.
    ASSERT_FALSE(ClipLibrary::Recipes().empty());
    for (const ClipLibrary::Recipe& recipe : ClipLibrary::Recipes()) {
        const AudioClip* clip = sounds().FindClip(recipe.Name);
        ASSERT_NE(clip, nullptr) << recipe.Name;
        EXPECT_EQ(clip->Name, recipe.Name);
        const std::vector<std::string>& prepared = backend().Prepared;
        EXPECT_NE(std::find(prepared.begin(), prepared.end(), recipe.Name), prepared.end());
    }
    EXPECT_EQ(sounds().FindClip("Nope"), nullptr);
}

TEST_F(SoundManagerTest, AddedClipsArePreparedAndANameTakenTwiceIsRefused) {
    AudioClip beep{"Beep", AudioClip::kSampleRate, std::vector<float>(100, 0.5f)};
    ASSERT_TRUE(sounds().AddClip(beep));
    EXPECT_EQ(backend().Prepared.back(), "Beep");
    EXPECT_EQ(sounds().FindClip("Beep")->Samples.size(), 100u);
    // The second clip is refused with a failed Status whose message names the clip, so the caller
    // can tell which name was already taken.
    const Status again = sounds().AddClip(beep);
    ASSERT_FALSE(again);
    EXPECT_NE(again.Message().find("Beep"), std::string::npos);
}

TEST_F(SoundManagerTest, TrackVolumeAndMuteScaleWhatTheBackendIsToldForPlayingAndNewVoices) {
    // Both tracks start at full volume and unmuted, so the backend is sent the voice's own 0.8
    // unchanged.
    const AudioVoice shot = sounds().PlayOneShot(TestClips::kBlip, 0.8f);
    const AudioVoice music = sounds().PlayMusic(TestClips::kHum, 0.5f);
    EXPECT_FLOAT_EQ(backend().Calls[0].Volume, 0.8f);
    EXPECT_TRUE(backend().Calls[1].Loop);
    backend().Calls.clear();

    // One change and the exact calls it may cause. An empty list in told means that the backend
    // must hear nothing.
    struct Step {
        const char* name;
        std::function<void()> change;
        std::vector<std::pair<AudioVoice, float>> told;  // SetVolume calls expected, in order
    };
    // The rows share one manager and build on each other, so their order matters. The shot goes
    // from 0.8 * 0.5 = 0.4 to 0 when muted; the 0.25 set during the mute is only remembered and
    // shows on unmuting as 0.8 * 0.25 = 0.2. The music gets 0.5 * 0.4 = 0.2. Raising the shot's
    // own volume to 1.0 gives 0.25, and a track volume of 3.0 is cut to 1.0.
    const Step steps[] = {
        {"effects at half", [&] { sounds().SetVolume(Track::Effects, 0.5f); }, {{shot, 0.4f}}},
        {"effects muted", [&] { sounds().Mute(Track::Effects); }, {{shot, 0.0f}}},
        {"muting twice says nothing", [&] { sounds().Mute(Track::Effects); }, {}},
        {"volume while muted stays silent", [&] { sounds().SetVolume(Track::Effects, 0.25f); }, {}},
        {"effects back at the new volume", [&] { sounds().Unmute(Track::Effects); }, {{shot, 0.2f}}},
        {"music has its own volume", [&] { sounds().SetVolume(Track::Music, 0.4f); }, {{music, 0.2f}}},
        {"music muted alone", [&] { sounds().Mute(Track::Music); }, {{music, 0.0f}}},
        {"the source's own volume keeps its track", [&] { sounds().SetVoiceVolume(shot, 1.0f); }, {{shot, 0.25f}}},
        {"volumes are clamped", [&] { sounds().SetVolume(Track::Effects, 3.0f); }, {{shot, 1.0f}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        backend().Calls.clear();
        step.change();
        // Comparing the sizes first catches surplus calls, such as one to a voice of the other
        // track, and keeps the indexing below within both lists.
        ASSERT_EQ(backend().Calls.size(), step.told.size());
        for (size_t i = 0; i < step.told.size(); ++i) {
            EXPECT_EQ(backend().Calls[i].What, "SetVolume");
            EXPECT_EQ(backend().Calls[i].Voice, step.told[i].first);
            EXPECT_FLOAT_EQ(backend().Calls[i].Volume, step.told[i].second);
        }
    }
    // The state the table leaves behind: effects audible at the clamped volume, music still muted.
    // The lines below rely on both.
    EXPECT_FALSE(sounds().IsMuted(Track::Effects));
    EXPECT_TRUE(sounds().IsMuted(Track::Music));
    EXPECT_FLOAT_EQ(sounds().Volume(Track::Effects), 1.0f);

    // New voices start at their final volume.
    sounds().SetVolume(Track::Effects, 0.5f);
    sounds().PlayOneShot(TestClips::kTick, 0.5f);
    // 0.5 for the voice times 0.5 for the track, sent with the Play itself and not corrected by a
    // later SetVolume.
    EXPECT_FLOAT_EQ(LastCall().Volume, 0.25f);
    sounds().PlayMusic(TestClips::kHum);
    // Music is still muted from the table. The new loop is started all the same, at volume 0, so
    // that unmuting can bring it in.
    EXPECT_FLOAT_EQ(LastCall().Volume, 0.0f);
}

TEST_F(SoundManagerTest, VoicesThatEndedAreNotToldAboutTrackChanges) {
    const AudioVoice shot = sounds().PlayOneShot(TestClips::kBlip);
    // The voice ends in the backend without the manager being told; the frame that follows lets
    // the manager notice.
    backend().End(shot);
    RunFrames(1);
    // Drops the recorded Play, so that anything left in the list afterwards comes from the volume
    // change.
    backend().Calls.clear();
    sounds().SetVolume(Track::Effects, 0.5f);
    EXPECT_TRUE(backend().Calls.empty());
    EXPECT_FALSE(sounds().IsPlaying(shot));
}

TEST_F(SoundManagerTest, NewMusicStopsTheOldAndStopMusicEndsIt) {
    const AudioVoice first = sounds().PlayMusic(TestClips::kHum);
    const AudioVoice second = sounds().PlayMusic(TestClips::kBoom);
    // There is one music voice at a time: starting the second ends the first without a call to
    // StopMusic.
    EXPECT_FALSE(sounds().IsPlaying(first));
    EXPECT_TRUE(sounds().IsPlaying(second));
    sounds().StopMusic();
    EXPECT_FALSE(sounds().IsPlaying(second));
}

TEST_F(SoundManagerTest, UnknownClipNamesWarnAndPlayNothing) {
    LogCapture log;
    // A name that is not found yields an empty voice, which tests as false. The empty call list
    // below shows that the request never got as far as the backend.
    EXPECT_FALSE(sounds().PlayOneShot("Kazoo"));
    EXPECT_FALSE(sounds().PlayMusic("Anthem"));
    EXPECT_EQ(log.Count("Kazoo"), 1);
    EXPECT_EQ(log.Count("Anthem"), 1);
    EXPECT_TRUE(backend().Calls.empty());
}

// Starts from a plain engine without a sound manager, so each test decides when one is made and
// with which backend.
class SoundManagerLifetimeTest : public EngineTest {};

TEST_F(SoundManagerLifetimeTest, EachEngineMakesItsOwnManagerOnFirstUseAndTakesItAlongWhenItGoes) {
    // Existing only looks and returns null while there is no manager; Current makes one on first
    // use and then keeps returning the same one.
    EXPECT_EQ(SoundManager::Existing(), nullptr);
    SoundManager& sounds = SoundManager::Current();
    EXPECT_EQ(SoundManager::Existing(), &sounds);
    EXPECT_EQ(&SoundManager::Current(), &sounds);
    sounds.Mute(Track::Effects);
    // The manager goes with the engine, so the reference above must not be used after this; only
    // Existing is asked.
    ShutDown();
    EXPECT_EQ(SoundManager::Existing(), nullptr);
}

TEST_F(SoundManagerLifetimeTest, HeadlessInitialisationPlaysSilentlyWithTheSameState) {
    ASSERT_TRUE(SoundManager::Initialise(true));
    SoundManager& sounds = SoundManager::Current();
    const AudioVoice click = sounds.PlayOneShot(TestClips::kTick);
    EXPECT_TRUE(sounds.IsPlaying(click));
    RunFrames(10);  // 1/6 s, longer than the click
    EXPECT_FALSE(sounds.IsPlaying(click));
}

TEST_F(SoundManagerLifetimeTest, ANewBackendStopsTheVoicesOfTheOldOneAndReadiesEveryClip) {
    // Declared outside the backend because the old backend goes away when it is replaced, while
    // its last calls still have to be read.
    std::vector<RecordingAudioBackend::Call> oldCalls;
    SoundManager& sounds = SoundManager::Initialise(std::make_unique<RecordingAudioBackend>(&oldCalls));
    const AudioVoice hum = sounds.PlayMusic(TestClips::kHum);
    auto replacement = std::make_unique<RecordingAudioBackend>();
    // Taken before the move: the manager owns the backend from then on, and this reference is the
    // test's only way to it.
    RecordingAudioBackend& next = *replacement;
    // Only the backend is exchanged. The manager stays the same object, so references to it remain
    // valid.
    EXPECT_EQ(&SoundManager::Initialise(std::move(replacement)), &sounds);
    // Exactly two calls, the Play of the loop and the Stop sent when the backend was replaced.
    ASSERT_EQ(oldCalls.size(), 2u);
    EXPECT_EQ(oldCalls[1].What, "Stop");
    EXPECT_EQ(oldCalls[1].Voice, hum);
    EXPECT_EQ(next.Prepared.size(), ClipLibrary::Recipes().size());
    EXPECT_FALSE(sounds.IsPlaying(hum));
}

TEST_F(SoundManagerLifetimeTest, HeadlessClipsHoldNoSamplesButTheLengthsOfTheirRecipes) {
    ASSERT_TRUE(SoundManager::Initialise(true));
    for (const ClipLibrary::Recipe& recipe : ClipLibrary::Recipes()) {
        SCOPED_TRACE(recipe.Name);
        const AudioClip* clip = SoundManager::Current().FindClip(recipe.Name);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->Samples.empty());
        const AudioClip made = Synthesiser::Synthesise(recipe.Name, recipe.Seconds, recipe.Layers);
        // No samples are held, yet the length must equal the number that synthesising the recipe
        // would produce, so that voices end after the same time with or without a device.
        EXPECT_EQ(clip->Length(), made.Samples.size());
        EXPECT_DOUBLE_EQ(clip->Seconds(), made.Seconds());
    }
}

TEST_F(SoundManagerLifetimeTest, WithABackendThatPlaysSamplesEveryClipIsReadiedWholeAndAnEarlyPlayWaitsForIt) {
    // Passing true makes the recorder ask for samples, which sets the manager's worker going. From
    // here on Prepare may run on another thread.
    auto recording = std::make_unique<RecordingAudioBackend>(true);
    RecordingAudioBackend& backend = *recording;
    SoundManager& sounds = SoundManager::Initialise(std::move(recording));
    // Played at once, most likely before the worker got to it: it must still be whole, and readied first.
    const AudioVoice boom = sounds.PlayMusic(TestClips::kBoom);
    ASSERT_TRUE(boom);
    // The 1.2 s, here and in the lambda below, has to agree with the length of the kBoom recipe.
    const size_t boomLength = Synthesiser::Frames(1.2f);
    EXPECT_EQ(backend.Calls.back().Samples, boomLength);
    // Works on a copy taken under the recorder's lock, since the worker may be adding entries.
    // Name and sample count must both match, so a clip handed over half made would not be counted.
    const auto readiedBoom = [&] {
        const std::vector<RecordingAudioBackend::Readied> readied = backend.ReadiedSoFar();
        return std::count_if(readied.begin(), readied.end(), [](const auto& each) {
            return each.Clip == TestClips::kBoom && each.Samples == Synthesiser::Frames(1.2f);
        });
    };
    // Whichever thread readied the clip, the other must not do so again.
    EXPECT_EQ(readiedBoom(), 1);

    // The worker readies the rest off the frame loop, each once and whole.
    const size_t recipes = ClipLibrary::Recipes().size();
    // Waits at most 3000 * 10 ms = 30 s and leaves as soon as the count is reached, so only a
    // failing run takes that long.
    for (int wait = 0; wait < 3000 && backend.ReadiedSoFar().size() < recipes; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::vector<RecordingAudioBackend::Readied> readied = backend.ReadiedSoFar();
    // The exact count, together with finding every recipe by name below, shows that no clip was
    // readied twice or left out.
    ASSERT_EQ(readied.size(), recipes);
    for (const ClipLibrary::Recipe& recipe : ClipLibrary::Recipes()) {
        SCOPED_TRACE(recipe.Name);
        const AudioClip* clip = sounds.FindClip(recipe.Name);
        ASSERT_NE(clip, nullptr);
        const AudioClip made = Synthesiser::Synthesise(recipe.Name, recipe.Seconds, recipe.Layers);
        // Compares sample by sample with a fresh synthesis, which works only as long as a recipe
        // gives the same samples each time.
        EXPECT_EQ(clip->Samples, made.Samples);
        const auto found =
            std::find_if(readied.begin(), readied.end(), [&](const auto& each) { return each.Clip == recipe.Name; });
        ASSERT_NE(found, readied.end());
        // This is the size noted at the moment of Prepare, so it shows that the clip was complete
        // when handed over and not just by now.
        EXPECT_EQ(found->Samples, made.Samples.size());
    }
}

}  // namespace
}  // namespace tank::testing

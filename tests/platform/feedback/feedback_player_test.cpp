// FeedbackPlayer: entries run in data order, sounds go through the sound manager with their volume,
// rumbles through haptics, particles and shakes through the renderer's handlers, punches settle back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/audio/audio_fixture.h"
#include "platform/audio/test_clips.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template_library.h"
#include "platform/feedback/feedback_player.h"
#include "platform/haptics/haptic_backend.h"
#include "platform/haptics/haptics.h"
#include "platform/scene/game_object.h"

namespace tank::testing {
namespace {

using Kind = FeedbackEntry::Kind;

// Each line says how many sounds the audio backend had been asked for by then, which puts the
// sounds in order with everything else.
class FeedbackPlayerTest : public RecordedAudioTest {
protected:
    // Writes rumbles into the same journal as the handlers below, so their order can be compared.
    // It keeps a reference to the fixture and must not be used after the fixture is gone.
    class JournalHaptics final : public HapticBackend {
    public:
        explicit JournalHaptics(FeedbackPlayerTest& test) : _test(test) {}
        void Rumble(const HapticPattern& pattern) override {
            _test.Note("rumble " + std::to_string(pattern.Milliseconds));
        }

    private:
        FeedbackPlayerTest& _test;
    };

    // The base class sets up first, because Note counts calls on the audio backend and the
    // handlers use Note.
    void SetUp() override {
        RecordedAudioTest::SetUp();
        Haptics::SetBackend(std::make_unique<JournalHaptics>(*this));
        // One handler serves both kinds; it captures the kind by value because the loop variable
        // is gone by the time an entry plays.
        for (Kind kind : {Kind::Particles, Kind::CameraShake})
            FeedbackPlayer::SetHandler(kind, [this, kind](const FeedbackEntry& entry, glm::vec3 at, GameObject& owner) {
                Note(std::string(kind == Kind::Particles ? "particles " : "shake ") + entry.Effect + " at " +
                     std::to_string(static_cast<int>(at.x)) + " for " + owner.Name());
            });
    }
    void TearDown() override {
        // The backend is installed through a static call and refers to this fixture, so it is
        // taken out before the rest is torn down.
        Haptics::SetBackend(nullptr);
        RecordedAudioTest::TearDown();
    }
    // The count is read at the moment of the call: a line noted after the first sound and before
    // the second ends in "after 1 sounds".
    void Note(const std::string& line) {
        _journal.push_back(line + " after " + std::to_string(backend().Calls.size()) + " sounds");
    }
    static FeedbackEntry Entry(Kind kind, std::string effect = {}) {
        FeedbackEntry entry;
        entry.Type = kind;
        entry.Effect = std::move(effect);
        return entry;
    }
    // Leaves Type at its default, which the tests rely on being Sound.
    static FeedbackEntry Sound(std::string_view clip, float volume) {
        FeedbackEntry entry;
        entry.Clip = clip;
        entry.Volume = volume;
        return entry;
    }

    std::vector<std::string> _journal;
};

TEST_F(FeedbackPlayerTest, EntriesRunInTheirOrderAndSoundsTakeTheirVolumeThroughTheEffectsTrack) {
    sounds().SetVolume(SoundManager::Track::Effects, 0.5f);
    GameObject& tank = GameObject::Create("Tank");
    FeedbackPlayer& player = tank.AddComponent<FeedbackPlayer>();
    FeedbackEntry rumble = Entry(Kind::Haptic);
    rumble.Haptic = HapticPreset::Heavy;
    player.SetFeedbacks({Entry(Kind::Particles, "MuzzleFlash"), Sound(TestClips::kBlip, 0.8f), rumble,
                         Entry(Kind::CameraShake, "Recoil"), Sound(TestClips::kChime, 1.0f)});
    // The x of this position comes back as "at 7" in the lines the handlers note.
    player.Play({7.0f, 0.0f, 0.0f});

    // Takes the length from the preset itself, so the test holds when the preset is tuned.
    const std::string heavy = std::to_string(HapticPattern::Of(HapticPreset::Heavy).Milliseconds);
    // The counts prove the order: the particles come before any sound, the rumble and the shake
    // after the blip, and the chime after both, since neither line says 2.
    EXPECT_EQ(_journal, (std::vector<std::string>{"particles MuzzleFlash at 7 for Tank after 0 sounds",
                                                  "rumble " + heavy + " after 1 sounds",
                                                  "shake Recoil at 7 for Tank after 1 sounds"}));
    ASSERT_EQ(backend().Calls.size(), 2u);
    EXPECT_EQ(backend().Calls[0].Clip, TestClips::kBlip);
    // The entry's volume times the track's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(backend().Calls[0].Volume, 0.4f);
    EXPECT_FALSE(backend().Calls[0].Loop);
    EXPECT_EQ(backend().Calls[1].Clip, TestClips::kChime);

    // A muted track still sends its sounds, at volume 0. Had nothing been sent, the last call
    // would be the earlier chime at 0.5 and the check would fail.
    sounds().Mute(SoundManager::Track::Effects);
    player.Play({});
    EXPECT_FLOAT_EQ(backend().Calls.back().Volume, 0.0f);
}

TEST_F(FeedbackPlayerTest, TheOwnerGivenToInitialiseIsWhatHandlersAndPunchesSee) {
    GameObject& tank = GameObject::Create("Tank");
    GameObject& feedbacks = GameObject::Create("Feedbacks");
    // The player sits on a child here, so its own object and its owner are different objects.
    feedbacks.GetTransform().SetParent(&tank.GetTransform());
    FeedbackPlayer& player = feedbacks.AddComponent<FeedbackPlayer>();
    player.SetFeedbacks({Entry(Kind::Particles, "Smoke"), Entry(Kind::ScalePunch)});
    // Without an owner given, handlers see the object that holds the player, as the test above
    // shows with "for Tank".
    player.Initialise(tank);
    player.Play({});
    EXPECT_EQ(_journal, (std::vector<std::string>{"particles Smoke at 0 for Tank after 0 sounds"}));
    // A punch plays out over frames, so some must run before the scale differs from 1.
    RunFrames(3);
    EXPECT_GT(tank.GetTransform().LocalScale().x, 1.0f);
    // Looks at the local scale, because the world scale of a child would grow along with the tank.
    EXPECT_EQ(feedbacks.GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(FeedbackPlayerTest, AScalePunchSwellsAndSettlesBackEvenWhenPlayedAgainMidway) {
    Transform& turret = GameObject::Create("Turret").GetTransform();
    // A resting scale other than 1 shows that the punch multiplies the scale and returns to it,
    // and does not assume 1.
    turret.SetLocalScale(glm::vec3(2.0f));
    FeedbackPlayer& player = turret.GetGameObject().AddComponent<FeedbackPlayer>();
    FeedbackEntry punch = Entry(Kind::ScalePunch);
    punch.Punch = 0.5f;
    punch.Duration = 0.2f;
    player.SetFeedbacks({punch});

    player.Play({});
    float peak = 0.0f;
    // Keeps the largest scale seen, so the test need not know on which frame the peak falls.
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        peak = std::max(peak, turret.LocalScale().x);
    }
    EXPECT_GT(peak, 2.5f);
    // The punch may reach the resting scale times 1 + Punch, 2 * 1.5 = 3, and the lower bound of
    // 2.5 asks for at least half of that swell.
    EXPECT_LE(peak, 3.0f + 1e-4f);
    player.Play({});  // cut short near the peak: the new punch starts from the resting scale
    RunFrames(30);
    // If the second punch had taken the swollen scale as its rest, this would settle well above 2.
    EXPECT_NEAR(turret.LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(turret.LocalScale().z, 2.0f, 1e-4f);
}

TEST_F(FeedbackPlayerTest, AnInactivePlayerAndKindsWithoutAHandlerPlayNothing) {
    GameObject& tank = GameObject::Create("Tank");
    FeedbackPlayer& player = tank.AddComponent<FeedbackPlayer>();
    player.SetFeedbacks({Sound(TestClips::kTick, 1.0f), Entry(Kind::CameraShake, "Boom")});
    // Play on an inactive object must do nothing at all, neither the sound nor the shake.
    tank.SetActive(false);
    player.Play({});
    EXPECT_TRUE(backend().Calls.empty());
    EXPECT_TRUE(_journal.empty());

    tank.SetActive(true);
    // A null handler removes the one from SetUp, so the shake entry is passed over without
    // stopping the player.
    FeedbackPlayer::SetHandler(Kind::CameraShake, nullptr);
    // A handler can be set for Sound, but it must not be called: the tick still reaches the audio
    // backend and "hijacked" stays out of the journal.
    FeedbackPlayer::SetHandler(Kind::Sound, [this](const FeedbackEntry&, glm::vec3, GameObject&) { Note("hijacked"); });
    player.Play({});
    EXPECT_EQ(backend().Calls.size(), 1u) << "sounds are the player's own, not a handler's";
    EXPECT_TRUE(_journal.empty());
}

TEST_F(FeedbackPlayerTest, EntriesAreReadFromDataWithTargetsByPath) {
    // The key "Kind" fills the member Type, and entries leave out the keys that their kind has no
    // use for.
    Result<LoadedObjects> loaded = SceneLoader::LoadJson(nlohmann::json::parse(R"({"objects": [{"name": "Tank",
        "components": [{"type": "FeedbackPlayer", "fields": {"_feedbacks": [
          {"Kind": "Sound", "Clip": "Explosion", "Volume": 0.6},
          {"Kind": "Haptic", "Haptic": "Failure"},
          {"Kind": "ScalePunch", "Target": "Tank/Turret", "Punch": 0.3, "Duration": 0.1},
          {"Kind": "Particles", "Effect": "Sparks", "Intensity": 2}]}}],
        "children": [{"name": "Turret"}]}]})"),
                                                         "test.json", TemplateLibrary::Current());
    ASSERT_TRUE(loaded) << loaded.Message();
    const GameObject& tank = *loaded->Roots[0];
    const std::vector<FeedbackEntry>& entries = tank.GetComponent<FeedbackPlayer>()->Feedbacks();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Type, Kind::Sound);
    EXPECT_EQ(entries[0].Clip, "Explosion");
    EXPECT_FLOAT_EQ(entries[0].Volume, 0.6f);
    EXPECT_EQ(entries[1].Haptic, HapticPreset::Failure);
    // The data path starts at the root, "Tank/Turret", while Find starts below Tank; both must
    // give the same transform. The child is written after the component that refers to it.
    EXPECT_EQ(entries[2].Target.Get(), tank.GetTransform().Find("Turret"));
    EXPECT_FLOAT_EQ(entries[2].Punch, 0.3f);
    EXPECT_EQ(entries[3].Effect, "Sparks");
    EXPECT_FLOAT_EQ(entries[3].Intensity, 2.0f);
}

}  // namespace
}  // namespace tank::testing

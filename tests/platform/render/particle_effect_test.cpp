// Particle effects: what a cycle emits, how long particles live, that a seed replays a run, that the buffer
// never grows, and how effects are read from data and gathered for drawing.
#include "platform/render/particle_effect.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/vector_rules.h"
#include "platform/data/template_library.h"
#include "platform/render/camera.h"
#include "platform/render/particle_presets.h"
#include "platform/render/renderer.h"
#include "platform/render/test_presets.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "render_assets.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace tank::testing {
namespace {

/// Long-lived particles from a single one-second cycle, so counts change only where a test says.
ParticleSettings Steady(int burst, float rate = 0.0f) {
    ParticleSettings s;
    s.Burst = burst;
    s.Rate = rate;
    s.Duration = 1.0f;
    // Equal ends fix the lifetime at exactly ten seconds. The longest run with this value is 211
    // frames, about 3.5 seconds, so no particle in these tests dies of age unless a test sets a
    // shorter lifetime.
    s.Lifetime = {10.0f, 10.0f};
    // Above the counts the tests expect, so the limit stays out of the way except where a test
    // lowers it.
    s.Capacity = 200;
    return s;
}

class ParticleEffectTest : public EngineTest {
protected:
    // Settings go in after the component is added but before a frame has run. That is early
    // enough, because the burst comes with the first frame and not when the component is added.
    // The reference belongs to the game object and must not be used once that object is destroyed.
    ParticleEffect& Make(const ParticleSettings& settings, const char* name = "Fx") {
        ParticleEffect& effect = GameObject::Create(name).AddComponent<ParticleEffect>();
        effect.SetSettings(settings);
        return effect;
    }
    Clock& GetClock() { return engine().GetClock(); }
};

TEST_F(ParticleEffectTest, EachCycleBurstsItsCountOnceAndTheRateFillsInBetween) {
    struct Case {
        const char* Name;
        int Burst;
        float Rate;
        bool Looping;
        int Frames;
        int Expected;
    };
    // A frame is a sixtieth of a second, so the one-second cycle is 60 frames. Frame 61 is in the
    // second cycle, giving 7 + 7 = 14. In the last case the rate must stop at 60 frames: 2 + 30 =
    // 32 particles, where a rate that ran on for all 90 frames would give 2 + 45 = 47.
    const Case cases[] = {
        {"one burst at the first frame", 7, 0, false, 1, 7},
        {"no second burst within the cycle", 7, 0, false, 50, 7},
        {"no burst after a cycle that does not loop", 7, 0, false, 90, 7},
        {"a looping cycle bursts again", 7, 0, true, 61, 14},
        {"the rate adds particles per second", 0, 30, false, 30, 15},
        {"the rate stops with the cycle", 2, 30, false, 90, 32},
    };
    for (const Case& c : cases) {
        ParticleSettings settings = Steady(c.Burst, c.Rate);
        settings.Looping = c.Looping;
        ParticleEffect& effect = Make(settings, c.Name);
        RunFrames(c.Frames);
        // Rate emission carries fractions from frame to frame: allow for the last one to round either way.
        EXPECT_NEAR(effect.ParticleCount(), c.Expected, c.Rate > 0 ? 1 : 0) << c.Name;
        // Without looping, playing ends with the cycle: the cases of 1, 30 and 50 frames are still
        // playing and those of 90 are not.
        EXPECT_EQ(effect.IsPlaying(), c.Looping || c.Frames < 60) << c.Name;
        Destroy(effect.GetGameObject());
        RunFrames(1);
    }
}

TEST_F(ParticleEffectTest, ParticlesDieAtTheEndOfTheirOwnLifetimes) {
    ParticleSettings settings = Steady(40);
    settings.Lifetime = {0.2f, 0.6f};
    // The cycle ends after six frames, so by the end of the test neither emission nor a live
    // particle is left to keep the effect alive.
    settings.Duration = 0.1f;
    ParticleEffect& effect = Make(settings);
    RunFrames(1);
    ASSERT_EQ(effect.ParticleCount(), 40);
    int previous = effect.ParticleCount();
    bool sawSomeDieBeforeOthers = false;
    // With the frame already run this makes 41 frames, about 0.68 seconds, just past the longest
    // lifetime of 0.6.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        for (const ParticleEffect::Particle& particle : effect.Particles()) {
            // Strictly less: a particle whose age reaches its lifetime has to be gone by the end
            // of that same frame.
            EXPECT_LT(particle.Age, particle.Lifetime);
            EXPECT_GE(particle.Lifetime, 0.2f);
            EXPECT_LE(particle.Lifetime, 0.6f);
        }
        // A drop that leaves some particles behind proves that lifetimes differ. If all 40 shared
        // one lifetime, the count would fall from 40 straight to 0 and this would stay false.
        if (effect.ParticleCount() < previous && effect.ParticleCount() > 0) sawSomeDieBeforeOthers = true;
        previous = effect.ParticleCount();
    }
    EXPECT_TRUE(sawSomeDieBeforeOthers);
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleEffectTest, ASeedReplaysTheSameParticlesAndAnotherSeedDoesNot) {
    ParticleSettings settings = *ParticlePresets::Find(TestPresets::kPuff);
    settings.Looping = true;
    // A steady rate makes the effect draw random numbers on many frames, so the replay covers
    // later emission as well as the opening burst.
    settings.Rate = 20.0f;
    const auto run = [&](uint64_t seed) {
        // The generator is shared by the process, so it is seeded before the effect is made.
        // Anything else drawing from it during the 45 frames would shift the sequence and break
        // the comparison.
        Random::Shared().Seed(seed);
        ParticleEffect& effect = Make(settings);
        effect.GetTransform().SetPosition({1, 0.5f, 2});
        RunFrames(45);
        // Copied out, since the result has to outlive changes to the effect's own buffer.
        std::vector<ParticleEffect::Particle> particles(effect.Particles().begin(), effect.Particles().end());
        effect.SetEnabled(false);  // stops it drawing from the generator during the next run
        return particles;
    };
    const std::vector<ParticleEffect::Particle> first = run(99);
    const std::vector<ParticleEffect::Particle> again = run(99);
    const std::vector<ParticleEffect::Particle> other = run(100);
    ASSERT_FALSE(first.empty());
    // Sizes are asserted first because the loop indexes both lists by the same position.
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, without a tolerance: the same seed and the same frame steps must
        // repeat the same arithmetic to the last bit.
        EXPECT_EQ(first[i].Position, again[i].Position) << i;
        EXPECT_EQ(first[i].Velocity, again[i].Velocity) << i;
        EXPECT_EQ(first[i].Lifetime, again[i].Lifetime) << i;
        EXPECT_EQ(first[i].Size, again[i].Size) << i;
    }
    ASSERT_FALSE(other.empty());
    // One differing particle is enough to show that the seed matters; the two runs may still emit
    // the same number.
    EXPECT_NE(first[0].Position, other[0].Position);
}

TEST_F(ParticleEffectTest, StopEndsEmissionAndLetsTheLiveParticlesRunOut) {
    // At 60 a second the rate adds about one particle a frame, so ten frames give roughly 5 + 10 =
    // 15.
    ParticleSettings settings = Steady(5, 60.0f);
    settings.Looping = true;
    // Half a second is 30 frames, so the 40 frames after the stop outlast even a particle emitted
    // on the last frame before it.
    settings.Lifetime = {0.5f, 0.5f};
    ParticleEffect& effect = Make(settings);
    RunFrames(10);
    const int before = effect.ParticleCount();
    // More than the burst alone, which proves the rate was emitting and that Stop has something to
    // end.
    ASSERT_GT(before, 5);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    // Playing and alive are separate states: a stopped effect emits nothing more, yet stays alive
    // while it still has particles.
    EXPECT_TRUE(effect.IsAlive());
    for (int frame = 0; frame < 40; ++frame) {
        const int count = effect.ParticleCount();
        RunFrames(1);
        // The count may hold or fall but not rise, since a rise would mean something was emitted
        // after the stop.
        EXPECT_LE(effect.ParticleCount(), count) << "frame " << frame;
    }
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_FALSE(effect.IsAlive());

    // Playing again starts a fresh cycle with its burst.
    effect.Play();
    RunFrames(1);
    EXPECT_TRUE(effect.IsPlaying());
    // At least the burst of 5; the rate may already have added one more in the same frame.
    EXPECT_GE(effect.ParticleCount(), 5);
}

TEST_F(ParticleEffectTest, PlayOnAwakePlaysWhenTheEffectGoesLiveAndOnlyThen) {
    for (const bool playOnAwake : {true, false}) {
        GameObject& object = GameObject::Create(playOnAwake ? "Plays" : "Waits");
        // The object is inactive before the component is added, so the settings and the flag are
        // both in place when the effect first goes live. On an active object it would go live
        // before the flag was set.
        object.SetActive(false);
        ParticleEffect& effect = object.AddComponent<ParticleEffect>();
        effect.SetSettings(Steady(6));
        effect.SetPlayOnAwake(playOnAwake);
        object.SetActive(true);
        RunFrames(1);
        EXPECT_EQ(effect.IsPlaying(), playOnAwake);
        EXPECT_EQ(effect.ParticleCount(), playOnAwake ? 6 : 0);

        // A pooled effect taken out again plays afresh; one put away loses its particles.
        object.SetActive(false);
        // Checked with no frame in between: deactivating must clear the particles at once, not on
        // the next update.
        EXPECT_EQ(effect.ParticleCount(), 0);
        EXPECT_FALSE(effect.IsPlaying());
        object.SetActive(true);
        RunFrames(1);
        EXPECT_EQ(effect.ParticleCount(), playOnAwake ? 6 : 0);
    }
}

TEST_F(ParticleEffectTest, ACopyKeepsTheSettingsButNotTheParticlesAndPlaysWhenItWakes) {
    ParticleSettings settings = Steady(6);
    settings.Looping = true;
    ParticleEffect& original = Make(settings);
    // Three frames, and the fourth below, stay well inside the first cycle of 60, so the looping
    // original does not burst a second time and its count holds at 6.
    RunFrames(3);
    ASSERT_EQ(original.ParticleCount(), 6);
    ParticleEffect& copy = *Instantiate(original.GetGameObject()).GetComponent<ParticleEffect>();
    EXPECT_EQ(copy.Settings().Burst, 6);
    EXPECT_TRUE(copy.Settings().Looping);
    // Read before a frame runs, so the copy shows only what was carried over: settings, but no
    // particles.
    EXPECT_EQ(copy.ParticleCount(), 0);
    RunFrames(1);
    EXPECT_EQ(copy.ParticleCount(), 6);
    EXPECT_EQ(original.ParticleCount(), 6);
}

TEST_F(ParticleEffectTest, TheBufferNeverGrowsPastItsCapacity) {
    // Emission far outruns the space: a burst of 50 and then about 10 a frame, against room for
    // 20.
    ParticleSettings settings = Steady(50, 600.0f);
    settings.Capacity = 20;
    settings.Looping = true;
    ParticleEffect& effect = Make(settings);
    RunFrames(1);
    EXPECT_EQ(effect.ParticleCount(), 20);
    // The buffer is full here, so if it grew later its storage would probably move. The address is
    // kept to compare after the loop.
    const ParticleEffect::Particle* storage = effect.Particles().data();
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        // Emit adds particles directly, outside the cycle, and has to respect the same limit as
        // the burst and the rate.
        effect.Emit(10);
        ASSERT_LE(effect.ParticleCount(), 20);
    }
    EXPECT_EQ(effect.Particles().data(), storage) << "the buffer was reallocated";

    // A smaller capacity takes effect at once.
    settings.Capacity = 4;
    effect.SetSettings(settings);
    // Twenty particles are alive when the limit drops to 4. Exactly 4 must remain, as the surplus
    // goes while the ten-second lifetimes and the steady emission keep the smaller buffer full.
    RunFrames(1);
    EXPECT_EQ(effect.ParticleCount(), 4);
}

TEST_F(ParticleEffectTest, ParticlesLeaveWithinTheSpreadConeAboutTheObjectsForward) {
    const glm::quat turned = Vec::FromEuler({-30, 70, 0});
    const glm::vec3 forward = Vec::Forward(turned);
    // Spread is the largest angle from forward, not the full width of the cone: 0 is a straight
    // line, 25 a narrow cone and 180 all directions.
    for (const float spread : {0.0f, 25.0f, 180.0f}) {
        ParticleSettings settings = Steady(60);
        settings.Spread = spread;
        // Equal ends give each particle a speed of exactly 2, so the length of the velocity can be
        // checked apart from its direction.
        settings.Speed = {2.0f, 2.0f};
        ParticleEffect& effect = Make(settings);
        // Set before the first frame, because the burst takes its direction from the transform at
        // the time it is emitted.
        effect.GetTransform().SetRotation(turned);
        RunFrames(1);
        ASSERT_EQ(effect.ParticleCount(), 60);
        float widest = 0.0f;
        for (const ParticleEffect::Particle& particle : effect.Particles()) {
            EXPECT_NEAR(glm::length(particle.Velocity), 2.0f, 1e-4f);
            widest = std::max(widest, Vec::Angle(particle.Velocity, forward));
        }
        // The small margin is for rounding in the angle, which matters most at a spread of 0.
        EXPECT_LE(widest, spread + 0.05f) << spread;
        if (spread >= 90.0f) {
            // The upper bound alone would also pass if particles left only through the front half,
            // so this one asks for at least one of the 60 to go backwards.
            EXPECT_GT(widest, 90.0f) << "a wide spread should reach behind the object";
        }
        effect.SetEnabled(false);
    }
}

TEST_F(ParticleEffectTest, GravityDragAndTheFloorShapeTheFlightOnScaledTime) {
    ParticleSettings settings = Steady(10);
    settings.Gravity = 9.8f;
    settings.Drag = 0.5f;
    settings.UseFloor = true;
    // The floor is one unit below the object, so particles start above it and have to fall to
    // reach it.
    settings.FloorHeight = 0.0f;
    settings.Spread = 0.0f;
    ParticleEffect& effect = Make(settings);
    effect.GetTransform().SetPosition({0, 1, 0});
    effect.GetTransform().SetRotation(Vec::FromEuler({-90, 0, 0}));  // straight up
    RunFrames(1);
    const float launched = effect.Particles()[0].Velocity.y;
    ASSERT_GT(launched, 0.0f);
    RunFrames(10);
    // Gravity and drag both take away upward speed, so ten frames must leave it lower than at
    // launch.
    EXPECT_LT(effect.Particles()[0].Velocity.y, launched);

    // Frozen time freezes the particles.
    GetClock().SetTimeScale(0.0f);
    const glm::vec3 frozenAt = effect.Particles()[0].Position;
    const float frozenAge = effect.Particles()[0].Age;
    RunFrames(20);
    // Exact equality, since a time step of zero must leave position and age untouched. Index 0
    // stays the same particle because none has died or been added.
    EXPECT_EQ(effect.Particles()[0].Position, frozenAt);
    EXPECT_EQ(effect.Particles()[0].Age, frozenAge);
    GetClock().SetTimeScale(1.0f);

    // Three more seconds of flight. The ten-second lifetime matters here: had the particles died,
    // the inner loop would have nothing to check and would pass.
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        for (const ParticleEffect::Particle& particle : effect.Particles()) ASSERT_GE(particle.Position.y, 0.0f);
    }
}

TEST_F(ParticleEffectTest, TheRendererDrawsQuadsFarToNearAndMeshParticlesAsLitItems) {
    Renderer& renderer = Renderer::Start(engine(), std::make_unique<RecordingBackend>());
    GameObject::Create("Cam").AddComponent<Camera>();  // at the origin, looking along +z
    ParticleSettings quads = Steady(30);
    quads.Spread = 180.0f;
    quads.Speed = {1.0f, 6.0f};
    ParticleEffect& near = Make(quads, "Near");
    near.GetTransform().SetPosition({0, 0, 5});
    // Made after the near effect, so quads drawn in order of creation would come out near to far
    // and fail the depth check.
    ParticleEffect& far = Make(quads, "Far");
    far.GetTransform().SetPosition({0, 0, 12});
    ParticleSettings chunks = Steady(9);
    chunks.Form = ParticleSettings::Shape::Box;
    // With the same start and end colour a particle keeps its colour as it ages, so the items can
    // be compared with it exactly.
    chunks.StartColor = chunks.EndColor = {0.2f, 0.3f, 0.4f, 1.0f};
    Make(chunks, "Chunks").GetTransform().SetPosition({0, 0, 8});
    RunFrames(5);

    const RenderFrame& frame = renderer.LastFrame();
    // Two effects of 30 quads, each quad two triangles or six vertices: 360 in all. The box
    // particles add none here, as they are drawn as items.
    ASSERT_EQ(frame.ParticleVertices.size(), 60u * 6u);
    float previousDepth = 1e9f;
    for (size_t quad = 0; quad < 60; ++quad) {
        glm::vec3 centre(0.0f);
        // The two triangles share a diagonal, so two opposite corners count twice and the other
        // two once. The weights balance about the middle, and the sum divided by six is the quad's
        // centre.
        for (size_t corner = 0; corner < 6; ++corner) centre += frame.ParticleVertices[quad * 6 + corner].Position;
        // The camera is at the origin looking along z, so z itself is the depth.
        const float depth = centre.z / 6.0f;
        EXPECT_LE(depth, previousDepth + 1e-4f) << "quad " << quad;
        previousDepth = depth;
    }
    // One item for each of the nine particles, as the box mesh has a single submesh.
    ASSERT_EQ(frame.Items.size(), 9u);
    for (const RenderFrame::Item& item : frame.Items) {
        EXPECT_EQ(item.Mesh, Primitive::Box);
        EXPECT_EQ(item.BaseColor, chunks.StartColor);
    }
}

// Reads effects through a full scene load, so the tests cover the field names, the JSON forms and
// the error messages together.
class ParticleEffectDataTest : public RenderAssetsTest {
protected:
    // The argument is pasted into the scene as raw JSON, so it can be an object or a quoted
    // string. Returns null if the load fails or if the object or its component is not found.
    const ParticleEffect* Load(const std::string& settings) {
        Assets.Write("scenes/Fx.json", R"({"objects": [{"name": "Fx", "components": [{"type": "ParticleEffect",
            "fields": {"_playOnAwake": false, "_settings": )" +
                                           settings + "}}]}]}");
        // The scene file is written first, because Start loads a build list that names it. The
        // inner quotes are part of the JSON list.
        Start("\"Fx\"");
        if (!engine().Scenes().LoadScene("Fx")) return nullptr;
        const GameObject* object = FindByName("Fx");
        return object ? object->GetComponent<ParticleEffect>() : nullptr;
    }
};

TEST_F(ParticleEffectDataTest, SceneFieldsOverrideThePresetTheyName) {
    const ParticleSettings& sparks = *ParticlePresets::Find(TestPresets::kSpecks);
    // Keys are read in name order; "burst" and "blend" come before "preset" and must still win.
    const ParticleEffect* effect =
        Load(R"({"preset": "TestSpecks", "burst": 3, "blend": "Alpha", "looping": true, "speed": [1, 2]})");
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->PlayOnAwake());
    EXPECT_FALSE(effect->IsPlaying());
    const ParticleSettings& read = effect->Settings();
    EXPECT_EQ(read.Preset, TestPresets::kSpecks);
    EXPECT_EQ(read.Burst, 3);
    EXPECT_EQ(read.Blend, ParticleSettings::BlendMode::Alpha);
    EXPECT_TRUE(read.Looping);
    EXPECT_EQ(read.Speed, glm::vec2(1, 2));
    // Keys the scene leaves out keep the preset's values, which shows that overriding some fields
    // does not reset the others to defaults.
    EXPECT_EQ(read.Lifetime, sparks.Lifetime);
    EXPECT_EQ(read.StartColor, sparks.StartColor);
    EXPECT_EQ(read.Capacity, sparks.Capacity);
}

TEST_F(ParticleEffectDataTest, APresetsNameAloneGivesThePreset) {
    // The settings here are a bare JSON string instead of an object; the inner quotes are the
    // JSON's own.
    const ParticleEffect* effect = Load(R"("TestChunks")");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Settings().Form, ParticlePresets::Find(TestPresets::kChunks)->Form);
    EXPECT_EQ(effect->Settings().Burst, ParticlePresets::Find(TestPresets::kChunks)->Burst);
}

TEST_F(ParticleEffectDataTest, AnUnknownPresetFailsTheLoadNamingTheFieldAndTheChoices) {
    LogCapture log;
    EXPECT_EQ(Load(R"({"preset": "Confetti"})"), nullptr);
    ASSERT_FALSE(log.Lines().empty());
    const std::string line = log.Lines().back();
    // The message has to give the whole path: component, field and the key inside it.
    EXPECT_NE(line.find("ParticleEffect._settings.preset"), std::string::npos) << line;
    EXPECT_NE(line.find("Confetti"), std::string::npos) << line;
    // A registered name in the message shows that it lists the choices that would have worked.
    EXPECT_NE(line.find(TestPresets::kSpecks), std::string::npos) << line;
}

TEST(ParticlePresetsTest, RegisteredPresetsAreFoundByNameAndARegistrationTakesItsNamesPlace) {
    const ParticleSettings* specks = ParticlePresets::Find(TestPresets::kSpecks);
    ASSERT_NE(specks, nullptr);
    EXPECT_EQ(specks->Preset, TestPresets::kSpecks);
    EXPECT_EQ(ParticlePresets::Find("Muzzle Flash"), nullptr);

    // The registry is the whole process's: put the preset back even when a check fails.
    struct Restore {
        // Held by value, so registering another preset under the name cannot change what is put
        // back.
        ParticleSettings Stock;
        ~Restore() { ParticlePresets::Register(TestPresets::kPuff, Stock); }
    } restore{*ParticlePresets::Find(TestPresets::kPuff)};
    const std::vector<std::string> names = ParticlePresets::Names();
    // Its own Preset name is not set, so the check below shows that Register fills it in from the
    // name it is given.
    ParticleSettings flash;
    flash.Burst = 4;
    ParticlePresets::Register(TestPresets::kPuff, flash);
    ASSERT_NE(ParticlePresets::Find(TestPresets::kPuff), nullptr);
    EXPECT_EQ(ParticlePresets::Find(TestPresets::kPuff)->Burst, 4);
    EXPECT_EQ(ParticlePresets::Find(TestPresets::kPuff)->Preset, TestPresets::kPuff);
    // The same list as before: registering a known name replaces its entry and adds no second one.
    EXPECT_EQ(ParticlePresets::Names(), names);
}

}  // namespace
}  // namespace tank::testing

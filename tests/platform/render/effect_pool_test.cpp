// The effect pool: effects are made once per kind and reused in turn, marks stay capped at their kind's number,
// playing leaves the shared random sequence alone, and a mark lies flat on the floor where it was played.
#include "platform/render/effect_pool.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/render/particle_presets.h"
#include "platform/render/renderer.h"
#include "platform/render/test_presets.h"
#include "platform/scene/game_object.h"
#include "platform/scene/live_list.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

// Plays effects through the shared EffectPool, steps frames by hand, then counts effects and live
// particles or reads the vertices the renderer recorded. Counting goes over all live
// ParticleEffect objects and not through the pool, so a mark the pool had lost track of would
// still show up.
class EffectPoolTest : public EngineTest {
protected:
    EffectPool& Pool() { return EffectPool::Current(); }
    /// Marks alive anywhere: one particle per TestMark effect.
    static int LiveMarks() {
        int marks = 0;
        for (const ParticleEffect* effect : LiveList<ParticleEffect>::All())
            if (effect->Settings().Preset == TestPresets::kMark) marks += effect->ParticleCount();
        return marks;
    }
};

TEST_F(EffectPoolTest, MarksStayButOnlyTheNewestOnesOfTheirKind) {
    // Read from the preset, so the test follows a change of the cap.
    const int cap = ParticlePresets::Find(TestPresets::kMark)->Instances;
    for (int i = 0; i < cap + 4; ++i) {
        ASSERT_NE(Pool().Play(TestPresets::kMark, {static_cast<float>(i), 0.5f, 0.0f}), nullptr);
        RunFrames(30);  // half a second apart
        // The count climbs by one a mark until the cap is reached, then stays there for the four
        // extra marks, since each of those takes the place of an older one.
        EXPECT_EQ(LiveMarks(), std::min(i + 1, cap)) << "after mark " << i;
    }
    RunFrames(600);
    EXPECT_EQ(LiveMarks(), cap) << "marks last";
    Pool().Clear();
    RunFrames(1);
    EXPECT_EQ(LiveMarks(), 0) << "a new level starts clean";
}

TEST_F(EffectPoolTest, SteadyPlayMakesNothingNewOnceEachKindHasPlayed) {
    // Each kind used below is played once first, so its effects exist before the count is taken.
    for (const char* kind : {TestPresets::kSpecks, TestPresets::kPuff, TestPresets::kMark}) Pool().Play(kind, {});
    RunFrames(2);
    const int made = Pool().EffectCount();
    for (int i = 0; i < 200; ++i) {
        // Every tenth step plays specks, the fives between them play puffs, and every twentieth
        // adds a mark: step 20 plays specks and a mark, step 25 a puff.
        if (i % 5 == 0) Pool().Play(i % 10 == 0 ? TestPresets::kSpecks : TestPresets::kPuff, {0, 1, 0}, {1, 0, 0});
        if (i % 20 == 0) Pool().Play(TestPresets::kMark, {static_cast<float>(i), 0, 0});
        RunFrames(1);
    }
    EXPECT_EQ(Pool().EffectCount(), made);
}

TEST_F(EffectPoolTest, PlayingLeavesTheSharedRandomSequenceAsItWas) {
    Random::Shared().Seed(7);
    // A separate generator with the same seed gives the expected first value without drawing from
    // the shared one.
    const float expected = Random(7).Value();
    Pool().Play(TestPresets::kSpecks, {});
    RunFrames(5);
    EXPECT_EQ(Random::Shared().Value(), expected);
}

TEST_F(EffectPoolTest, AnUnknownKindPlaysNothing) {
    EXPECT_EQ(Pool().Play("NoSuchEffect", {}), nullptr);
    EXPECT_EQ(Pool().EffectCount(), 0);
}

TEST_F(EffectPoolTest, AMarkIsDrawnFlatOnTheFloorWhereItWasPlayed) {
    Renderer& renderer = Renderer::Start(engine(), std::make_unique<RecordingBackend>());
    Camera& camera = GameObject::Create("Cam").AddComponent<Camera>();
    camera.GetTransform().SetPosition({0, 10, -6});
    camera.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(60, 0, 0))));
    Pool().Play(TestPresets::kMark, {3.0f, 0.9f, 2.0f});
    RunFrames(2);
    const auto& vertices = renderer.LastFrame().ParticleVertices;
    // One mark is one quad, drawn as two triangles of three vertices.
    ASSERT_EQ(vertices.size(), 6u);
    for (const EffectVertex& vertex : vertices) {
        EXPECT_NEAR(vertex.Position.y, 0.03f, 1e-4f) << "just above the floor, not where the blow was";
        // Each corner lies one unit from the centre along both of the quad's axes, so its distance
        // is the root of 1 + 1. Measuring distance keeps the check valid however the mark is
        // turned on the floor.
        EXPECT_NEAR(glm::length(glm::vec2(vertex.Position.x - 3.0f, vertex.Position.z - 2.0f)), std::sqrt(2.0f), 1e-3f);
    }
}

}  // namespace
}  // namespace tank::testing

// Trails: a trail keeps only the last stretch of its object's path, in a fixed number of points, and draws a
// ribbon plus its glow; with nobody watching (headless) it samples nothing.
#include "platform/render/trail_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

class TrailRendererTest : public EngineTest {
protected:
    TrailRenderer& MakeTrail() {
        GameObject& object = GameObject::Create("Bullet");
        return object.AddComponent<TrailRenderer>();
    }
};

TEST_F(TrailRendererTest, KeepsTheLastStretchOfThePathInAFixedNumberOfPoints) {
    TrailRenderer& trail = MakeTrail();
    Transform& transform = trail.GetTransform();
    // 0.15 s of trail sampled every 1/60 s: ten points back plus the one that reaches past the tail.
    for (int frame = 0; frame < 100; ++frame) {
        transform.SetPosition({0.0f, 1.0f, frame * 0.2f});
        trail.Sample(frame / 60.0);
        ASSERT_LE(trail.Points().size(), static_cast<size_t>(TrailRenderer::kMaxPoints));
    }
    const auto points = trail.Points();
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.back(), glm::vec3(0.0f, 1.0f, 99 * 0.2f)) << "the head is where the object is";
    const float spanned = points.back().z - points.front().z;
    EXPECT_GE(spanned, 0.15f * 60.0f * 0.2f - 1e-3f) << "reaches back the trail's time";
    EXPECT_LE(spanned, (0.15f * 60.0f + 1.0f) * 0.2f + 1e-3f) << "and not much further";
}

TEST_F(TrailRendererTest, SamplesNothingWhenNoFrameIsSeen) {
    TrailRenderer& headlessTrail = MakeTrail();
    Renderer::Start(engine(), std::make_unique<NullBackend>());
    for (int i = 0; i < 5; ++i) {
        headlessTrail.GetTransform().SetPosition({0.0f, 1.0f, i * 0.3f});
        RunFrames(1);
    }
    EXPECT_TRUE(headlessTrail.Points().empty()) << "headless, nothing is sampled";
}

TEST_F(TrailRendererTest, AMovingTrailGivesARibbonBehindItsObject) {
    Renderer& renderer = Renderer::Start(engine(), std::make_unique<RecordingBackend>());
    GameObject::Create("Cam").AddComponent<Camera>().GetTransform().SetPosition({0, 10, -5});
    TrailRenderer& trail = MakeTrail();
    for (int i = 0; i < 5; ++i) {
        trail.GetTransform().SetPosition({0.0f, 1.0f, i * 0.3f});
        RunFrames(1);
    }
    EXPECT_GE(renderer.LastFrame().LineVertices.size(), 6u);
    for (const EffectVertex& vertex : renderer.LastFrame().LineVertices) EXPECT_LE(vertex.Position.z, 1.2f + 0.2f);
}

}  // namespace
}  // namespace tank::testing

// The camera shake: it sways only the drawn view, dies away over its time, and piles up to a cap, not beyond.
#include "platform/render/camera_shake.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

// Measures the shake in two ways: from the view matrix of recorded frames, and from Amplitude at
// chosen clock times. Both tests feed blows to the shared CameraShake::Current with an amplitude
// and a duration in seconds.
class CameraShakeTest : public EngineTest {};

TEST_F(CameraShakeTest, SwaysTheDrawnViewButNeverTheCamera) {
    Renderer& renderer = Renderer::Start(engine(), std::make_unique<RecordingBackend>());
    Camera& camera = GameObject::Create("Cam").AddComponent<Camera>();
    camera.GetTransform().SetPosition({0, 20, -10});
    RunFrames(1);
    const glm::mat4 still = renderer.LastFrame().View;
    CameraShake::Current().Add(0.5f, 0.4f);
    float largest = 0.0f;
    for (int i = 0; i < 10; ++i) {
        RunFrames(1);
        // Column 3 of a view matrix is its translation, so the difference from the still frame is
        // how far the view has swayed.
        largest = std::max(largest, glm::length(glm::vec3(renderer.LastFrame().View[3] - still[3])));
        EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(0, 20, -10));
    }
    EXPECT_GT(largest, 0.05f);
    EXPECT_LE(largest, 0.5f * 1.01f);
    RunFrames(30);  // past its 0.4 s
    // Compared exactly, so no remainder of the sway may linger.
    EXPECT_EQ(renderer.LastFrame().View, still);
}

TEST_F(CameraShakeTest, BlowsPileUpButNotPastTheCap) {
    CameraShake& shake = CameraShake::Current();
    // No frame runs in this test, so all blows land at this one time.
    const double now = engine().GetClock().UnscaledTime();
    shake.Add(0.4f, 1.0f);
    EXPECT_FLOAT_EQ(shake.Amplitude(now), 0.4f);
    shake.Add(0.4f, 1.0f);
    EXPECT_GT(shake.Amplitude(now), 0.4f) << "two blows feel stronger than one";
    for (int i = 0; i < 20; ++i) shake.Add(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(shake.Amplitude(now), CameraShake::kMaxAmplitude);
    // Every blow lasts one second, so even the capped sum is gone a second later.
    EXPECT_FLOAT_EQ(shake.Amplitude(now + 1.0), 0.0f);
}

}  // namespace
}  // namespace tank::testing

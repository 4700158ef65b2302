// Judging how fast the target moves from where it is seen: a steady drive is read, a new target, a gap in the
// sightings or a jump start again from rest.
#include <gtest/gtest.h>

#include "game/autoplay/target_motion.h"
#include "support/engine_fixture.h"

namespace tank::game::autoplay {
namespace {

class TargetMotionTest : public testing::EngineTest {};

TEST_F(TargetMotionTest, ASteadyDriveIsReadAfterAFewFrames) {
    const GameObject& tank = GameObject::Create("Tank");
    TargetMotion motion;
    glm::vec3 velocity(0.0f);
    // 3 m/s along x, seen every frame; its height does not count.
    for (int frame = 0; frame <= 30; ++frame)
        velocity = motion.Observe(tank, {0.05f * static_cast<float>(frame), 0.5f, 4}, frame);
    EXPECT_NEAR(velocity.x, 3.0f, 0.01f);
    EXPECT_EQ(velocity.y, 0.0f);
    EXPECT_EQ(velocity.z, 0.0f);
    // Seen twice in one frame: the same answer.
    EXPECT_EQ(motion.Observe(tank, {1.5f, 0.5f, 4}, 30), velocity);
}

TEST_F(TargetMotionTest, ANewTargetAGapOrAJumpStartsFromRest) {
    const GameObject& first = GameObject::Create("First");
    const GameObject& second = GameObject::Create("Second");
    struct Case {
        const char* Name;
        const GameObject* Target;
        int64_t Frame;
        glm::vec3 Position;
    };
    const Case cases[] = {
        {"another tank", &second, 21, {1.05f, 0, 0}},
        {"not seen for a while", &first, 40, {2.0f, 0, 0}},
        {"too far for one frame", &first, 21, {5.0f, 0, 0}},
    };
    for (const Case& c : cases) {
        TargetMotion motion;
        for (int frame = 0; frame <= 20; ++frame)
            motion.Observe(first, {0.05f * static_cast<float>(frame), 0, 0}, frame);
        EXPECT_EQ(motion.Observe(*c.Target, c.Position, c.Frame), glm::vec3(0.0f)) << c.Name;
    }
}

}  // namespace
}  // namespace tank::game::autoplay

// The game's slow-motion factor: eased changes announced on every step, restarts from the value reached.
#include <gtest/gtest.h>

#include <vector>

#include "game/flow/in_game_events.h"
#include "game/flow/time_manager.h"
#include "platform/events/event_bus.h"
#include "support/engine_fixture.h"

namespace tank::game {
namespace {

// Records each value announced through OnTimeScaleChanged and compares the record with the factor
// TimeManager reports. SetUp subscribes before a test first asks for the manager, so `heard` holds
// a test's announcements in order from the first. The tests start a change, step frames of a
// sixtieth of a second and check both.
class TimeManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scaleChanges = engine().Events().Subscribe(InGameEvents::OnTimeScaleChanged, this, &TimeManagerTest::Heard);
    }
    void Heard(float value) { heard.push_back(value); }
    Subscription scaleChanges;
    std::vector<float> heard;
};

TEST_F(TimeManagerTest, SlowingDownEasesTheFactorAndAnnouncesEveryStep) {
    TimeManager& time = *TimeManager::Instance();
    time.SlowGame(0.2f);
    RunFrames(12);  // 0.2 s: longer than the 0.15 s ease
    // The 0.15 s ease spans nine frames at 60 per second, and each step must be heard.
    ASSERT_GE(heard.size(), 9u);
    EXPECT_FLOAT_EQ(heard.back(), 0.2f);
    EXPECT_FLOAT_EQ(time.TimeScale(), 0.2f);
    for (size_t i = 1; i < heard.size(); ++i) EXPECT_LE(heard[i], heard[i - 1]);
    EXPECT_EQ(engine().GetClock().TimeScale(), 1.0f);  // the engine's own scale is untouched
}

TEST_F(TimeManagerTest, ResumingHalfwayRisesFromTheValueReached) {
    TimeManager& time = *TimeManager::Instance();
    time.SlowGame(0.2f);
    // Four frames are about 0.067 s, less than half of the ease, so the factor is caught between 1
    // and 0.2.
    RunFrames(4);
    const float reached = time.TimeScale();
    ASSERT_GT(reached, 0.2f);
    ASSERT_LT(reached, 1.0f);
    heard.clear();
    time.ResumeGame();
    ASSERT_EQ(heard.size(), 1u);  // at once, before the first step
    EXPECT_FLOAT_EQ(heard[0], reached);
    RunFrames(1);
    EXPECT_GT(time.TimeScale(), reached);
    RunFrames(10);
    EXPECT_FLOAT_EQ(time.TimeScale(), 1.0f);
}

TEST_F(TimeManagerTest, ResumingAtFullSpeedStillAnnouncesOnceAndThenEveryStep) {
    TimeManager& time = *TimeManager::Instance();
    time.ResumeGame();
    ASSERT_EQ(heard.size(), 1u);
    RunFrames(8);
    // One announcement came at once; at least five more must follow although the value stays at 1.
    EXPECT_GE(heard.size(), 6u);
    for (float value : heard) EXPECT_FLOAT_EQ(value, 1.0f);
}

}  // namespace
}  // namespace tank::game

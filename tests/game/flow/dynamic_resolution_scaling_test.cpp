// The render-scale tuner: medians of frame-rate samples, at most two steps down, never up.
#include <gtest/gtest.h>

#include "game/flow/dynamic_resolution_scaling.h"
#include "platform/render/render_settings.h"
#include "support/engine_fixture.h"

#include <nlohmann/json.hpp>

namespace tank::game {
namespace {

class DynamicResolutionScalingTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The render scale is shared by the whole process, so a step down taken in one test would
        // otherwise carry over into the next.
        RenderSettings::Reset();
    }
    // With the default arguments both steps are 0.6, so a second step down changes nothing
    // visible. Tests that need to tell the steps apart pass different values.
    DynamicResolutionScaling& Tuner(float minScale1 = 0.6f, float minScale2 = 0.6f) {
        GameObject& holder = GameObject::Create("Tuner");
        holder.SetActive(false);  // set the tuning before it wakes up
        auto& tuner = holder.AddComponent<DynamicResolutionScaling>();
        SetField(tuner, "_minScale1", minScale1);
        SetField(tuner, "_minScale2", minScale2);
        holder.SetActive(true);
        return tuner;
    }
    // Sets a field by name through the type's reflection record, with the value wrapped as JSON.
    // The name must exist in the record, because the result of FindField is used straight away.
    static void SetField(DynamicResolutionScaling& tuner, const char* name, float value) {
        LoadContext context("test", nullptr);
        ASSERT_TRUE(tuner.Type()->Record().FindField(name)->Read(nlohmann::json(value), static_cast<Component*>(&tuner),
                                                                 context));
    }
};

TEST_F(DynamicResolutionScalingTest, TwentyFramesPerSecondStepsDownAtTheFirstCheckAndNoFurtherWithEqualSteps) {
    DynamicResolutionScaling& tuner = Tuner();
    RunFrames(39, 0.05f);  // 1.95 s
    EXPECT_FLOAT_EQ(RenderSettings::RenderScale(), 1.0f);
    // Brings the total to 41 frames, or 2.05 s, just past the first check at 2 s. Stopping at 1.95
    // s and 2.05 s keeps float rounding from deciding the result.
    RunFrames(2, 0.05f);
    EXPECT_FLOAT_EQ(tuner.CurrentScaleFactor(), 0.6f);
    EXPECT_FLOAT_EQ(RenderSettings::RenderScale(), 0.6f);
    RunFrames(600, 0.05f);  // 30 s more: later checks change nothing
    EXPECT_FLOAT_EQ(RenderSettings::RenderScale(), 0.6f);
}

TEST_F(DynamicResolutionScalingTest, FortyFramesPerSecondKeepsFullScaleAndASingleLongFrameDoesNotLowerIt) {
    DynamicResolutionScaling& tuner = Tuner();
    RunFrames(30, 0.025f);
    // Falls at about 1 s, inside the samples of the first check. It is a single low value among
    // many at 40 frames per second, so the median stays at 40.
    RunFrames(1, 0.3f);  // a scene load
    RunFrames(400, 0.025f);
    EXPECT_FLOAT_EQ(tuner.CurrentScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(RenderSettings::RenderScale(), 1.0f);
}

TEST_F(DynamicResolutionScalingTest, TwoSlowChecksTakeBothStepsAndAThirdChangesNothing) {
    // Different steps make each check visible: 1 to 0.8 at 2 s, then 0.8 to 0.6 at 7 s.
    DynamicResolutionScaling& tuner = Tuner(0.8f, 0.6f);
    RunFrames(41, 0.05f);  // first check at 2 s
    EXPECT_FLOAT_EQ(tuner.CurrentScaleFactor(), 0.8f);
    RunFrames(100, 0.05f);  // second check 5 s later
    EXPECT_FLOAT_EQ(tuner.CurrentScaleFactor(), 0.6f);
    RunFrames(400, 0.05f);  // a later check, 20 s on
    EXPECT_FLOAT_EQ(tuner.CurrentScaleFactor(), 0.6f);
}

TEST_F(DynamicResolutionScalingTest, AnEarlyCheckFromTheBootstrapperRunsAfterItsWait) {
    DynamicResolutionScaling& tuner = Tuner(0.8f, 0.6f);
    RunFrames(10, 0.05f);
    // Asked for at 0.5 s with a wait of 0.5 s, so it is due at 1 s. The frames below end at 1.05
    // s, which means only this check can have caused the first step.
    tuner.RecalcRenderScaleAfterTime(0.5f);
    RunFrames(11, 0.05f);  // 0.55 s later, before the tuner's own first check at 2 s
    EXPECT_FLOAT_EQ(tuner.CurrentScaleFactor(), 0.8f);
}

TEST(LowerMedianTest, TakesTheLowerOfTheTwoMiddleValues) {
    std::vector<double> odd{5, 1, 3};
    // Sorted, the middle values are 2 and 3; the lower one is taken, not their mean of 2.5.
    std::vector<double> even{4, 1, 3, 2};
    EXPECT_EQ(LowerMedian(odd), 3);
    EXPECT_EQ(LowerMedian(even), 2);
}

}  // namespace
}  // namespace tank::game

// The prize wheel: the draw table, spins that end on their target segment whatever the speed curve, a click while it
// turns, and a prize paid once per spin. Also which of two reward-loop objects survives.
#include <gtest/gtest.h>

#include <cmath>

#include "game/home/home_fixture.h"
#include "platform/core/random.h"
#include "platform/scene/scene_manager.h"

namespace tank::game {
namespace {

// Each row holds the highest and lowest draw of one segment, so a boundary moved by one fails
// here. The ranges join without gaps from 0 to 100 and differ in width: 45 draws land on segment
// 7, only four on segment 3.
TEST(WheelDrawTest, EachDrawOfZeroToOneHundredPicksItsSegment) {
    struct Case {
        int draw;
        int segment;
    };
    const Case cases[] = {
        {100, 1}, {96, 1},  // 40 coins
        {95, 0},  {86, 0},  // 35
        {85, 6},  {76, 6},  // 30
        {75, 5},  {66, 5},  // 25
        {65, 2},  {56, 2},  // 20
        {55, 7},  {11, 7},  // 15
        {10, 4},  {4, 4},  // 10
        {3, 3},   {0, 3},  // 5
    };
    for (const Case& c : cases) EXPECT_EQ(AdMore::SegmentForDraw(c.draw), c.segment) << c.draw;
}

class WheelTest : public testing::HomeSceneTest {
protected:
    float WheelAngle() const { return Find("AdMore/抽奖/主抽奖/wheelVideo")->GetTransform().LocalEulerAngles().z; }
    /// Runs frames until the wheel stops or `seconds` have passed; returns the seconds it turned.
    float SpinToRest(float seconds) {
        float turned = 0.0f;
        // The time limit keeps a wheel that never stops from hanging the test; the caller has to
        // check WheelMoving afterwards to tell the two endings apart.
        while (loops->WheelMoving() && turned < seconds) {
            RunFrames(1);
            turned += 1.0f / 60.0f;
        }
        return turned;
    }
    // The shorter way round between two angles in degrees: 350 and 10 differ by 340, which gives
    // 20. A plain difference would fail a wheel resting just short of a full turn.
    static float Apart(float a, float b) {
        const float apart = std::fmod(std::fabs(a - b), 360.0f);
        return std::min(apart, 360.0f - apart);
    }
};

// The curve shapes how the wheel moves but must not decide where or whether it stops. Three spins
// per curve start from wherever the previous one came to rest, so the target has to be reached
// from different angles.
TEST_F(WheelTest, EverySpinComesToRestOnItsDrawnSegmentWhateverTheSpeedCurve) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float restsWithinSeconds;
    };
    // The curve without keys stands for the shipped one, which is only known once the scene is
    // open. That case must finish on time to within a tenth of a second; the others only have to
    // finish within 30 seconds.
    const Case cases[] = {
        {"the shipped curve: its own turn, stretched to the target", AnimationCurve(), AdMore::kSpinSeconds + 0.1f},
        {"speed gone at a tenth of the spin", AnimationCurve::Linear(0.0f, 1.0f, 0.1f, 0.0f), 30.0f},
        {"no speed at all", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f), 30.0f},
        {"flat out to the end", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f), 30.0f},
    };
    OpenHome();
    Press("AdMore/主页/转盘按钮");
    // A copy, since the loop overwrites the component's curve.
    const AnimationCurve shipped = loops->curve;
    for (const Case& c : cases) {
        loops->curve = c.curve.KeyCount() ? c.curve : shipped;
        for (int spin = 0; spin < 3; ++spin) {
            // Seeds 1, 8 and 15 repeat for each curve, so all curves face the same draws and a
            // failure can be reproduced.
            Random::Shared().Seed(static_cast<uint64_t>(spin) * 7 + 1);
            Press("AdMore/抽奖/主抽奖/领取");
            ASSERT_TRUE(loops->WheelMoving()) << c.name;
            const float turned = SpinToRest(c.restsWithinSeconds);
            ASSERT_FALSE(loops->WheelMoving()) << c.name << ": still turning";
            EXPECT_GT(turned + 1.0f / 60.0f, AdMore::kSpinSeconds) << c.name;  // the click's own frame turned too
            ASSERT_TRUE(loops->ChosenSegment()) << c.name;
            const float target = static_cast<float>(*loops->ChosenSegment()) * AdMore::kSegmentDegrees;
            // Half a segment to either side of the target is still the drawn segment; the extra
            // hundredth absorbs rounding.
            EXPECT_LE(Apart(WheelAngle(), target), AdMore::kSegmentDegrees * 0.5f + 0.01f) << c.name;
            // A little over two seconds at 60 frames a second, for the prize panel to appear after
            // the wheel has stopped.
            RunFrames(125);
            EXPECT_TRUE(Showing("AdMore/抽奖/领取")) << c.name;
            // Claiming closes this spin's round before the next pass presses the spin button
            // again.
            Press("AdMore/抽奖/领取/Card/单倍领取");
            RunFrames(20);
        }
    }
}

TEST_F(WheelTest, AClickWhileTheWheelTurnsDoesNothingAndAPrizeIsPaidOncePerSpin) {
    OpenHome();
    Press("AdMore/主页/转盘按钮");
    Press("AdMore/抽奖/主抽奖/领取");
    // The prize is drawn and written at the click, before the wheel has stopped, so the text can
    // be compared after a second click and again with the segment it rests on.
    const std::string prize = TextAt("AdMore/抽奖/领取/Card/Text金币");
    RunFrames(60);
    Press("AdMore/抽奖/主抽奖/领取");
    EXPECT_EQ(TextAt("AdMore/抽奖/领取/Card/Text金币"), prize);
    SpinToRest(30.0f);
    ASSERT_TRUE(loops->ChosenSegment());
    const int coins = loops->抽奖金币[static_cast<size_t>(*loops->ChosenSegment())];
    EXPECT_EQ(prize, std::to_string(coins) + "金币");
    RunFrames(125);
    Press("AdMore/抽奖/领取/Card/双倍领取");
    // The store starts without coins, so the balance is the doubled prize alone: a 15-coin segment
    // gives 30. The single claim below must leave it there, although its button can still be
    // clicked.
    EXPECT_EQ(Stored("Coin"), 2 * coins);
    EXPECT_EQ(TextAt("AdMore/抽奖/Card/Balance/Value"), std::to_string(2 * coins));
    EXPECT_EQ(TextAt("StartCanvas/CoinBar/Count"), std::to_string(2 * coins));
    Press("AdMore/抽奖/领取/Card/单倍领取");
    EXPECT_EQ(Stored("Coin"), 2 * coins);
}

TEST_F(WheelTest, OfTwoRewardLoopObjectsTheOneThatSurvivedTheLastSceneStays) {
    OpenHome();
    loops->AddGrantedStamina();  // state of the survivor, to tell it apart
    ASSERT_NE(engine->Scenes().LoadScene("levelSel"), nullptr);
    RunFrames(1);
    AdMore* survivor = FindObjectOfType<AdMore>();
    ASSERT_EQ(survivor, loops);
    ASSERT_NE(engine->Scenes().LoadScene("tankHome"), nullptr);
    RunFrames(2);
    std::vector<AdMore*> all;
    FindObjectsOfType(all, true);
    // The home scene brings its own reward loops, so two exist for a moment after the load. Two
    // frames later only the older one may be left, still driving the panel and the label.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], survivor);
    EXPECT_TRUE(Showing("AdMore/主页"));
    EXPECT_EQ(TextAt("AdMore/主页/体力/Value"), "15");
}

}  // namespace
}  // namespace tank::game

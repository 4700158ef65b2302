// The seven-day sign-in, day by day on the game clock: the first start, single and double claims, a second start on
// the same day, the seventh claim and the next cycle, and the same day number a month later.
#include <gtest/gtest.h>

#include "game/home/home_fixture.h"

namespace tank::game {
namespace {

using std::chrono::hours;

std::string Day(int slot, const char* part) {
    return "AdMore/签到/Card/主签到/Day" + std::to_string(slot + 1) + "/" + part;
}

class SignInTest : public testing::HomeSceneTest {
protected:
    /// Leaves the home screen and comes back, as a later start of the game on the same machine would.
    void Restart() {
        ASSERT_NE(engine->Scenes().LoadScene("levelSel"), nullptr);
        // A new start of the game: the reward loops that survived the scene load go with the process.
        if (AdMore* loop = FindObjectOfType<AdMore>()) Destroy(loop->GetGameObject());
        RunFrames(1);
        AdMore::onceGame = true;
        OpenHome();
    }
    void Claim(bool doubled) {
        Press(Day(Stored("WEEK"), "guang"));
        RunFrames(20);
        Press(std::string("AdMore/签到/领取/Card/") + (doubled ? "双倍领取" : "单倍领取"));
    }
    static bool On(const std::string& path) { return Find(path)->ActiveSelf(); }
    int Glowing() const {
        int glowing = -1;
        for (int i = 0; i < 7; ++i)
            if (On(Day(i, "guang"))) glowing = i;
        return glowing;
    }
    int Claimed() const {
        int claimed = 0;
        for (int i = 0; i < 7; ++i) claimed += On(Day(i, "ylq")) ? 1 : 0;
        return claimed;
    }
};

TEST_F(SignInTest, AFirstStartOpensThePanelWithDayOneGlowingAndTenStamina) {
    OpenHome();
    RunFrames(20);
    EXPECT_TRUE(Showing("AdMore/签到"));
    EXPECT_EQ(Glowing(), 0);
    EXPECT_EQ(Claimed(), 0);
    EXPECT_EQ(Stored("TiLi"), 10);
    EXPECT_EQ(TextAt("AdMore/主页/体力/Value"), "10");
}

class DayOneClaimTest : public SignInTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DayOneClaimTest, DayOnePaysFiveSingleOrTenDoubleOnce) {
    const bool doubled = GetParam();
    OpenHome();
    Claim(doubled);
    EXPECT_EQ(Stored("Coin"), doubled ? 10 : 5);
    EXPECT_EQ(Stored("WEEK"), 1);
    EXPECT_EQ(Stored("DAY"), 5);
    EXPECT_EQ(Glowing(), -1);
    EXPECT_TRUE(On(Day(0, "ylq")));
    EXPECT_EQ(TextAt("StartCanvas/CoinBar/Count"), std::to_string(Stored("Coin")));
    RunFrames(20);
    EXPECT_TRUE(Showing("AdMore/签到/签到成功"));
    // Both buttons stay live while the popup closes: the day still pays once.
    Press("AdMore/签到/领取/Card/单倍领取");
    EXPECT_EQ(Stored("Coin"), doubled ? 10 : 5);
}

INSTANTIATE_TEST_SUITE_P(SingleAndDouble, DayOneClaimTest, ::testing::Bool());

TEST_F(SignInTest, ASecondStartOnTheSameDayShowsDayOneClaimedAndNothingGlowing) {
    OpenHome();
    Claim(false);
    Restart();
    EXPECT_EQ(Glowing(), -1);
    EXPECT_EQ(Claimed(), 1);
    EXPECT_EQ(Stored("Coin"), 5);
}

TEST_F(SignInTest, SevenDaysPayFiveToThirtyFiveAndTheNextNewDayStartsAgainAtDayOne) {
    OpenHome();
    int paid = 0;
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(Glowing(), day - 1) << day;
        Claim(false);
        paid += 5 * day;
        EXPECT_EQ(Stored("Coin"), paid) << day;
        GameClock::Advance(hours(24));
        Restart();
    }
    EXPECT_EQ(Stored("WEEK"), 0);
    EXPECT_EQ(Glowing(), 0);
    EXPECT_EQ(Claimed(), 0);
}

TEST_F(SignInTest, TheSameDayNumberAMonthLaterIsNotANewDay) {
    OpenHome();
    Claim(false);
    GameClock::Advance(hours(24 * 31));  // 5 January to 5 February
    Restart();
    EXPECT_EQ(Glowing(), -1);
    EXPECT_EQ(Stored("WEEK"), 1);
}

}  // namespace
}  // namespace tank::game

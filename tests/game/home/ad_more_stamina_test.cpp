// Stamina on the game clock: regeneration of one point per full two minutes up to 10, a stored time that is not a
// number, and buying a point for coins with and without the price.
#include <gtest/gtest.h>

#include <string>

#include "game/home/home_fixture.h"
#include "platform/core/clock.h"

namespace tank::game {
namespace {

using std::chrono::minutes;

// Every test works on the stored values themselves: it writes stamina and the last regeneration
// time into the preferences, moves the game clock, then calls or waits for the reward loops and
// reads back both the store and the label.
class StaminaTest : public testing::HomeSceneTest {
protected:
    static std::string StoredTime() { return Preferences::Store().GetString("beforeTime", "0"); }
    static void StoreTime(const std::string& time) { Preferences::Store().SetString("beforeTime", time); }
};

TEST_F(StaminaTest, RegenerationAddsOnePerFullTwoMinutesUpToTenAndLeavesAFullCounterAlone) {
    struct Case {
        const char* name;
        int stamina;
        int minutesSince;
        int expected;
        bool timeStored;
    };
    // Two full periods fit into 5 minutes, so 3 becomes 5, while 9 would become 11 and stops at
    // 10. The last column tells whether the stored time moves: with no full period it has to stay,
    // or the minute already waited would be lost.
    const Case cases[] = {
        {"9 after 5 minutes: two periods, capped", 9, 5, 10, true},
        {"3 after 5 minutes: two periods", 3, 5, 5, true},
        {"3 after one minute: no full period yet", 3, 1, 3, false},
        {"10: nothing changes, the time stays", 10, 5, 10, false},
    };
    OpenHome();
    for (const Case& c : cases) {
        Store("TiLi", c.stamina);
        // Taken before the clock advances, so that an untouched stored time still equals this text
        // and a rewritten one cannot.
        const std::string before = std::to_string(GameClock::LocalMilliseconds());
        StoreTime(before);
        GameClock::Advance(minutes(c.minutesSince));
        loops->addTiLi();
        EXPECT_EQ(Stored("TiLi"), c.expected) << c.name;
        EXPECT_EQ(StoredTime() != before, c.timeStored) << c.name;
        if (c.timeStored) {
            EXPECT_EQ(StoredTime(), std::to_string(GameClock::LocalMilliseconds())) << c.name;
        }
        EXPECT_EQ(TextAt("AdMore/主页/体力/Value"), std::to_string(c.expected)) << c.name;
    }
}

TEST_F(StaminaTest, RegenerationRunsEveryTwoMinutesOfPlay) {
    OpenHome();
    Store("TiLi", 4);
    StoreTime(std::to_string(GameClock::LocalMilliseconds()));
    // The game clock and the engine's frame time are separate. This supplies the two minutes that
    // earn the point; the frames below only let the periodic check come round.
    GameClock::Advance(minutes(2));
    for (int frame = 0; frame < 3 * 121; ++frame) engine->RunFrame(Clock::kMaxFrameSeconds);
    EXPECT_EQ(Stored("TiLi"), 5);
}

// Counting from zero makes the elapsed time enormous, so the counter goes from 2 straight to the
// cap. The current time replaces the bad text, which gives the next check a number to count from.
TEST_F(StaminaTest, AStoredTimeThatIsNotANumberCountsFromNothingInsteadOfStoppingRegeneration) {
    OpenHome();
    for (const char* bad : {"soon", "12abc", ""}) {
        Store("TiLi", 2);
        StoreTime(bad);
        loops->addTiLi();
        EXPECT_EQ(Stored("TiLi"), 10) << bad;
        EXPECT_EQ(StoredTime(), std::to_string(GameClock::LocalMilliseconds())) << bad;
    }
}

TEST_F(StaminaTest, APointCostsTenCoinsAndNineCoinsBuyNothing) {
    Store("Coin", 9);
    OpenHome();
    // Stored after the home screen opens, because a first start sets stamina to 10.
    Store("TiLi", 4);
    Press("AdMore/主页/体力/Open");
    RunFrames(20);
    Press("AdMore/体力/Offers/金币体力");
    EXPECT_EQ(Stored("Coin"), 9);
    EXPECT_EQ(Stored("TiLi"), 4);
    EXPECT_TRUE(Showing("AdMore/金币不足"));
    Store("Coin", 10);
    // Press clicks the button object directly, so the shortage notice still on show does not get
    // in the way.
    Press("AdMore/体力/Offers/金币体力");
    EXPECT_EQ(Stored("Coin"), 0);
    EXPECT_EQ(Stored("TiLi"), 5);
    EXPECT_EQ(TextAt("StartCanvas/CoinBar/Count"), "0");
    EXPECT_TRUE(Showing("AdMore/体力/获得体力"));
}

// A first start gives 10, and each of the two buttons adds five: 15, then 20. The cap of 10 limits
// regeneration only.
TEST_F(StaminaTest, GrantedStaminaAddsFiveBeyondTheRegenerationCap) {
    OpenHome();
    Press("AdMore/主页/体力/Open");
    RunFrames(20);
    Press("AdMore/主页/体力/体力激励");
    EXPECT_EQ(Stored("TiLi"), 15);
    Press("AdMore/体力/Offers/视频体力");
    EXPECT_EQ(Stored("TiLi"), 20);
    EXPECT_EQ(TextAt("AdMore/主页/体力/Value"), "20");
}

}  // namespace
}  // namespace tank::game

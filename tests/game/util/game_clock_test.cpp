// The game clock: held by a test, it reads the set moment as local dates and milliseconds, and moves only when told;
// started at another moment, it runs on from there with the system clock.
#include "game/util/game_clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace tank::game {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

class GameClockTest : public ::testing::Test {
protected:
    void TearDown() override { GameClock::Release(); }
    /// 2027-01-05 12:00 UTC: the same day of the month in every zone from -11 to +11 hours.
    static GameClock::TimePoint Noon() { return GameClock::TimePoint(std::chrono::seconds(1799150400)); }
};

TEST_F(GameClockTest, AHeldClockReadsTheSetMomentAndMovesOnlyWhenAdvanced) {
    GameClock::Set(Noon());
    EXPECT_EQ(GameClock::DayOfMonth(), 5);
    const int64_t before = GameClock::LocalMilliseconds();
    EXPECT_EQ(GameClock::LocalMilliseconds(), before);
    GameClock::Advance(minutes(5));
    EXPECT_EQ(GameClock::LocalMilliseconds() - before, 300000);
    GameClock::Advance(hours(24));
    EXPECT_EQ(GameClock::DayOfMonth(), 6);
}

TEST_F(GameClockTest, LocalMillisecondsAddTheLocalOffsetToTheUniversalTime) {
    GameClock::Set(Noon());
    const std::time_t seconds = 1799150400;
    std::tm local{};
    localtime_r(&seconds, &local);
    EXPECT_EQ(GameClock::LocalMilliseconds(), (seconds + local.tm_gmtoff) * 1000);
}

TEST_F(GameClockTest, AHeldZoneDecidesTheLocalDayWhateverTheSystemsZone) {
    // 2027-01-05 20:00 UTC: the 6th from eight hours east on, the 5th west of that.
    GameClock::Set(Noon() + hours(8));
    struct Case {
        hours East;
        int Day;
    };
    for (const Case& c : {Case{hours(8), 6}, Case{hours(3), 5}, Case{hours(-5), 5}, Case{hours(0), 5}}) {
        GameClock::HoldZone(c.East);
        EXPECT_EQ(GameClock::DayOfMonth(), c.Day) << c.East.count();
        EXPECT_EQ(GameClock::ZoneOffset(GameClock::Now()), c.East);
        EXPECT_EQ(GameClock::LocalMilliseconds(), (1799150400 + 8 * 3600 + c.East.count() * 3600) * 1000);
    }
    GameClock::Release();
    const std::time_t seconds = 1799150400 + 8 * 3600;
    std::tm local{};
    localtime_r(&seconds, &local);
    EXPECT_EQ(GameClock::ZoneOffset(Noon() + hours(8)).count(), local.tm_gmtoff) << "released, the system's zone";
}

TEST_F(GameClockTest, StartedAtAMomentItRunsOnFromThereAndReleasedItIsTheSystemClockAgain) {
    GameClock::StartAt(Noon());
    EXPECT_EQ(GameClock::DayOfMonth(), 5);
    const auto since = GameClock::Now() - Noon();
    EXPECT_GE(since, std::chrono::seconds(0));
    EXPECT_LT(since, std::chrono::seconds(5));
    GameClock::Set(Noon() + hours(24));
    EXPECT_EQ(GameClock::DayOfMonth(), 6) << "a test still holds it where it likes";
    GameClock::Release();
    EXPECT_LT(std::chrono::abs(GameClock::Now() - std::chrono::system_clock::now()), std::chrono::seconds(5));
}

TEST_F(GameClockTest, ReleasedItFollowsTheSystemClockAndIgnoresAdvances) {
    GameClock::Set(Noon());
    GameClock::Release();
    GameClock::Advance(hours(1000));
    const auto drift = GameClock::Now() - std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(drift), std::chrono::seconds(5));
}

}  // namespace
}  // namespace tank::game

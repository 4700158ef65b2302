// The destroyed-enemy tally: kinds in the order of their first kill, not by name.
#include "game/flow/tank_tally.h"

#include <gtest/gtest.h>

#include <vector>

namespace tank::game {
namespace {

TEST(TankTallyTest, KindsKeepTheOrderOfTheirFirstKillWithTheirCounts) {
    TankTally tally;
    for (const char* icon : {"Red", "Blue", "Red", "Amber", "Blue", "Red"}) tally.Add(icon);
    const std::vector<TankTally::Entry> expected{{"Red", 3}, {"Blue", 2}, {"Amber", 1}};
    EXPECT_EQ(tally.Entries(), expected);
    EXPECT_EQ(tally.CountOf("Blue"), 2);
    EXPECT_EQ(tally.CountOf("Green"), 0);
    tally.Clear();
    EXPECT_TRUE(tally.Entries().empty());
    tally.Add("Blue");
    EXPECT_EQ(tally.Entries(), (std::vector<TankTally::Entry>{{"Blue", 1}})) << "a new level starts a new order";
}

}  // namespace
}  // namespace tank::game

// Which button an arrow press moves the focus to: the nearest one that way, straight ahead before off to the side.
#include "platform/ui/focus_navigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace tank::ui {
namespace {

struct PickCase {
    const char* Name;
    std::optional<size_t> From;
    glm::vec2 Direction;
    std::optional<size_t> Expected;
};

TEST(FocusNavigationTest, AnArrowPicksTheNearestButtonThatWayPreferringOnesInLine) {
    // A 2 x 2 grid (y up) and a button below its right column.
    const std::vector<glm::vec2> centres = {{100, 300}, {300, 300}, {100, 200}, {300, 200}, {300, 60}};
    const PickCase cases[] = {
        {"nothing focused: the top-left one", std::nullopt, {0, -1}, 0},
        {"right along the row", 0, {1, 0}, 1},
        {"down the column", 0, {0, -1}, 2},
        {"diagonal neighbour loses to the one in line", 2, {1, 0}, 3},
        {"nothing further that way", 1, {1, 0}, std::nullopt},
        {"nothing above the top row", 0, {0, 1}, std::nullopt},
        {"down from the grid to the button below", 3, {0, -1}, 4},
        {"back up lands on its own column", 4, {0, 1}, 3},
    };
    for (const PickCase& row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(FocusNavigation::Pick(centres, row.From, row.Direction), row.Expected);
    }
}

}  // namespace
}  // namespace tank::ui

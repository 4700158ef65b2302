// A grid that fits its rectangle: the column count follows the rectangle's shape, and cells shrink (never grow)
// until every one of them fits.
#include <gtest/gtest.h>

#include "platform/ui/grid_layout.h"

namespace tank::ui {
namespace {

struct FitCase {
    int Count;
    glm::vec2 Area;
    int Columns;
    float Scale;
};

class GridFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(GridFitTest, PicksTheColumnsThatGiveTheLargestCells) {
    const FitCase& c = GetParam();
    const GridLayout::Fit fit = GridLayout::FitCells(c.Count, c.Area, {100.0f, 100.0f}, {20.0f, 20.0f}, 5);
    EXPECT_EQ(fit.Columns, c.Columns);
    EXPECT_NEAR(fit.Scale, c.Scale, 1e-4f);
    // Whatever the shape, the cells fit.
    const int rows = (c.Count + fit.Columns - 1) / fit.Columns;
    EXPECT_LE(fit.Columns * 100.0f * fit.Scale + (fit.Columns - 1) * 20.0f * fit.Scale, c.Area.x + 1e-3f);
    EXPECT_LE(rows * 100.0f * fit.Scale + (rows - 1) * 20.0f * fit.Scale, c.Area.y + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GridFitTest,
    ::testing::Values(
        // Room to spare: full-size cells, in the preferred 5 columns (or as near as the count allows).
        FitCase{3, {1000.0f, 1000.0f}, 3, 1.0f}, FitCase{12, {1000.0f, 1000.0f}, 5, 1.0f},
        // A wide strip: one row of 10, shrunk to its width (10 cells + 9 gaps = 1180 at full size).
        FitCase{10, {590.0f, 100.0f}, 10, 0.5f},
        // A tall column: one column of 4 (4 cells + 3 gaps = 460 tall).
        FitCase{4, {100.0f, 230.0f}, 1, 0.5f},
        // 30 levels in a wide panel: 3 rows of 10, shrunk to the width (10 cells + 9 gaps = 1180); 4 rows of 8
        // would have to shrink further, to the height.
        FitCase{30, {1100.0f, 345.0f}, 10, 1100.0f / 1180.0f},
        // The same 30 in a narrow, tall panel: 3 columns of 10 rows.
        FitCase{30, {400.0f, 1180.0f}, 3, 1.0f}));

}  // namespace
}  // namespace tank::ui

// Keeping out of lobbed shells: a tank in or near a mark drives straight out of it, and the spot stays
// dangerous after the mark goes, for as long as the shell takes to land.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/autoplay/shell_marks.h"

namespace tank::game::autoplay {
namespace {

constexpr ObjectId kMark{1, 1};
constexpr float kRadius = 1.6f;

TEST(ShellMarksTest, ATankInOrNearAMarkDrivesStraightOutOfIt) {
    ShellMarks marks;
    marks.See({{kMark, {2, 0.01f, 3}, kRadius}}, 10);
    struct Case {
        const char* Name;
        glm::vec3 Tank;
        std::optional<glm::vec3> Out;
    };
    const Case cases[] = {
        {"inside, south of the centre", {2, 0.5f, 2}, glm::vec3(0, 0, -1)},
        {"just past the edge, east", {2 + kRadius + 1, 0.5f, 3}, glm::vec3(1, 0, 0)},
        {"dead centre", {2, 0.5f, 3}, glm::vec3(1, 0, 0)},
        {"well clear", {2, 0.5f, 3 + kRadius + kBlastMargin + 0.1f}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<glm::vec3> out = marks.WayOut(c.Tank, 10);
        ASSERT_EQ(out.has_value(), c.Out.has_value()) << c.Name;
        if (out) {
            EXPECT_NEAR(glm::distance(*out, *c.Out), 0.0f, 1e-5f) << c.Name;
        }
    }
}

TEST(ShellMarksTest, TheSpotCountsUntilTheShellHasLandedAndTheNearestMarkDecides) {
    ShellMarks marks;
    marks.See({{kMark, {0, 0, 0}, kRadius}}, 0);
    // The mark goes while the shell falls.
    marks.See({}, 1);
    EXPECT_TRUE(marks.WayOut({0.5f, 0, 0}, kShellLandsFrames));
    marks.See({}, kShellLandsFrames + 1);
    EXPECT_FALSE(marks.WayOut({0.5f, 0, 0}, kShellLandsFrames + 1));

    // The same mark moved on to the next shell, both spots remembered: the nearer centre sends the tank away.
    marks.See({{kMark, {0, 0, 0}, kRadius}}, 100);
    marks.See({{kMark, {2, 0, 0}, kRadius}}, 101);
    const std::optional<glm::vec3> out = marks.WayOut({1.5f, 0, 0}, 101);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, glm::vec3(-1, 0, 0));
}

}  // namespace
}  // namespace tank::game::autoplay

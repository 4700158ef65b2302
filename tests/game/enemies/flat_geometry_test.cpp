// The ground-plane geometry the ricochet bound stands on: cones of rays against discs, and where rays
// enter boxes, rounded boxes and discs.
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/flat_geometry.h"

namespace tank::game {
namespace {

using Flat::Point;

// The cone runs from the apex through A and B and on past them, so the disc at y = 10 counts
// although the segment lies at y = 5. In the two edge rows the centre is 5 / sqrt(26), about 0.98,
// from the edge: radius 1.2 reaches over it and 0.9 falls short.
TEST(FlatGeometryTest, AConeMeetsDiscsInsideItOrReachingOverAnEdgeAndNothingBehindIt) {
    struct Case {
        const char* Name;
        Point Apex, A, B, Centre;
        double Radius;
        bool Meets;
    };
    const Case cases[] = {
        {"inside a narrow cone", {0, 0}, {-1, 5}, {1, 5}, {0, 10}, 0.5, true},
        {"well to the side", {0, 0}, {-1, 5}, {1, 5}, {10, 10}, 1.0, false},
        {"reaching over an edge", {0, 0}, {-1, 5}, {1, 5}, {3, 10}, 1.2, true},
        {"just short of an edge", {0, 0}, {-1, 5}, {1, 5}, {3, 10}, 0.9, false},
        {"behind the apex", {0, 0}, {-1, 5}, {1, 5}, {0, -10}, 1.0, false},
        {"around the apex", {0, 0}, {-1, 5}, {1, 5}, {0.5, -0.5}, 1.0, true},
        // A long wall seen from the side: the edges differ sixfold in length.
        {"inside a wide cone with edges of unequal length", {12.5, 30}, {0, 0}, {0, 165}, {-7.25, 5}, 1.5, true},
        {"outside a wide cone, past its short edge", {12.5, 30}, {0, 0}, {0, 165}, {20, -20}, 1.5, false},
        {"a cone without width, in line with the segment", {0, 0}, {0, 5}, {0, 10}, {30, 30}, 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Flat::ConeMeetsDisc(c.Apex, c.A, c.B, c.Centre, c.Radius), c.Meets);
        // Swapping the ends of the segment must not change the answer, so callers need not order
        // them.
        EXPECT_EQ(Flat::ConeMeetsDisc(c.Apex, c.B, c.A, c.Centre, c.Radius), c.Meets);
    }
}

// The box spans -2 to 2 along U and -1 to 1 along V. A ray that starts inside a shape counts as
// not entering it, for all three kinds.
TEST(FlatGeometryTest, RaysEnterBoxesRoundedBoxesAndDiscsWhereTheGeometrySays) {
    Flat::Box box;
    box.HalfU = 2.0;
    box.HalfV = 1.0;
    Flat::BoxEntry entry;
    ASSERT_TRUE(Flat::EnterBox(box, {-5, 0.5}, {1, 0}, 0.0, 0.0, entry));
    EXPECT_DOUBLE_EQ(entry.Distance, 3.0);
    // Axis 0 means the ray came in through a face across U. The axis is counted in the box's own
    // frame, so the turned box below reports 0 as well.
    EXPECT_EQ(entry.Axis, 0);
    EXPECT_DOUBLE_EQ(entry.Local.y, 0.5);
    EXPECT_FALSE(Flat::EnterBox(box, {0, 0}, {1, 0}, 0.0, 0.0, entry)) << "starts inside";
    EXPECT_FALSE(Flat::EnterBox(box, {-5, 1.5}, {1, 0}, 0.0, 0.0, entry)) << "passes above";
    // The last number widens the box along V only: its half size becomes 1.6, which the ray at 1.5
    // now meets, while the face across U stays 3 away.
    ASSERT_TRUE(Flat::EnterBox(box, {-5, 1.5}, {1, 0}, 0.0, 0.6, entry)) << "grown across";
    EXPECT_DOUBLE_EQ(entry.Distance, 3.0);

    // The same box turned a quarter: its U axis runs along -z.
    Flat::Box turned = box;
    turned.U = {0, -1};
    turned.V = {1, 0};
    ASSERT_TRUE(Flat::EnterBox(turned, {0, 5}, {0, -1}, 0.0, 0.0, entry));
    EXPECT_DOUBLE_EQ(entry.Distance, 3.0);
    EXPECT_EQ(entry.Axis, 0);

    // Passing 0.5 above the box, a sweep of radius 0.6 meets its rounded corner before its flat top.
    double distance = 0.0;
    ASSERT_TRUE(Flat::EnterRoundedBox(box, 0.6, {-5, 1.5}, {1, 0}, distance));
    // The ray passes 0.5 above the corner at (-2, 1), so the arc of radius 0.6 is met sqrt(0.36 -
    // 0.25), about 0.33, before the corner: roughly 2.67 in all.
    EXPECT_NEAR(distance, 3.0 - std::sqrt(0.6 * 0.6 - 0.5 * 0.5), 1e-12);
    EXPECT_FALSE(Flat::EnterRoundedBox(box, 0.4, {-5, 1.5}, {1, 0}, distance));
    // The start is about 0.32 from the corner, already less than the radius of 0.6.
    EXPECT_FALSE(Flat::EnterRoundedBox(box, 0.6, {-2.3, 1.1}, {1, 0}, distance)) << "starts within reach";

    ASSERT_TRUE(Flat::EnterDisc({0, 0}, 1.0, {0, -3}, {0, 1}, distance));
    EXPECT_DOUBLE_EQ(distance, 2.0);
    EXPECT_FALSE(Flat::EnterDisc({0, 0}, 1.0, {0, 3}, {0, 1}, distance)) << "moving away";
    EXPECT_FALSE(Flat::EnterDisc({0, 0}, 1.0, {0.5, 0}, {0, 1}, distance)) << "starts inside";
}

// With a margin of 0.01 the face across U counts only up to 0.99 from its middle, so the ray at
// 0.98 is a sure hit and the one at 0.995 is not.
TEST(FlatGeometryTest, OnlyRaysEnteringAFaceClearOfItsCornersCountAsSureHits) {
    Flat::Box box;
    box.HalfU = 2.0;
    box.HalfV = 1.0;
    double distance = 0.0;
    ASSERT_TRUE(Flat::EnterClearOfCorners(box, 0.01, {-5, 0.98}, {1, 0}, distance));
    EXPECT_DOUBLE_EQ(distance, 3.0);
    EXPECT_FALSE(Flat::EnterClearOfCorners(box, 0.01, {-5, 0.995}, {1, 0}, distance));
    // This direction rises 2 for every 3 across. From (-5, -1) it reaches the face at y = 1,
    // exactly the corner; from (-5, -1.5) it arrives at 0.5, well clear.
    const Point atCorner = glm::normalize(Point(3, 2));
    EXPECT_FALSE(Flat::EnterClearOfCorners(box, 0.01, {-5, -1}, atCorner, distance));
    EXPECT_TRUE(Flat::EnterClearOfCorners(box, 0.01, {-5, -1.5}, atCorner, distance));
}

}  // namespace
}  // namespace tank::game

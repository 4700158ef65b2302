// Following a path track: position, end, remaining distance, the locally closest point forwards and
// backwards, and where the track leaves a circle on the movement plane.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/nav/path_cursor.h"

namespace tank {
namespace {

// An L: 10 m along +x, then 10 m along +z.
const std::vector<glm::vec3> kL{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};

void ExpectAt(const PathCursor& cursor, glm::vec3 expected) {
    EXPECT_NEAR(glm::length(cursor.Position() - expected), 0.0f, 1e-4f)
        << "at " << cursor.Position().x << ", " << cursor.Position().z;
}

TEST(PathCursorTest, StartsAtTheStartAndMeasuresWhatIsLeftOnThePlane) {
    PathTrack track(kL);
    PathCursor cursor(track);
    ExpectAt(cursor, {0, 0, 0});
    EXPECT_EQ(cursor.EndPoint(), glm::vec3(10, 0, 10));
    EXPECT_FLOAT_EQ(cursor.RemainingDistance(), 20.0f);
    EXPECT_FALSE(cursor.ReachedEnd());

    // Elevation rides along but distances ignore it.
    PathTrack hilly(std::vector<glm::vec3>{{0, 0, 0}, {10, 4, 0}});
    PathCursor climber(hilly);
    climber.MoveToClosestPoint({5, 0, 1});
    ExpectAt(climber, {5, 2, 0});
    EXPECT_FLOAT_EQ(climber.RemainingDistance(), 5.0f);
}

TEST(PathCursorTest, TheClosestPointIsFoundForwardsAndBackwards) {
    struct Case {
        const char* name;
        glm::vec3 from;  // the cursor first moves to the point nearest this
        glm::vec3 point;  // then to the one nearest this
        glm::vec3 expected;
        size_t segment;
        float remaining;
    };
    const Case cases[] = {
        {"forwards round the corner", {0, 0, 0}, {10.5f, 0, 5}, {10, 0, 5}, 1, 5.0f},
        {"backwards round the corner", {11, 0, 6}, {3, 0, -1}, {3, 0, 0}, 0, 17.0f},
        {"within its own segment, backwards", {7, 0, 1}, {2, 0, 1}, {2, 0, 0}, 0, 18.0f},
        {"past the end", {0, 0, 0}, {10, 0, 30}, {10, 0, 10}, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathTrack track(kL);
        PathCursor cursor(track);
        cursor.MoveToClosestPoint(c.from);
        cursor.MoveToClosestPoint(c.point);
        ExpectAt(cursor, c.expected);
        EXPECT_EQ(cursor.Segment(), c.segment);
        EXPECT_NEAR(cursor.RemainingDistance(), c.remaining, 1e-4f);
    }
}

TEST(PathCursorTest, TheClosestPointSearchIsLocalAndDoesNotJumpToAnotherLeg) {
    // A hairpin: out along z = 0, back along z = 2.
    PathTrack track(std::vector<glm::vec3>{{0, 0, 0}, {10, 0, 0}, {10, 0, 2}, {0, 0, 2}});
    PathCursor cursor(track);
    cursor.MoveToClosestPoint({1, 0, 1.9f});
    ExpectAt(cursor, {1, 0, 0});
    EXPECT_EQ(cursor.Segment(), 0u) << "the return leg is nearer but out of reach of a local search";
}

TEST(PathCursorTest, TheCursorMovesAheadToWhereTheTrackLeavesACircle) {
    struct Case {
        const char* name;
        glm::vec3 start;  // the cursor first moves to the point nearest this
        glm::vec3 centre;
        float radius;
        bool leaves;
        glm::vec3 expected;
    };
    const float side = std::sqrt(3.0f * 3.0f - 1.0f);
    const Case cases[] = {
        {"on a straight leg", {2, 0, 0}, {2, 0, 0}, 3.0f, true, {5, 0, 0}},
        {"round the corner", {9, 0, 0}, {9, 0, 0}, 3.0f, true, {10, 0, side}},
        {"centre off the track", {4, 0, 0}, {4, 0, 1}, 2.0f, true, {4 + std::sqrt(3.0f), 0, 0}},
        {"the rest lies inside", {10, 0, 8}, {10, 0, 8}, 5.0f, false, {10, 0, 10}},
        {"the cursor lies outside", {3, 0, 0}, {3, 0, 5}, 1.0f, false, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathTrack track(kL);
        PathCursor cursor(track);
        cursor.MoveToClosestPoint(c.start);
        EXPECT_EQ(cursor.MoveToCircleIntersection(c.centre, c.radius), c.leaves);
        ExpectAt(cursor, c.expected);
    }
    PathTrack track(kL);
    PathCursor cursor(track);
    cursor.MoveToCircleIntersection({0, 0, 0}, 100.0f);
    EXPECT_TRUE(cursor.ReachedEnd());
    EXPECT_FLOAT_EQ(cursor.RemainingDistance(), 0.0f);
}

}  // namespace
}  // namespace tank

// Path searches through the searcher component: completion on a later frame through every callback in
// order, cancelling, errors without a surface, and the claim/release life of pooled paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/nav/nav_fixture.h"
#include "platform/nav/path_searcher.h"

namespace tank::testing {
namespace {

class PathSearcherTest : public NavTest {
protected:
    // The base goes first because it names the Obstacle layer that the wall belongs to. No surface
    // is made here: tests that need a mesh build their own, and one test depends on there being
    // none.
    void SetUp() override {
        NavTest::SetUp();
        Wall({0, 9.5f}, {15, 10.5f});
        _searcher = &GameObject::Create("Enemy").AddComponent<PathSearcher>();
    }
    // Points at a component owned by the "Enemy" object and is set afresh for each test.
    PathSearcher* _searcher = nullptr;
};

/// Asks its object's searcher for a path in its first Update.
class Requester : public Component {
public:
    // Zero means not asked yet, so this doubles as the guard that keeps later Updates from
    // starting another search.
    int64_t AskedInFrame = 0;
    void Update() override {
        if (AskedInFrame) return;
        AskedInFrame = Engine::Get().GetClock().FrameCount();
        GetGameObject().GetComponent<PathSearcher>()->StartPath({5, 0, 5}, {5, 0, 15});
    }
};

// Two listeners write to one list, so it records both that each was called and in which order.
TEST_F(PathSearcherTest, ASearchCompletesOnALaterFrameThroughEveryCallbackInOrder) {
    Surface(Ground({20, 20}));
    // The requester runs before the searcher in every frame: the searcher's Update in the asking frame
    // must not complete the search.
    GameObject& enemy = GameObject::Create("Asking");
    Requester& requester = enemy.AddComponent<Requester>();
    PathSearcher& searcher = enemy.AddComponent<PathSearcher>();
    std::vector<std::string> heard;
    int64_t heardInFrame = 0;
    searcher.Completed.push_back([&](Path& path) {
        heard.push_back(path.Error ? "first: error" : "first: found");
        heardInFrame = Engine::Get().GetClock().FrameCount();
    });
    // The comparison becomes 1 or 0 in the text, so "second: 1" also proves that this listener
    // still saw the path's points after the first one ran.
    searcher.Completed.push_back(
        [&](Path& path) { heard.push_back("second: " + std::to_string(path.Points.size() >= 3)); });
    RunFrames(1);
    ASSERT_NE(requester.AskedInFrame, 0);
    EXPECT_TRUE(heard.empty()) << "not in the frame that asked";
    EXPECT_FALSE(searcher.IsDone());
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first: found", "second: 1"}));
    EXPECT_EQ(heardInFrame, requester.AskedInFrame + 1);
    EXPECT_TRUE(searcher.IsDone());
    // Extra frames with no new request: a search that was not cleared after completing would be
    // heard again here.
    RunFrames(2);
    EXPECT_EQ(heard.size(), 2u) << "each search completes once";
}

TEST_F(PathSearcherTest, ACancelledOrReplacedSearchIsNeverHeardOf) {
    Surface(Ground({20, 20}));
    std::vector<glm::vec3> ends;
    _searcher->Completed.push_back([&](Path& path) { ends.push_back(path.EndPoint); });
    RunFrames(1);
    _searcher->StartPath({5, 0, 5}, {5, 0, 15});
    _searcher->Cancel();
    // One frame is enough for a search started between frames to complete, so two leave no room
    // for a late callback.
    RunFrames(2);
    EXPECT_TRUE(ends.empty());

    _searcher->StartPath({5, 0, 5}, {5, 0, 15});
    // Starting again drops the search still pending. Only one end may arrive, and its x tells
    // which: 18 for the second request, 5 for the first.
    _searcher->StartPath({5, 0, 5}, {18, 0, 5});
    RunFrames(1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].x, 18.0f, 0.05f);
}

// The flag starts out false, so the test also fails if the callback never comes. A missing surface
// must still complete the search.
TEST_F(PathSearcherTest, WithoutASurfaceTheSearchCompletesWithAnError) {
    bool error = false;
    _searcher->Completed.push_back([&](Path& path) { error = path.Error; });
    RunFrames(1);
    _searcher->StartPath({5, 0, 5}, {5, 0, 15});
    RunFrames(1);
    EXPECT_TRUE(error);
}

TEST_F(PathSearcherTest, AClaimedPathOutlivesItsCallbackAndTheLastReleasePoolsIt) {
    Surface(Ground({20, 20}));
    Path* kept = nullptr;
    _searcher->Completed.push_back([&](Path& path) {
        // Without this claim the path would go back to the pool once the searcher let go, and the
        // pointer kept here could be handed to someone else.
        path.Claim();
        kept = &path;
    });
    RunFrames(1);
    _searcher->StartPath({5, 0, 5}, {5, 0, 15});
    RunFrames(1);
    ASSERT_NE(kept, nullptr);
    // The searcher has released its own claim by now, so only the one taken in the callback is
    // left.
    EXPECT_EQ(kept->Claims(), 1);
    EXPECT_FALSE(kept->Error);
    EXPECT_GE(kept->Points.size(), 3u) << "still intact after the searcher let go";

    kept->Claim();  // two owners now
    kept->Release();
    EXPECT_EQ(kept->Claims(), 1);
    // This brings the claims to zero, which returns the path to the pool. From here on `kept`
    // serves only to compare addresses.
    kept->Release();
    Path& next = Path::Acquire();
    EXPECT_EQ(&next, kept) << "released paths are reused";
    EXPECT_TRUE(next.Points.empty());
    EXPECT_FALSE(next.Error);
    // Claimed and released once more so that the path ends up back in the pool.
    next.Claim();
    next.Release();
}

}  // namespace
}  // namespace tank::testing

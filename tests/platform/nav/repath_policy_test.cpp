// When a repath policy asks for a new search, mode by mode.
#include <gtest/gtest.h>

#include "platform/nav/repath_policy.h"

namespace tank {
namespace {

TEST(RepathPolicyTest, EachModeAsksForASearchWhenItShould) {
    using Mode = RepathPolicy::Mode;
    struct Case {
        const char* name;
        Mode mode;
        glm::vec3 lastDestination;  // searched towards this at time 10
        glm::vec3 position;
        glm::vec3 destination;
        double time;
        bool expected;
    };
    const glm::vec3 target(20, 0, 0);
    // With the last search at time 10 and an interval of 2, a timed search is due at 12.0 and not
    // at 11.9. In dynamic mode distance matters too: a destination shift of 1 m is ignored from 20
    // m away but triggers a search from 3 m. A 5 m shift triggers one after half a second, yet not
    // after 0.05 s.
    const Case cases[] = {
        {"never, however long", Mode::Never, target, {0, 0, 0}, {50, 0, 0}, 1000.0, false},
        {"every n seconds, too soon", Mode::EveryNSeconds, target, {0, 0, 0}, target, 11.9, false},
        {"every n seconds, due", Mode::EveryNSeconds, target, {0, 0, 0}, target, 12.0, true},
        {"dynamic, destination still, before the interval", Mode::Dynamic, target, {0, 0, 0}, target, 11.5, false},
        {"dynamic, destination still, interval over", Mode::Dynamic, target, {0, 0, 0}, target, 12.0, true},
        {"dynamic, small move far away", Mode::Dynamic, target, {0, 0, 0}, {21, 0, 0}, 10.5, false},
        {"dynamic, same move close by", Mode::Dynamic, target, {18, 0, 0}, {21, 0, 0}, 10.5, true},
        {"dynamic, big move far away", Mode::Dynamic, target, {0, 0, 0}, {20, 0, 5}, 10.5, true},
        {"dynamic, big move but just searched", Mode::Dynamic, target, {0, 0, 0}, {20, 0, 5}, 10.05, false},
        {"dynamic, height does not count", Mode::Dynamic, target, {18, 0, 0}, {20, 5, 0}, 10.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh policy for each case keeps one case's search from affecting the next.
        RepathPolicy policy;
        policy.Kind = c.mode;
        policy.Interval = 2.0f;
        policy.Sensitivity = 10.0f;
        policy.DidRecalculatePath(c.lastDestination, 10.0);
        EXPECT_EQ(policy.ShouldRecalculatePath(c.position, 0.5f, c.destination, c.time), c.expected);
    }
}

TEST(RepathPolicyTest, BeforeAnySearchOrAfterAResetOnlyNeverWaits) {
    for (const RepathPolicy::Mode mode : {RepathPolicy::Mode::EveryNSeconds, RepathPolicy::Mode::Dynamic}) {
        RepathPolicy policy;
        policy.Kind = mode;
        // At time 0 no interval can have passed, so a policy that has never searched must be told
        // apart from one that searched at time 0.
        EXPECT_TRUE(policy.ShouldRecalculatePath({0, 0, 0}, 0.5f, {5, 0, 0}, 0.0));
        policy.DidRecalculatePath({5, 0, 0}, 0.0);
        EXPECT_FALSE(policy.ShouldRecalculatePath({0, 0, 0}, 0.5f, {5, 0, 0}, 0.5));
        policy.Reset();
        // The arguments are the same as in the refused call above, so only the reset can account
        // for the new answer.
        EXPECT_TRUE(policy.ShouldRecalculatePath({0, 0, 0}, 0.5f, {5, 0, 0}, 0.5));
    }
    // The first-search exception does not extend to this mode, which refuses even with no search
    // recorded.
    RepathPolicy never;
    never.Kind = RepathPolicy::Mode::Never;
    EXPECT_FALSE(never.ShouldRecalculatePath({0, 0, 0}, 0.5f, {5, 0, 0}, 0.0));
}

}  // namespace
}  // namespace tank

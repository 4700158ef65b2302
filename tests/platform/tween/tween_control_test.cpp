// Controlling tweens: killing one or all of a target's, objects destroyed under a tween, scaled versus
// real time, callbacks that kill or start tweens, and the manager's life with its engine.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_fixture.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tweens.h"

namespace tank::testing {
namespace {

TEST_F(TweenTest, KillingWithoutCompletingRunsNoCompletionWhileCompletingJumpsToTheEnd) {
    struct Case {
        const char* Name;
        float Delay;
        bool Complete;
        float ExpectedX;
        int ExpectedCompletions;
    };
    // The move covers 8 units in 1 s, so one quarter second reaches x = 2. With a delay of 1 s
    // nothing has moved by then, yet completing still skips the rest of the delay, jumps to 8 and
    // runs the callback.
    const Case cases[] = {
        {"killed mid-way", 0.0f, false, 2.0f, 0},
        {"completed mid-way", 0.0f, true, 8.0f, 1},
        {"killed in its delay", 1.0f, false, 0.0f, 0},
        {"completed in its delay", 1.0f, true, 8.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new object for each case, so x starts at 0 again.
        Transform& transform = MakeObject("Target");
        int completions = 0;
        Tween tween =
            Tweens::LocalMoveX(transform, 8.0f, 1.0f).SetEase(EaseType::Linear).SetDelay(c.Delay).OnComplete([&] {
                ++completions;
            });
        RunQuarters(1);
        tween.Kill(c.Complete);
        EXPECT_FALSE(tween.IsActive());
        tween.Kill(true);  // a second kill finds nothing to end
        // Two more seconds outlast the longest case, 1 s of delay plus 1 s of movement, so a tween
        // that survived its kill would have moved the object by now.
        RunQuarters(8);
        EXPECT_EQ(transform.LocalPosition().x, c.ExpectedX);
        EXPECT_EQ(completions, c.ExpectedCompletions);
    }
}

TEST_F(TweenTest, KillingATargetsTweensMidWayLetsANewTweenStartFromTheValueReached) {
    struct Case {
        bool Complete;
        float ExpectedAfterKill;
        float ExpectedAQuarterLater;
        int ExpectedCompletions;
    };
    // After half a second x is 4. The second tween runs from there to 0 in 1 s, so a quarter later
    // x is 3; after completing it starts from 8 and reaches 6. A start value remembered from the
    // first tween would give other numbers.
    const Case cases[] = {{false, 4.0f, 3.0f, 0}, {true, 8.0f, 6.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Complete ? "completing" : "not completing");
        Transform& transform = MakeObject("Target");
        int completions = 0;
        Tweens::LocalMoveX(transform, 8.0f, 1.0f).SetEase(EaseType::Linear).OnComplete([&] { ++completions; });
        RunQuarters(2);
        // Kill returns how many tweens it ended.
        EXPECT_EQ(Tweens::Kill(transform, c.Complete), 1);
        EXPECT_EQ(transform.LocalPosition().x, c.ExpectedAfterKill);
        Tweens::LocalMoveX(transform, 0.0f, 1.0f).SetEase(EaseType::Linear);
        RunQuarters(1);
        EXPECT_EQ(transform.LocalPosition().x, c.ExpectedAQuarterLater);
        EXPECT_EQ(completions, c.ExpectedCompletions);
    }
}

TEST_F(TweenTest, KillingAnObjectEndsItsTransformsTweensAndThoseLinkedToIt) {
    GameObject& tank = GameObject::Create("Tank");
    Transform& other = MakeObject("Other");
    Tween move = Tweens::LocalMove(tank.GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f);
    // This tween writes to no transform; SetLink alone ties it to the object, so killing by
    // transform must pass it by.
    Tween linked = Tweens::Float(0.0f, 1.0f, 1.0f, [](float) {}).SetLink(tank);
    Tween untouched = Tweens::LocalMove(other, {1.0f, 0.0f, 0.0f}, 1.0f);
    RunQuarters(1);

    EXPECT_EQ(Tweens::Kill(tank.GetTransform()), 1);  // the transform alone
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(linked.IsActive());
    EXPECT_EQ(Tweens::Kill(tank), 1);  // the object: what its transform still has, and what is linked to it
    EXPECT_FALSE(linked.IsActive());
    // Still running because it belongs to another object, so neither kill reached beyond its
    // target.
    EXPECT_TRUE(untouched.IsActive());
}

// Records where its object stood at the moment it was destroyed. XAtDestroy has to be set before
// then, and what it points to must outlive the object, because OnDestroy writes through it
// unconditionally.
class DestroyWitness : public Component {
public:
    float* XAtDestroy = nullptr;
    void OnDestroy() override { *XAtDestroy = GetTransform().LocalPosition().x; }
};

TEST_F(TweenTest, TweensOnAnObjectDestroyedMidWayEndWithoutTouchingIt) {
    GameObject& crate = GameObject::Create("Crate");
    // A value the move never produces, so it would show that OnDestroy didn't run.
    float xAtDestroy = -1.0f;
    crate.AddComponent<DestroyWitness>().XAtDestroy = &xAtDestroy;
    int moveSteps = 0;
    int completions = 0;
    Published linkedValues;
    Tween move = Tweens::LocalMoveX(crate.GetTransform(), 8.0f, 1.0f)
                     .SetEase(EaseType::Linear)
                     .OnUpdate([&] { ++moveSteps; })
                     .OnComplete([&] { ++completions; });
    // Covers the other tie to an object: this tween has no transform as its target and must end
    // through its link.
    Tween linked =
        Tweens::Float(0.0f, 1.0f, 1.0f, linkedValues.Recorder()).SetLink(crate).OnComplete([&] { ++completions; });
    RunQuarters(2);
    ASSERT_EQ(crate.GetTransform().LocalPosition().x, 4.0f);

    Destroy(crate);  // gone at the end of the next frame, whose tween phase comes first
    RunQuarters(6);
    // Still the position from before Destroy, so the frame that removed the object didn't move it
    // first.
    EXPECT_EQ(xAtDestroy, 4.0f);
    // Both counts stay at the two frames run before Destroy. Ending this way is not a completion,
    // so neither OnComplete runs.
    EXPECT_EQ(moveSteps, 2);
    EXPECT_EQ(linkedValues.Values.size(), 2u);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroWhileRealTimeOnesRunOn) {
    Published scaled;
    Published real;
    int scaledCalls = 0;
    int realCalls = 0;
    Tweens::Float(0.0f, 1.0f, 1.0f, scaled.Recorder()).SetEase(EaseType::Linear);
    // SetUpdate(true) makes a tween follow real time, so the clock's time scale doesn't reach it.
    Tweens::Float(0.0f, 1.0f, 1.0f, real.Recorder()).SetEase(EaseType::Linear).SetUpdate(true);
    Tweens::DelayedCall(0.5f, [&] { ++scaledCalls; });
    Tweens::DelayedCall(0.5f, [&] { ++realCalls; }).SetUpdate(true);
    // Set after the tweens are created, so they have to follow the clock's current scale and not
    // the one they were created under.
    engine().GetClock().SetTimeScale(0.0f);

    RunQuarters(1);
    // Only 0.25 s of real time has passed, so the 0.5 s call isn't due until the next frame.
    EXPECT_EQ(realCalls, 0);
    RunQuarters(1);
    EXPECT_TRUE(scaled.Values.empty());
    EXPECT_EQ(real.Values, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(realCalls, 1);

    engine().GetClock().SetTimeScale(1.0f);
    RunQuarters(2);
    // The scaled tween goes on from zero progress, without catching up on the half second it was
    // frozen, and its delayed call comes due only now.
    EXPECT_EQ(scaled.Values, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(realCalls, 1);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrChainANewOneOnTheSameTarget) {
    Transform& transform = MakeObject("Shuttle");
    int firstCompletions = 0;
    // The move ends on the second quarter. Its tween is already over when the callback runs, so
    // killing with completion can't run this callback again.
    Tweens::LocalMoveX(transform, 2.0f, 0.5f).SetEase(EaseType::Linear).OnComplete([&] {
        ++firstCompletions;
        Tweens::Kill(transform, true);  // finds nothing: the finished tween has already ended
        Tweens::LocalMoveX(transform, 0.0f, 0.5f).SetEase(EaseType::Linear);
    });
    int selfKilledCompletions = 0;
    // Declared first and assigned below so that the callback can refer to it. The callback runs
    // only once frames are stepped, and by then the handle is filled in.
    Tween selfKilling;
    selfKilling = Tweens::Float(0.0f, 1.0f, 1.0f, [](float) {}).OnUpdate([&] { selfKilling.Kill(); }).OnComplete([&] {
        ++selfKilledCompletions;
    });
    RunQuarters(1);
    EXPECT_FALSE(selfKilling.IsActive());
    EXPECT_EQ(selfKilledCompletions, 0);
    // The chained tween reuses the self-killed tween's slot, later in the walk, yet waits for the next frame.
    RunQuarters(1);
    EXPECT_EQ(firstCompletions, 1);
    // Still the end of the first move: had the chained tween stepped in this frame, x would be 1
    // already.
    EXPECT_EQ(transform.LocalPosition().x, 2.0f);
    RunQuarters(1);  // it starts from where the first ended
    EXPECT_EQ(transform.LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, EachEngineStartsWithoutTheTweensOfTheOneBefore) {
    int oldSteps = 0;
    Tween old = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float) { ++oldSteps; });
    RunQuarters(1);
    // The old engine has to be gone before the next one is built, and its tween manager goes with
    // it. The handle in old outlives both and must then report itself inactive.
    ShutDown();
    EXPECT_EQ(TweenManager::Existing(), nullptr);

    Engine next({FixturesDir(), 1});
    EXPECT_FALSE(old.IsActive());
    Published published;
    Tweens::Float(0.0f, 1.0f, 1.0f, published.Recorder()).SetEase(EaseType::Linear);
    // Steps the new engine directly, since RunQuarters belongs to the fixture's engine, which is
    // shut down.
    next.RunFrame(kQuarter);
    EXPECT_EQ(published.Values, (std::vector<float>{0.25f}));
    // The one step came from the frame before the shutdown, so the old tween wasn't carried over.
    EXPECT_EQ(oldSteps, 1);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 1u);
}

}  // namespace
}  // namespace tank::testing

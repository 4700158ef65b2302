// Single tweens: what they publish step by step, eases, loops, rotations, speed basis and delay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/vector_rules.h"
#include "platform/tween/animation_curve.h"
#include "platform/tween/tween_fixture.h"
#include "platform/tween/tweens.h"

namespace tank::testing {
namespace {

using Floats = std::vector<float>;

// Compares component by component with a small tolerance, for values that pass through parent
// transforms or interpolation; the text tells a failing case from the others.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(TweenTest, AFloatTweenPublishesEveryStepAndEndsExactlyOnItsEndValue) {
    Published published;
    int completions = 0;
    Tween tween = Tweens::Float(0.1f, 0.7f, 1.0f, published.Recorder()).SetEase(EaseType::Linear).OnComplete([&] {
        ++completions;
    });
    RunQuarters(6);
    ASSERT_EQ(published.Values.size(), 4u);
    EXPECT_FLOAT_EQ(published.Values[0], 0.25f);
    EXPECT_FLOAT_EQ(published.Values[1], 0.4f);
    EXPECT_FLOAT_EQ(published.Values[2], 0.55f);
    EXPECT_EQ(published.Values[3], 0.7f);  // exactly, not a rounding step off
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

// A quarter of the way through, OutQuad gives 1 - 0.75² = 0.4375, InQuad 0.25² = 0.0625, and the
// curve 3 × 0.0625 - 2 × 0.015625 = 0.15625. Ease and curve share one setting, so the last SetEase
// call decides.
TEST_F(TweenTest, TheEaseShapesEachStepAndDefaultsToOutQuad) {
    struct Case {
        const char* Name;
        std::function<void(Tween&)> Setup;
        float ExpectedAtAQuarter;
    };
    const Case cases[] = {
        {"default", [](Tween&) {}, 1.0f - 0.75f * 0.75f},
        {"linear", [](Tween& t) { t.SetEase(EaseType::Linear); }, 0.25f},
        {"in quad", [](Tween& t) { t.SetEase(EaseType::InQuad); }, 0.0625f},
        // h01 of the Hermite basis at 1/4: the curve, not the default ease, shapes the step.
        {"curve", [](Tween& t) { t.SetEase(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)); }, 0.15625f},
        {"curve replaced by an ease",
         [](Tween& t) { t.SetEase(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)).SetEase(EaseType::Linear); },
         0.25f},
    };
    for (const Case& c : cases) {
        Published published;
        Tween tween = Tweens::Float(0.0f, 1.0f, 1.0f, published.Recorder());
        // Settings may still be changed on a tween that already exists, as long as no frame has
        // played it.
        c.Setup(tween);
        RunQuarters(1);
        ASSERT_EQ(published.Values.size(), 1u) << c.Name;
        EXPECT_NEAR(published.Values[0], c.ExpectedAtAQuarter, 1e-6f) << c.Name;
        // The tween has three quarters of a second left and its recorder points at a local of this
        // pass, so it must end before the pass does.
        tween.Kill();
    }
}

// The loop types differ most on the cycle border. At 1 s a restart already shows the next cycle's
// 0, while a yoyo and an incremental loop show 1. Only the last cycle of a restart publishes 1.
TEST_F(TweenTest, LoopsReplayThreeCyclesEachTheirOwnWay) {
    struct Case {
        LoopType Type;
        Floats Expected;
    };
    // One value per quarter second over three one-second cycles from 0 to 1.
    const Case cases[] = {
        {LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        Published published;
        int completions = 0;
        Tween tween = Tweens::Float(0.0f, 1.0f, 1.0f, published.Recorder())
                          .SetEase(EaseType::Linear)
                          .SetLoops(3, c.Type)
                          .OnComplete([&] { ++completions; });
        // Two quarters more than the three cycles take, to show that nothing is published after
        // the end.
        RunQuarters(14);
        EXPECT_EQ(published.Values, c.Expected);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

// A cycle adds the difference between end and start, not the end value. The move goes from (1, 0,
// 0) to (3, 0, 1), so it adds (2, 0, 1): one and a half cycles give (4, 0, 1.5) and three give (7,
// 0, 3). The turn adds 80 degrees, giving 120 and then 240.
TEST_F(TweenTest, IncrementalLoopsOfATransformAddTheChangeEachCycle) {
    Transform& transform = MakeObject("Walker", {1.0f, 0.0f, 0.0f});
    // The loop variable is a copy of the handle, yet what is set on it reaches the running tween.
    // Position and rotation of one transform can be tweened side by side.
    for (Tween tween : {Tweens::LocalMove(transform, {3.0f, 0.0f, 1.0f}, 1.0f),
                        Tweens::LocalRotate(transform, {0.0f, 80.0f, 0.0f}, 1.0f)}) {
        tween.SetEase(EaseType::Linear).SetLoops(3, LoopType::Incremental);
    }
    RunQuarters(6);
    ExpectNear(transform.LocalPosition(), {4.0f, 0.0f, 1.5f}, "half way through the second cycle");
    EXPECT_LT(Vec::Angle(transform.LocalRotation(), Vec::FromEuler({0.0f, 120.0f, 0.0f})), 0.01f);
    RunQuarters(6);
    ExpectNear(transform.LocalPosition(), {7.0f, 0.0f, 3.0f}, "after three cycles");
    // Compared as an angle between rotations, because 240 degrees and -120 degrees are the same
    // rotation and Euler angles could read either way.
    EXPECT_LT(Vec::Angle(transform.LocalRotation(), Vec::FromEuler({0.0f, 240.0f, 0.0f})), 0.01f);
}

// Ten full cycles do not run the completion; it waits for the kill.
TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompletingEndsTheCurrentCycle) {
    Published published;
    int completions = 0;
    Tween tween = Tweens::Float(0.0f, 1.0f, 1.0f, published.Recorder())
                      .SetEase(EaseType::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { ++completions; });
    RunQuarters(42);  // 10.5 s: half way through the eleventh cycle, which plays forwards
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(published.Values.back(), 0.5f);
    // With no last cycle to jump to, completing goes to the end of the cycle being played. That is
    // 1 here because the eleventh cycle runs forwards.
    tween.Kill(true);
    EXPECT_EQ(published.Values.back(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

// World and local results are both checked, since the parent's offset of 10 separates them: world
// x 0 is local x -10, while local x 7 is world x 17. The single-axis moves must leave the other
// two axes as they were.
TEST_F(TweenTest, EachFactoryDrivesItsOwnPartOfTheTransform) {
    struct Case {
        const char* Name;
        std::function<Tween(Transform&)> Start;
        glm::vec3 ExpectedWorld;
        glm::vec3 ExpectedLocal;
    };
    // The object sits at local (1, 2, 3) under a parent at (10, 0, 0).
    const Case cases[] = {
        {"world position", [](Transform& t) { return Tweens::Move(t, {}, 1.0f); }, {0, 0, 0}, {-10, 0, 0}},
        {"world x", [](Transform& t) { return Tweens::MoveX(t, 0.0f, 1.0f); }, {0, 2, 3}, {-10, 2, 3}},
        {"world y", [](Transform& t) { return Tweens::MoveY(t, 5.0f, 1.0f); }, {11, 5, 3}, {1, 5, 3}},
        {"world z", [](Transform& t) { return Tweens::MoveZ(t, -3.0f, 1.0f); }, {11, 2, -3}, {1, 2, -3}},
        {"local position", [](Transform& t) { return Tweens::LocalMove(t, {}, 1.0f); }, {10, 0, 0}, {0, 0, 0}},
        {"local x", [](Transform& t) { return Tweens::LocalMoveX(t, 7.0f, 1.0f); }, {17, 2, 3}, {7, 2, 3}},
        {"local y", [](Transform& t) { return Tweens::LocalMoveY(t, -2.0f, 1.0f); }, {11, -2, 3}, {1, -2, 3}},
        {"local z", [](Transform& t) { return Tweens::LocalMoveZ(t, -1.0f, 1.0f); }, {11, 2, -1}, {1, 2, -1}},
    };
    for (const Case& c : cases) {
        Transform& parent = MakeObject("Parent", {10.0f, 0.0f, 0.0f});
        Transform& child = MakeObject("Child");
        child.SetParent(&parent, false);
        // Set after parenting, so that (1, 2, 3) counts from the parent and the child starts at
        // world (11, 2, 3).
        child.SetLocalPosition({1.0f, 2.0f, 3.0f});
        c.Start(child);
        // The full second is played, so the default ease has no part in the result.
        RunQuarters(4);
        ExpectNear(child.Position(), c.ExpectedWorld, std::string(c.Name) + ", world");
        ExpectNear(child.LocalPosition(), c.ExpectedLocal, std::string(c.Name) + ", local");
    }
}

// The scale starts at 1 on each axis, so half way to (3, 1, 0) is (2, 1, 0.5).
TEST_F(TweenTest, ScaleTweensTheLocalScale) {
    Transform& transform = MakeObject("Crate");
    Tweens::Scale(transform, {3.0f, 1.0f, 0.0f}, 1.0f).SetEase(EaseType::Linear);
    RunQuarters(2);
    ExpectNear(transform.LocalScale(), {2.0f, 1.0f, 0.5f}, "half way");
    // Started while the first scale tween still has half a second to go, so both are due to end on
    // the same frame, and the newer one's target must be what remains. A single number stands for
    // the same scale on the three axes.
    Tweens::Scale(transform, 4.0f, 0.5f);
    RunQuarters(2);
    ExpectNear(transform.LocalScale(), {4.0f, 4.0f, 4.0f}, "uniform");
}

// 270 degrees the short way is 90 degrees backwards, 22.5 a quarter, while a full turn goes up by
// 67.5 a quarter. To 360 degrees the short way has no distance at all.
TEST_F(TweenTest, AFullTurnPassesEveryAngleWhileTheShortWayTakesTheSmallerArc) {
    using Mode = Tweens::RotateMode;
    struct Case {
        const char* Name;
        Mode Rotate;
        float TargetYaw;
        Floats ExpectedYaws;  // one per quarter second
    };
    const Case cases[] = {
        {"full turn to 360", Mode::FullTurn, 360.0f, {90.0f, 180.0f, 270.0f, 360.0f}},
        {"short way to 360 stays put", Mode::Shortest, 360.0f, {0.0f, 0.0f, 0.0f, 0.0f}},
        {"full turn to 270", Mode::FullTurn, 270.0f, {67.5f, 135.0f, 202.5f, 270.0f}},
        {"short way to 270 turns back", Mode::Shortest, 270.0f, {-22.5f, -45.0f, -67.5f, -90.0f}},
    };
    for (const Case& c : cases) {
        Transform& transform = MakeObject("Turret");
        Tweens::LocalRotate(transform, {0.0f, c.TargetYaw, 0.0f}, 1.0f, c.Rotate).SetEase(EaseType::Linear);
        for (float expected : c.ExpectedYaws) {
            RunQuarters(1);
            // The angle between rotations can't tell 360 from 0, so for the full circle it is the
            // three steps in between that prove the turn.
            EXPECT_LT(Vec::Angle(transform.LocalRotation(), Vec::FromEuler({0.0f, expected, 0.0f})), 0.01f)
                << c.Name << ", expected yaw " << expected;
        }
    }
}

// The direction has length 3 and need not be normalised. Half of the 90-degree turn from +Z to +X
// points along (1, 0, 1), and the object must not roll on the way, so its up axis is checked at
// the end.
TEST_F(TweenTest, ForwardTurnsTheShortWayUntilPlusZPointsAlongTheDirection) {
    Transform& transform = MakeObject("Tank");
    Tweens::Forward(transform, {3.0f, 0.0f, 0.0f}, 1.0f).SetEase(EaseType::Linear);
    RunQuarters(2);
    EXPECT_NEAR(Vec::Angle(transform.Forward(), {1.0f, 0.0f, 1.0f}), 0.0f, 0.01f);
    RunQuarters(2);
    EXPECT_NEAR(Vec::Angle(transform.Forward(), {1.0f, 0.0f, 0.0f}), 0.0f, 0.01f);
    EXPECT_NEAR(Vec::Angle(transform.Up(), {0.0f, 1.0f, 0.0f}), 0.0f, 0.01f);
}

TEST_F(TweenTest, ASpeedBasedTweenLastsItsDistanceOverItsSpeed) {
    struct Case {
        const char* Name;
        std::function<Tween(Transform&, Published&)> Start;
        float ExpectedSeconds;
    };
    const Case cases[] = {
        {"10 units at 5 per second",
         [](Transform& t, Published&) {
             return Tweens::Move(t, {0.0f, 0.0f, 10.0f}, 5.0f);
         },
         2.0f},
        {"90 degrees at 180 per second",
         [](Transform& t, Published&) {
             return Tweens::LocalRotate(t, {0.0f, 90.0f, 0.0f}, 180.0f);
         },
         0.5f},
        {"a float 3 down at 1 per second",
         [](Transform&, Published& p) { return Tweens::Float(0.0f, -3.0f, 1.0f, p.Recorder()); }, 3.0f},
    };
    for (const Case& c : cases) {
        Transform& transform = MakeObject("Mover");
        Published published;
        Tween tween = c.Start(transform, published).SetSpeedBased();
        int quarters = 0;
        while (tween.IsActive() && quarters < 40) {
            RunQuarters(1);
            ++quarters;
        }
        EXPECT_EQ(quarters * kQuarter, c.ExpectedSeconds) << c.Name;
    }
}

// The distance is taken when the delay is over, not when the tween is made. One second in, half a
// second of play at 5 per second has gone from 5 to 7.5; a length of two seconds, measured from 0
// at creation, would give 6.25.
TEST_F(TweenTest, ASpeedBasedTweenMeasuresItsDistanceWhenItStarts) {
    Transform& transform = MakeObject("Mover");
    Tween tween = Tweens::MoveZ(transform, 10.0f, 5.0f).SetSpeedBased().SetDelay(0.5f).SetEase(EaseType::Linear);
    RunQuarters(1);
    transform.SetPosition({0.0f, 0.0f, 5.0f});  // during the delay: 5 units left, so one second
    RunQuarters(3);
    EXPECT_NEAR(transform.Position().z, 7.5f, 1e-5f);
    RunQuarters(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(transform.Position().z, 10.0f);
}

TEST_F(TweenTest, ADelayWaitsThenTheTweenStartsFromTheValueReachedMeanwhile) {
    Transform& transform = MakeObject("Door");
    Tweens::LocalMoveX(transform, 8.0f, 1.0f).SetDelay(0.375f).SetEase(EaseType::Linear);
    RunQuarters(1);
    EXPECT_EQ(transform.LocalPosition().x, 0.0f);
    // Moves the door while the tween waits. A start value taken at creation would be 0 and give 1
    // at the next check.
    transform.SetLocalPosition({4.0f, 0.0f, 0.0f});
    RunQuarters(1);  // 0.125 s past the delay
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 4.5f);
    RunQuarters(1);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 5.5f);
}

}  // namespace
}  // namespace tank::testing

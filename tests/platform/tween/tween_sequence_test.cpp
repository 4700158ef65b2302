// Sequences: where appended, joined, interval and callback steps land on the timeline, whole-sequence
// loops, killing a sequence, and a step whose object goes away.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/world.h"
#include "platform/tween/tween_fixture.h"
#include "platform/tween/tweens.h"
#include "support/log_capture.h"

namespace tank::testing {
namespace {

// Every test gets a new object to move, along with an empty recorder and zeroed counters, since
// the callbacks made by MakeTimeline write into these members.
class TweenSequenceTest : public TweenTest {
protected:
    void SetUp() override {
        // The base comes first because creating an object needs its engine running.
        TweenTest::SetUp();
        _mover = &MakeObject("Mover");
    }

    Transform* _mover = nullptr;
    Published _joined;
    int _callbacks = 0;
    int _completions = 0;

    // 0 – 1 s: x from 0 to 4, joined by a float from 0 to 5 over 1.25 s; 1.25 – 1.5 s: nothing;
    // 1.5 s: the callback; 1.5 – 2.5 s: x back to 0.
    TweenSequence MakeTimeline() {
        // The joined float outlasts the move it starts with, so the interval is counted from 1.25
        // s, the end of the longer one, and the callback falls at 1.25 + 0.25 = 1.5 s.
        return Tweens::Sequence()
            .Append(Tweens::LocalMoveX(*_mover, 4.0f, 1.0f).SetEase(EaseType::Linear))
            .Join(Tweens::Float(0.0f, 5.0f, 1.25f, _joined.Recorder()).SetEase(EaseType::Linear))
            .AppendInterval(0.25f)
            .AppendCallback([this] { ++_callbacks; })
            .Append(Tweens::LocalMoveX(*_mover, 0.0f, 1.0f).SetEase(EaseType::Linear))
            .OnComplete([this] { ++_completions; });
    }
};

TEST_F(TweenSequenceTest, StepsPlayWhereAppendJoinIntervalAndCallbackPutThem) {
    struct Row {
        float Time;
        float X;
        size_t JoinedSteps;
        int Callbacks;
        int Completions;
    };
    // One row for each quarter-second frame. At 1.25 s the float takes its fifth and last step
    // while x already rests at 4. At 1.5 s the callback has run and the move back has only just
    // begun, so x is still 4. The extra row at 2.75 s shows that nothing runs again after
    // completion.
    const Row rows[] = {
        {0.25f, 1.0f, 1, 0, 0}, {0.5f, 2.0f, 2, 0, 0}, {0.75f, 3.0f, 3, 0, 0}, {1.0f, 4.0f, 4, 0, 0},
        {1.25f, 4.0f, 5, 0, 0}, {1.5f, 4.0f, 5, 1, 0}, {1.75f, 3.0f, 5, 1, 0}, {2.0f, 2.0f, 5, 1, 0},
        {2.25f, 1.0f, 5, 1, 0}, {2.5f, 0.0f, 5, 1, 1}, {2.75f, 0.0f, 5, 1, 1},
    };
    TweenSequence sequence = MakeTimeline();
    for (const Row& row : rows) {
        RunQuarters(1);
        SCOPED_TRACE("at " + std::to_string(row.Time) + " s");
        EXPECT_FLOAT_EQ(_mover->LocalPosition().x, row.X);
        EXPECT_EQ(_joined.Values.size(), row.JoinedSteps);
        EXPECT_EQ(_callbacks, row.Callbacks);
        EXPECT_EQ(_completions, row.Completions);
    }
    EXPECT_FLOAT_EQ(_joined.Values.back(), 5.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, ADelayedSequenceWaitsAndSkippingFramesStillRunsEveryStep) {
    // The returned handle is dropped; the sequence plays on without it.
    MakeTimeline().SetDelay(0.5f);
    RunQuarters(1);
    EXPECT_EQ(_mover->LocalPosition().x, 0.0f);
    // Joined steps wait for the delay too, and don't publish their start value early.
    EXPECT_TRUE(_joined.Values.empty());
    // Long frames: 1/3 s each, so several steps begin and end within one frame.
    RunFrames(9, 1.0f / 3.0f);
    EXPECT_EQ(_mover->LocalPosition().x, 0.0f);
    EXPECT_EQ(_joined.Values.back(), 5.0f);
    EXPECT_EQ(_callbacks, 1);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenSequenceTest, AWholeSequenceLoopsByRestartingOrGoingBackAndForth) {
    struct Case {
        LoopType Type;
        float XInTheSecondCycle;
        float ScaleInTheSecondCycle;
        int CallbacksAtTheEnd;
    };
    // Restart rewinds every step to its start value and passes the callback at the start of each cycle;
    // a yoyo plays the second cycle backwards and passes the callback again only on its way back.
    const Case cases[] = {{LoopType::Restart, 1.0f, 1.0f, 3}, {LoopType::Yoyo, 4.0f, 1.75f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        Transform& shuttle = MakeObject("Shuttle");
        int callbacks = 0;
        int completions = 0;
        // One cycle lasts 2 s: the move fills the first second and the scaling the other.
        TweenSequence sequence = Tweens::Sequence()
                                     .AppendCallback([&] { ++callbacks; })
                                     .Append(Tweens::LocalMoveX(shuttle, 4.0f, 1.0f).SetEase(EaseType::Linear))
                                     .Append(Tweens::Scale(shuttle, 2.0f, 1.0f).SetEase(EaseType::Linear))
                                     .SetLoops(3, c.Type)
                                     .OnComplete([&] { ++completions; });
        RunQuarters(9);  // a quarter second into the second two-second cycle
        // At 2.25 s a restarted sequence is a quarter into the move again, with x = 1 and the
        // scale back at 1. A yoyo is a quarter back from its end, so the scale has dropped from 2
        // to 1.75 while x still waits at 4.
        EXPECT_FLOAT_EQ(shuttle.LocalPosition().x, c.XInTheSecondCycle);
        EXPECT_FLOAT_EQ(shuttle.LocalScale().x, c.ScaleInTheSecondCycle);
        // This brings the total to 6.25 s, past the three cycles. The third cycle plays forwards
        // in both modes, so both end at x = 4 and scale 2.
        RunQuarters(16);
        EXPECT_FLOAT_EQ(shuttle.LocalPosition().x, 4.0f);
        EXPECT_FLOAT_EQ(shuttle.LocalScale().x, 2.0f);
        EXPECT_EQ(callbacks, c.CallbacksAtTheEnd);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(TweenSequenceTest, KillingASequenceEndsItsStepsAndCompletingItRunsThemToTheEnd) {
    struct Case {
        bool Complete;
        float ExpectedX;
        int ExpectedCallbacks;
        int ExpectedCompletions;
    };
    // Half a second in, x is 2. A plain kill leaves it there, while completing also runs the steps
    // that hadn't begun, so x goes out and back to 0 and the callback runs once.
    const Case cases[] = {{false, 2.0f, 0, 0}, {true, 0.0f, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Complete ? "completing" : "not completing");
        _mover->SetLocalPosition(glm::vec3(0.0f));
        // The fixture's recorder and counters are shared by both cases and have to be cleared
        // between them.
        _joined.Values.clear();
        _callbacks = _completions = 0;
        TweenSequence sequence = MakeTimeline();
        RunQuarters(2);
        sequence.Kill(c.Complete);
        // Three seconds is longer than the whole timeline, so a step that outlived the kill would
        // change the results below.
        RunQuarters(12);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_EQ(_mover->LocalPosition().x, c.ExpectedX);
        EXPECT_EQ(_callbacks, c.ExpectedCallbacks);
        EXPECT_EQ(_completions, c.ExpectedCompletions);
        // The float had played 0.5 s of its 1.25 s when killed, and 5 * 0.4 = 2.
        EXPECT_FLOAT_EQ(_joined.Values.back(), c.Complete ? 5.0f : 2.0f);
    }
}

TEST_F(TweenSequenceTest, AStepWhoseObjectIsDestroyedDropsOutWhileTheRestPlaysOn) {
    GameObject& doomed = GameObject::Create("Doomed");
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(doomed.GetTransform(), 4.0f, 1.0f))
        .Join(Tweens::LocalMoveX(*_mover, 4.0f, 1.0f).SetEase(EaseType::Linear))
        .OnComplete([this] { ++_completions; });
    RunQuarters(1);
    // The object goes while its step is a quarter done. The joined step has the same length, so
    // the sequence must still finish at 1 s, as the completion count below requires.
    Destroy(doomed);
    RunQuarters(3);
    EXPECT_EQ(_mover->LocalPosition().x, 4.0f);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenSequenceTest, StepsASequenceCannotPlayAreRefusedOrFittedWithAWarning) {
    // Capturing starts before the sequence is built, so a warning given while adding steps is
    // counted too.
    LogCapture log;
    TweenSequence sequence =
        Tweens::Sequence().Append(Tweens::LocalMoveX(*_mover, 4.0f, 1.0f).SetEase(EaseType::Linear).SetLoops(-1));
    // One frame starts the sequence; from then on Append refuses new steps.
    RunQuarters(1);
    Tween late = Tweens::DelayedCall(10.0f, [] {});
    sequence.Append(late);
    RunQuarters(3);
    EXPECT_EQ(log.Count("A tween in a sequence can't loop forever; it plays once"), 1);
    EXPECT_EQ(log.Count("A tween sequence takes no steps once it has started"), 1);
    EXPECT_EQ(_mover->LocalPosition().x, 4.0f);
    // Had the refused 10 s call been taken in, the sequence would still be running here.
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(late.IsActive());  // refused, it runs on its own
}

}  // namespace
}  // namespace tank::testing

// Routines waiting frames, scaled and real time and conditions; nesting; ending with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/routines/routine_scheduler.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace tank::testing {
namespace {

class Waiter : public Component {
public:
    // The routines log here, often with the frame number, so a test can check both the order of
    // steps and the frame in which a wait ended.
    std::vector<std::string> Steps;

    Routine WaitScaled(double seconds) {
        Steps.push_back("begin");
        co_await Wait::Seconds(seconds);
        Steps.push_back("scaled@" + std::to_string(Engine::Get().GetClock().FrameCount()));
    }
    Routine WaitReal(double seconds) {
        co_await Wait::RealSeconds(seconds);
        Steps.push_back("real@" + std::to_string(Engine::Get().GetClock().FrameCount()));
    }
    // The step is logged before the wait, so the last wait is followed by no entry: three rounds
    // log three steps but need three resumes to end.
    Routine EveryFrame(int times) {
        for (int i = 0; i < times; ++i) {
            Steps.push_back("frame@" + std::to_string(Engine::Get().GetClock().FrameCount()));
            co_await Wait::NextFrame();
        }
    }
    Routine Child(bool waits) {
        Steps.push_back("child begin");
        // Without the wait the child runs to its end in one go, which lets the tests cover a child
        // that never suspends.
        if (waits) co_await Wait::NextFrame();
        Steps.push_back("child end");
    }
    Routine Parent(bool childWaits) {
        Steps.push_back("parent begin");
        co_await Child(childWaits);
        Steps.push_back("parent end@" + std::to_string(Engine::Get().GetClock().FrameCount()));
    }
    // The routine keeps a reference to the flag across its wait, so the caller's variable must
    // outlive the routine.
    Routine UntilFlag(const bool& flag) {
        co_await Wait::Until([&flag] { return flag; });
        Steps.push_back("flag@" + std::to_string(Engine::Get().GetClock().FrameCount()));
    }
    /// Keeps `words` words of its own across a wait and checks them after it: a frame given to two routines at
    /// once would show as a changed word.
    template <int Words>
    Routine HoldsItsFrame(uint32_t seed, int& intact) {
        // The array is used on both sides of the wait, so it has to live in the coroutine's frame.
        // Its length therefore sets the frame's size: 700 words take 2800 bytes.
        uint32_t words[Words];
        // The words follow from the seed and index alone, so the check after the wait can work
        // them out again without a second copy. The unsigned product may wrap, which is well
        // defined.
        for (int i = 0; i < Words; ++i) words[i] = seed * 2654435761u + static_cast<uint32_t>(i);
        co_await Wait::NextFrame();
        bool same = true;
        for (int i = 0; i < Words; ++i) same = same && words[i] == seed * 2654435761u + static_cast<uint32_t>(i);
        // Adds 1 if the words survived and 0 if not.
        intact += same;
    }
    Routine Throws() {
        // Waiting first means the exception comes out while a frame resumes the routine, not
        // inside StartRoutine.
        co_await Wait::NextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public EngineTest {
protected:
    // The object's name matters: the test for inactive objects looks for it in the logged message.
    Waiter& MakeWaiter() { return GameObject::Create("Waiter").AddComponent<Waiter>(); }
};

using Steps = std::vector<std::string>;

TEST_F(RoutineTest, TheFirstStepRunsInsideStartAndFrameWaitsResumeOncePerFrame) {
    Waiter& waiter = MakeWaiter();
    waiter.StartRoutine(waiter.EveryFrame(3));
    EXPECT_EQ(waiter.Steps, (Steps{"frame@0"}));
    RunFrames(3);
    // The third frame resumes the routine after its last wait and the loop ends, so there is no
    // "frame@3".
    EXPECT_EQ(waiter.Steps, (Steps{"frame@0", "frame@1", "frame@2"}));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsGoOn) {
    Waiter& waiter = MakeWaiter();
    RunFrames(1);
    engine().GetClock().SetTimeScale(0.0f);
    waiter.StartRoutine(waiter.WaitScaled(0.5));
    waiter.StartRoutine(waiter.WaitReal(0.5));
    RunFrames(60);
    EXPECT_EQ(waiter.Steps, (Steps{"begin", "real@31"}));  // 30 frames of 1/60 s after frame 1
    engine().GetClock().SetTimeScale(1.0f);
    RunFrames(30);
    // The scaled wait made no progress up to frame 61. Its half second then takes 30 frames of
    // 1/60 s and ends at frame 91.
    EXPECT_EQ(waiter.Steps, (Steps{"begin", "real@31", "scaled@91"}));
}

TEST_F(RoutineTest, NestedRoutinesResumeTheParentWhenTheChildEnds) {
    Waiter& waiter = MakeWaiter();
    waiter.StartRoutine(waiter.Parent(false));  // a child that ends at once does not suspend the parent
    EXPECT_EQ(waiter.Steps, (Steps{"parent begin", "child begin", "child end", "parent end@0"}));
    waiter.Steps.clear();
    waiter.StartRoutine(waiter.Parent(true));
    EXPECT_EQ(waiter.Steps, (Steps{"parent begin", "child begin"}));
    RunFrames(1);
    // Child and parent finish in the same frame: the parent doesn't wait another one after the
    // child ends.
    EXPECT_EQ(waiter.Steps, (Steps{"parent begin", "child begin", "child end", "parent end@1"}));
}

TEST_F(RoutineTest, ConditionWaitsResumeOnTheFirstLaterFrameTheConditionHolds) {
    Waiter& waiter = MakeWaiter();
    bool flag = true;  // already true: still waits for the next frame
    waiter.StartRoutine(waiter.UntilFlag(flag));
    EXPECT_TRUE(waiter.Steps.empty());
    RunFrames(1);
    EXPECT_EQ(waiter.Steps, (Steps{"flag@1"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnerAndWithItsDeactivation) {
    Waiter& destroyed = MakeWaiter();
    Waiter& deactivated = MakeWaiter();
    Waiter& disabled = MakeWaiter();
    for (Waiter* waiter : {&destroyed, &deactivated, &disabled}) waiter->StartRoutine(waiter->EveryFrame(100));
    RunFrames(1);
    Destroy(destroyed.GetGameObject());
    deactivated.GetGameObject().SetActive(false);
    disabled.SetEnabled(false);  // only the component: its routines run on
    RunFrames(5);
    // The one routine left belongs to the disabled component. The destroyed waiter isn't read
    // again, as its object is gone by now.
    EXPECT_EQ(engine().Routines().Count(), 1u);
    // One step at the start, one in the first frame and five in the later frames make 7. The
    // deactivated waiter stopped after the first two.
    EXPECT_EQ(disabled.Steps.size(), 7u);
    EXPECT_EQ(deactivated.Steps.size(), 2u);
    deactivated.GetGameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(deactivated.Steps.size(), 2u);  // not restarted
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedAndAnErrorInsideEndsOnlyThatRoutine) {
    LogCapture log;
    Waiter& waiter = MakeWaiter();
    waiter.GetGameObject().SetActive(false);
    // Calling EveryFrame only makes the routine; its body waits for StartRoutine. A refused start
    // therefore logs no step, which the count at the end of the test relies on.
    EXPECT_FALSE(waiter.StartRoutine(waiter.EveryFrame(2)));
    EXPECT_EQ(log.Count("couldn't be started because the game object 'Waiter' is inactive"), 1);
    waiter.GetGameObject().SetActive(true);
    const RoutineHandle failing = waiter.StartRoutine(waiter.Throws());
    waiter.StartRoutine(waiter.EveryFrame(3));
    RunFrames(2);
    EXPECT_FALSE(engine().Routines().IsRunning(failing));
    EXPECT_EQ(log.Count("A routine ended with an error: boom"), 1);
    // One step at the start and two from the frames, all from the second routine. The refused one
    // added nothing, and the error didn't stop this one.
    EXPECT_EQ(waiter.Steps.size(), 3u);
}

TEST_F(RoutineTest, StopRoutineEndsOneAndLeavesTheOthers) {
    Waiter& waiter = MakeWaiter();
    const RoutineHandle first = waiter.StartRoutine(waiter.EveryFrame(10));
    waiter.StartRoutine(waiter.WaitScaled(100));
    waiter.StopRoutine(first);
    RunFrames(3);
    EXPECT_FALSE(engine().Routines().IsRunning(first));
    // The wait of 100 seconds is far from over after three frames, so it is the one still counted.
    EXPECT_EQ(engine().Routines().Count(), 1u);
}

TEST_F(RoutineTest, RoutinesOfManySizesComingAndGoingKeepTheirOwnFrames) {
    // Frames are reused once freed: small and large routines started in waves, each overlapping the last.
    Waiter& waiter = MakeWaiter();
    // The routines hold a reference to this counter across their waits, so it has to outlive them.
    int intact = 0;
    int started = 0;
    for (int wave = 0; wave < 6; ++wave) {
        for (uint32_t i = 0; i < 4; ++i, started += 3) {
            waiter.StartRoutine(waiter.HoldsItsFrame<2>(wave * 10 + i, intact));
            waiter.StartRoutine(waiter.HoldsItsFrame<40>(wave * 20 + i, intact));
            waiter.StartRoutine(waiter.HoldsItsFrame<700>(wave * 30 + i, intact));
        }
        // A routine here waits for a single frame, so a wave finishes in this call before the next
        // one starts.
        RunFrames(1);
    }
    RunFrames(1);
    // Six waves of 4 x 3 routines make 72. A routine that never resumed, or found a changed word,
    // would leave the sum short.
    EXPECT_EQ(intact, started);
}

}  // namespace
}  // namespace tank::testing

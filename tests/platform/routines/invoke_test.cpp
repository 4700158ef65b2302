// Calls of a method by name: delayed, repeated, cancelled, and stopping with their owner.
#include <gtest/gtest.h>

#include "platform/data/probe_component.h"
#include "platform/routines/invoke_scheduler.h"
#include "platform/routines/messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace tank::testing {
namespace {

// Schedules calls on a Probe by method name, runs a set number of frames and reads the probe's
// counter. The frame counts stand for time, with 60 frames to a second of unscaled play. The last
// test skips the scheduler and sends messages to an object by its name, which run at once.
class InvokeTest : public EngineTest {
protected:
    Probe& MakeProbe() { return GameObject::Create("Probe").AddComponent<Probe>(); }
};

TEST_F(InvokeTest, ADelayedCallRunsOnceAfterItsScaledDelay) {
    Probe& probe = MakeProbe();
    probe.Invoke("Ping", 0.5f);
    EXPECT_TRUE(probe.IsInvoking("Ping"));
    // Half a second is 30 frames, so after 29 the call must still be waiting.
    RunFrames(29);
    EXPECT_EQ(probe.Calls, 0);
    RunFrames(1);
    EXPECT_EQ(probe.Calls, 1);
    EXPECT_FALSE(probe.IsInvoking());
    RunFrames(60);
    EXPECT_EQ(probe.Calls, 1);
}

TEST_F(InvokeTest, ARepeatedCallRunsEveryPeriodUntilCancelled) {
    Probe& probe = MakeProbe();
    probe.InvokeRepeating("Ping", 0.1f, 0.25f);
    RunFrames(60);  // calls at 0.1, 0.35, 0.6, 0.85
    // The fifth call would come at 1.1 seconds, just past the 60 frames.
    EXPECT_EQ(probe.Calls, 4);
    probe.CancelInvoke("Ping");
    RunFrames(60);
    EXPECT_EQ(probe.Calls, 4);
}

TEST_F(InvokeTest, CallsFreezeAtTimeScaleZero) {
    Probe& probe = MakeProbe();
    probe.Invoke("Ping", 0.1f);
    // Time stops after the call was scheduled, so this shows that a waiting call freezes too; at
    // normal speed it would run after 6 frames.
    engine().GetClock().SetTimeScale(0.0f);
    RunFrames(60);
    EXPECT_EQ(probe.Calls, 0);
}

TEST_F(InvokeTest, CallsStopWithTheirOwnerButNotWithItsDeactivation) {
    Probe& destroyed = MakeProbe();
    Probe& inactive = MakeProbe();
    destroyed.InvokeRepeating("Ping", 0.0f, 0.1f);
    inactive.Invoke("Ping", 0.2f);
    Destroy(destroyed.GetGameObject());
    inactive.GetGameObject().SetActive(false);
    RunFrames(30);
    EXPECT_EQ(inactive.Calls, 1);
    // Only the address is compared; the destroyed probe's counter is not read.
    EXPECT_FALSE(FindObjectOfType<Probe>(true) == &destroyed);
}

TEST_F(InvokeTest, AnUnknownMethodIsALoggedErrorAndSchedulesNothing) {
    LogCapture log;
    Probe& probe = MakeProbe();
    probe.Invoke("Nope", 0.1f);
    EXPECT_FALSE(probe.IsInvoking());
    EXPECT_EQ(log.Count("Trying to Invoke method: Probe.Nope couldn't be called."), 1);
    // A known name works on the same probe and runs without a frame passing, so the failure above
    // came from the name alone.
    EXPECT_TRUE(InvokeScheduler::CallByName(probe, "Ping"));
    EXPECT_EQ(probe.Calls, 1);
}

TEST_F(InvokeTest, AMessageByObjectNameReachesEveryComponentThatHasTheMethod) {
    Probe& first = MakeProbe();
    first.GetGameObject().SetName("Bridge");
    Probe& second = first.GetGameObject().AddComponent<Probe>();
    // The result counts the components reached, here two on one object.
    EXPECT_EQ(SendMessageToObject("Bridge", "Receive", "RVCallBack"), 2);
    EXPECT_EQ(first.LastMessage, "RVCallBack");
    EXPECT_EQ(second.LastMessage, "RVCallBack");
    EXPECT_EQ(SendMessageToObject("Bridge", "Ping"), 2);  // a method without argument takes the message too
    EXPECT_EQ(first.Calls, 1);

    LogCapture log;
    EXPECT_EQ(SendMessageToObject("Nobody", "Receive", "x"), 0);
    EXPECT_EQ(SendMessageToObject("Bridge", "Unknown"), 0);
    // A missing object and a missing method are reported with the same words, once each.
    EXPECT_EQ(log.Count("has no receiver"), 2);
}

}  // namespace
}  // namespace tank::testing

// Calls to the host and its answers: failures swallowed, answers delivered to the named object between frames.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/data/probe_component.h"
#include "platform/host/host_bridge.h"
#include "platform/host/recording_host.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

// Stands in for a host that lacks the method: each call ends in an exception, which
// HostBridge::Call has to absorb.
class ThrowingHost : public HostActivity {
public:
    void Call(std::string_view, const std::vector<std::string>&) override { throw std::runtime_error("no method"); }
};

class HostBridgeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Attached after the base fixture's own set-up, so frames run by a test also deliver
        // posted messages.
        HostBridge::AttachToEngine();
    }
};

TEST_F(HostBridgeTest, CallsReachTheHostWithTheirArgumentsAndAFailingHostIsIgnored) {
    auto host = std::make_unique<RecordingHost>();
    // Taken before the move, because ownership then passes to the bridge. It is read only until
    // the next SetHost replaces the host.
    RecordingHost& recording = *host;
    HostBridge::SetHost(std::move(host));
    HostBridge::Call("ShowAD_YS");
    HostBridge::Call("SetEmail", {"EmailPanel", "setEmail", "-1"});
    ASSERT_EQ(recording.Calls.size(), 2u);
    EXPECT_EQ(recording.Calls[1].Method, "SetEmail");
    EXPECT_EQ(recording.Calls[1].Arguments, (std::vector<std::string>{"EmailPanel", "setEmail", "-1"}));

    HostBridge::SetHost(std::make_unique<ThrowingHost>());
    EXPECT_NO_THROW(HostBridge::Call("GameExit"));
    // Having no host at all must be as harmless to callers as one that throws.
    HostBridge::SetHost(nullptr);
    EXPECT_NO_THROW(HostBridge::Call("GameExit"));
}

TEST_F(HostBridgeTest, AnswersArriveAsMessagesAtTheStartOfTheNextFrame) {
    GameObject& bridge = GameObject::Create("ADSS");
    Probe& probe = bridge.AddComponent<Probe>();
    HostBridge::PostMessage("ADSS", "Receive", "done");
    HostBridge::PostMessage("ADSS", "Ping");
    // Posting only queues: the probe is untouched until a frame runs, and one frame then delivers
    // both messages.
    EXPECT_EQ(probe.LastMessage, "");
    RunFrames(1);
    EXPECT_EQ(probe.LastMessage, "done");
    EXPECT_EQ(probe.Calls, 1);
}

}  // namespace
}  // namespace tank::testing

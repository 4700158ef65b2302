// The desktop host: panel answers, the rewarded-advertisement placeholder, and quitting.
#include <gtest/gtest.h>

#include "app/desktop_host.h"
#include "game/host/adss.h"
#include "platform/data/probe_component.h"
#include "platform/engine/engine.h"
#include "platform/host/host_bridge.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"

namespace tank::app {
namespace {

// Tests here send calls by name through HostBridge to a DesktopHost and look at the effects:
// messages left in a probe, a counter raised by the reward callback, objects found by name, or the
// engine's quit flag. Each test gets its own engine, built before the bridge is attached to it,
// and time passes only as RunFrames steps it at 1/60 s a frame. TearDown removes the host before
// the engine is destroyed.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's own assets hold the placeholder's template.
        engine = std::make_unique<Engine>(Engine::Settings{TANK_TEST_ASSETS_DIR, 1});
        HostBridge::SetHost(std::make_unique<DesktopHost>());
        HostBridge::AttachToEngine();
        game::ADSS::Ins().rewardCallback = [this] { ++rewards; };
    }
    void TearDown() override {
        HostBridge::SetHost(nullptr);
        engine.reset();
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame(1.0f / 60.0f);
    }

    std::unique_ptr<Engine> engine;
    int rewards = 0;
};

TEST_F(DesktopHostTest, PanelsGetTheGameNameTheMailboxOrMinusOne) {
    testing::Probe& name = GameObject::Create("NamePanel").AddComponent<testing::Probe>();
    testing::Probe& mail = GameObject::Create("MailPanel").AddComponent<testing::Probe>();
    testing::Probe& policy = GameObject::Create("PolicyPanel").AddComponent<testing::Probe>();
    HostBridge::Call("SetGameName", {"NamePanel", "Receive", "-1"});
    HostBridge::Call("SetEmail", {"MailPanel", "Receive", "-1"});
    HostBridge::Call("SetPolicy", {"PolicyPanel", "Receive", "-1"});
    // A frame runs before the probes are read, so the answers need not arrive within Call itself.
    RunFrames(1);
    EXPECT_EQ(name.LastMessage, DesktopHost::kGameName);
    EXPECT_EQ(mail.LastMessage, DesktopHost::kSupportMailbox);
    EXPECT_EQ(policy.LastMessage, "-1");
}

TEST_F(DesktopHostTest, ARewardedAdvertWatchedToTheEndGrantsTheReward) {
    HostBridge::Call("ShowAD_JL");
    ASSERT_NE(FindByName("AdPlaceholder"), nullptr);
    RunFrames(150);  // 2.5 s of the 3 s
    EXPECT_EQ(rewards, 0);
    // 150 + 40 frames make about 3.17 s, just past the end of the advert.
    RunFrames(40);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(FindByName("AdPlaceholder"), nullptr);
}

TEST_F(DesktopHostTest, ClosingTheAdvertEarlyWithholdsTheReward) {
    HostBridge::Call("ShowAD_JL");
    RunFrames(30);
    FindByName("Close")->GetComponent<ui::Button>()->Click();
    // With the 30 frames before the click this makes 5.5 s, well past the 3 s, so a reward that
    // closing merely delayed would be counted too.
    RunFrames(300);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(FindByName("AdPlaceholder"), nullptr);
}

TEST_F(DesktopHostTest, ExitQuitsTheGame) {
    HostBridge::Call("GameExit");
    EXPECT_TRUE(engine->QuitRequested());
}

}  // namespace
}  // namespace tank::app

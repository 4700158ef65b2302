// Host-filled panels: the setter call on every enabling, the answers, and the one-time button binding.
#include <gtest/gtest.h>

#include "game/host/host_panels.h"
#include "platform/host/host_bridge.h"
#include "platform/host/recording_host.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"

namespace tank::game {
namespace {

using Methods = std::vector<std::string>;

// Panels are built inactive and then enabled, which makes them ask the recording host for their
// content. The host's answer is simulated by posting to the panel's object name and running a
// frame, after which the text, the button or the active state is checked. A panel's object name is
// therefore its address: it must match the name used in PostMessage.
class HostPanelsTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto recording = std::make_unique<RecordingHost>();
        host = recording.get();
        HostBridge::SetHost(std::move(recording));
        HostBridge::AttachToEngine();
    }
    // The text and button are added before the panel, and the object is activated last, so the
    // panel's first enabling finds both in place and happens exactly once.
    template <class Panel>
    Panel& MakePanel(const char* name) {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        object.AddComponent<ui::Text>();
        object.AddComponent<ui::Button>();
        Panel& panel = object.AddComponent<Panel>();
        object.SetActive(true);
        return panel;
    }
    RecordingHost* host = nullptr;
};

TEST_F(HostPanelsTest, EnablingAsksTheHostWithTheObjectNameTheCallbackAndTheTestValue) {
    MakePanel<GameName>("NamePanel");
    ASSERT_EQ(host->Calls.size(), 1u);
    EXPECT_EQ(host->Calls[0].Method, "SetGameName");
    // The last argument, -1, is the same value that hides a panel when it comes back as the
    // answer.
    EXPECT_EQ(host->Calls[0].Arguments, (std::vector<std::string>{"NamePanel", "setEmail", "-1"}));
}

TEST_F(HostPanelsTest, AnAnswerOfMinusOneHidesThePanelAndAnyOtherValueIsShown) {
    GameName& name = MakePanel<GameName>("NamePanel");
    EmailManager& mail = MakePanel<EmailManager>("MailPanel");
    HostBridge::PostMessage("NamePanel", "setEmail", "坦克冲关");
    HostBridge::PostMessage("MailPanel", "setEmail", "help");
    RunFrames(1);
    // The name panel shows the answer unchanged, while the mail panel puts its own label before it
    // and the rest of the address after it.
    EXPECT_EQ(name.GetGameObject().GetComponent<ui::Text>()->GetText(), "坦克冲关");
    EXPECT_EQ(mail.GetGameObject().GetComponent<ui::Text>()->GetText(), "客服邮箱：help@tankgame.example");
    EXPECT_FALSE(mail.GetGameObject().GetComponent<ui::Button>()->Enabled());
    HostBridge::PostMessage("NamePanel", "setEmail", "-1");
    RunFrames(1);
    EXPECT_FALSE(name.GetGameObject().ActiveSelf());
}

TEST_F(HostPanelsTest, AButtonPanelAsksOnEveryEnablingButBindsItsActionOnce) {
    PolicyManager& policy = MakePanel<PolicyManager>("Policy");
    policy.GetGameObject().SetActive(false);
    policy.GetGameObject().SetActive(true);
    policy.GetGameObject().GetComponent<ui::Button>()->Click();
    // Two enablings give two SetPolicy calls, but one click gives a single Policy call; a listener
    // added on each enabling would have given two.
    EXPECT_EQ(host->Methods(), (Methods{"SetPolicy", "SetPolicy", "Policy"}));
}

}  // namespace
}  // namespace tank::game

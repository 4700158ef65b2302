// The bridge object and the advertising button script: which host methods they call, and the reward answer.
#include <gtest/gtest.h>

#include "game/host/adss.h"
#include "game/host/show_ad.h"
#include "game/host/show_ys_ad.h"
#include "platform/data/field_codec.h"
#include "platform/host/host_bridge.h"
#include "platform/host/recording_host.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "support/engine_fixture.h"

#include <nlohmann/json.hpp>

namespace tank::game {
namespace {

using Methods = std::vector<std::string>;

// Tests act on the bridge, an ad script or a button, then compare the ordered method names that a
// recording host has collected. Calls towards the host are recorded at once, so they can be
// checked straight after the action. Answers travel the other way: PostMessage addresses an object
// by name, and the tests run a frame before they look for an effect. SetUp installs the recorder
// before a test can touch the bridge.
class AdssTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counter is static and outlives a test; a value left by an earlier one could make the
        // alternation start with the other ad.
        ADSS::ADTypeNum = 0;  // a fresh process
        auto recording = std::make_unique<RecordingHost>();
        // Keep the raw pointer before the move, since ownership passes to the bridge and the
        // unique_ptr is empty afterwards.
        host = recording.get();
        HostBridge::SetHost(std::move(recording));
        HostBridge::AttachToEngine();
    }
    RecordingHost* host = nullptr;
};

TEST_F(AdssTest, TheBridgeIsMadeOnDemandAsAPersistentObjectTheHostCanAddress) {
    ADSS& bridge = ADSS::Ins();
    EXPECT_EQ(bridge.GetGameObject().Name(), "ADSS");
    EXPECT_EQ(bridge.GetGameObject().GetScene(), &engine().Scenes().PersistentScene());
    EXPECT_EQ(&ADSS::Ins(), &bridge);
}

TEST_F(AdssTest, AlternatingAdvertisementsStartWithTheNativeOne) {
    for (int i = 0; i < 4; ++i) ADSS::Ins().ShowDiffrentAD();
    EXPECT_EQ(host->Methods(), (Methods{"ShowAD_YS", "ShowJLVideo", "ShowAD_YS", "ShowJLVideo"}));
}

TEST_F(AdssTest, AScreenWithBothFlagsShowsTheNativeThenTheAlternatingAdEveryTimeItIsEnabled) {
    GameObject& screen = GameObject::Create("Screen");
    // Inactive while the flags are filled in, so the first enabling already sees both as true.
    screen.SetActive(false);
    ShowAD& ads = screen.AddComponent<ShowAD>();
    LoadContext context("test", nullptr);
    for (const char* flag : {"isEnableShow", "isDiffrentShow"})
        ASSERT_TRUE(
            ads.Type()->Record().FindField(flag)->Read(nlohmann::json(true), static_cast<Component*>(&ads), context));
    screen.SetActive(true);
    screen.SetActive(false);
    screen.SetActive(true);
    // Two calls per enabling: the first gives ShowAD_YS and the alternation's ShowAD_YS, the
    // second ShowAD_YS and the alternation's ShowJLVideo. Disabling in between adds nothing.
    EXPECT_EQ(host->Methods(), (Methods{"ShowAD_YS", "ShowAD_YS", "ShowAD_YS", "ShowJLVideo"}));
}

TEST_F(AdssTest, TheRewardRunsOnEachRewardAnswerAndNothingHappensWithoutOne) {
    ADSS& bridge = ADSS::Ins();
    HostBridge::PostMessage("ADSS", "RVCallBack");
    RunFrames(1);  // no reward stored: nothing
    int rewards = 0;
    GameObject::Create("Shop").AddComponent<ShowAD>().Show_JL([&rewards] { ++rewards; });
    EXPECT_EQ(host->Methods().back(), "ShowAD_JL");
    EXPECT_EQ(rewards, 0);
    HostBridge::PostMessage("ADSS", "RVCallBack");
    HostBridge::PostMessage("ADSS", "RVCallBack");
    // Both answers were posted before this frame, and one frame delivers them both.
    RunFrames(1);
    EXPECT_EQ(rewards, 2);  // the callback is kept
    EXPECT_TRUE(bridge.rewardCallback);
}

TEST_F(AdssTest, EveryButtonBelowAnAdvertisingPanelAlsoShowsTheNativeAdvertisement) {
    GameObject& panel = GameObject::Create("Panel");
    GameObject& visible = GameObject::Create("Play");
    GameObject& hidden = GameObject::Create("Later");
    visible.GetTransform().SetParent(&panel.GetTransform());
    hidden.GetTransform().SetParent(&panel.GetTransform());
    int own = 0;
    visible.AddComponent<ui::Button>().AddListener([&own] { ++own; });
    hidden.AddComponent<ui::Button>();
    hidden.SetActive(false);
    showYSAd& ads = panel.AddComponent<showYSAd>();
    RunFrames(1);
    // The inactive button counts too, so one that is shown later is already covered.
    EXPECT_EQ(ads.objs.size(), 2u);
    visible.GetComponent<ui::Button>()->Click();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(host->Methods(), (Methods{"ShowAD_YS"}));
}

}  // namespace
}  // namespace tank::game

// The splash: the area and calendar requests every time, the policy panel three seconds after the first splash of
// a run only; and the toast, which on the desktop is a log line.
#include <gtest/gtest.h>

#include "game/area/area_ad_mgr.h"
#include "game/frontend/splansh2024.h"
#include "game/frontend/toast_utility.h"
#include "platform/scene/transform.h"
#include "support/log_capture.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

constexpr const char* kSplash = R"({"name": "Splash", "components": [{"type": "Splansh2024"}],
    "children": [{"name": "policy", "active": false}]})";

class SplashTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Splansh2024::isNoFirst = false;
    }
    void TearDown() override {
        Splansh2024::isNoFirst = false;
        AreaAdMgr::specialDayList = {};
        SceneFixture::TearDown();
    }
};

TEST_F(SplashTest, TheFirstSplashShowsThePolicyAfterThreeSecondsAndLaterOnesGoAtOnce) {
    testing::LogCapture log;
    GameObject& first = LoadOne(kSplash);
    GameObject& policy = first.GetTransform().Find("policy")->GetGameObject();
    RunFrames(1);
    EXPECT_TRUE(AreaAdMgr::Ins().禁区判断);
    EXPECT_TRUE(AreaAdMgr::Ins().gotSpecialDayInfo);
    EXPECT_EQ(log.Count("No address service is set"), 1);
    RunFrames(178);
    EXPECT_FALSE(policy.ActiveSelf());
    RunFrames(3);
    EXPECT_TRUE(policy.ActiveSelf());

    GameObject& second = LoadOne(kSplash);
    RunFrames(1);
    EXPECT_FALSE(second.ActiveSelf());
    RunFrames(240);
    EXPECT_FALSE(second.GetTransform().Find("policy")->GetGameObject().ActiveSelf());
    EXPECT_EQ(log.Count("No address service is set"), 1) << "one look-up per instance";
}

TEST(ToastUtilityTest, OnTheDesktopAToastIsALogLine) {
    testing::LogCapture log;
    ToastUtility::ShowToastMessage("金币不足!");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"I: ToastMessage: 金币不足!"});
}

}  // namespace
}  // namespace tank::game

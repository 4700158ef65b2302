// The splash on the shipped home screen, worked with the pointer as a player would: the first home screen of a run
// is covered until the privacy policy, three seconds in, is agreed to; later ones in the same run open uncovered.
#include <gtest/gtest.h>

#include "game/area/area_ad_mgr.h"
#include "game/frontend/splansh2024.h"
#include "game/home/home_fixture.h"
#include "game/host/host_panels.h"

namespace tank::game {
namespace {

class HomeSplashTest : public testing::HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        Splansh2024::isNoFirst = false;
    }
    void TearDown() override {
        AreaAdMgr::specialDayList = {};
        HomeSceneTest::TearDown();
    }
    static constexpr const char* kStart = "StartCanvas/Menu/StartBtn";
    static constexpr const char* kPolicy = "Splansh2024/policy";
};

TEST_F(HomeSplashTest, TheFirstHomeScreenIsCoveredUntilThePolicyShownAfterThreeSecondsIsAgreedTo) {
    OpenHome();
    EXPECT_TRUE(Showing("Splansh2024"));
    EXPECT_TRUE(AreaAdMgr::Ins().禁区判断);
    EXPECT_TRUE(AreaAdMgr::Ins().gotSpecialDayInfo);
    Tap(kStart);
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"tankHome"})) << "the splash takes the tap";
    EXPECT_EQ(Stored("TiLi"), 10);
    EXPECT_FALSE(Showing(kPolicy));

    RunFrames(160);  // three seconds since the home screen opened
    ASSERT_TRUE(Showing(kPolicy));
    EXPECT_EQ(TextAt("Splansh2024/policy/Card/Agree/Label"), "同意");
    Tap("Splansh2024/policy/Card/Agree");
    EXPECT_FALSE(Showing("Splansh2024"));

    Tap("AdMore/签到/Card/Close");
    Tap(kStart);
    EXPECT_EQ(OpenScenes().front(), "SampleScene");
}

TEST_F(HomeSplashTest, ALaterHomeScreenOfTheSameRunOpensWithoutTheSplash) {
    OpenHome();
    RunFrames(200);
    Tap("Splansh2024/policy/Card/Agree");
    OpenHome();
    EXPECT_FALSE(Showing("Splansh2024"));
    RunFrames(200);
    EXPECT_FALSE(Showing(kPolicy));
    Tap("AdMore/签到/Card/Close");
    Tap(kStart);
    EXPECT_EQ(OpenScenes().front(), "SampleScene");
}

// The host answers a panel by the name it was given, and the first object of that name takes the answer.
TEST_F(HomeSplashTest, EveryHostFilledPanelIsTheFirstObjectOfItsName) {
    OpenHome();
    RunFrames(200);
    std::vector<HostPanel*> panels;
    FindObjectsOfType(panels, true);
    ASSERT_FALSE(panels.empty());
    for (HostPanel* panel : panels) {
        const GameObject& object = panel->GetGameObject();
        EXPECT_EQ(FindByName(object.Name()), &object) << object.Name();
    }
    EXPECT_EQ(TextAt("Splansh2024/GameName"), "坦克冲关") << "the name the desktop host gives";
}

}  // namespace
}  // namespace tank::game

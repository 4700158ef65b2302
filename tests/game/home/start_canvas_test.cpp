// The start screen and its colour shop on the shipped home scene: the first start, purchases with and without the
// price, the coin balance kept whole when others change it while the screen is open, and coins for a rewarded
// advertisement, paid once and only when the host reports the end of it.
#include <gtest/gtest.h>

#include "game/home/home_coins.h"
#include "game/home/home_fixture.h"
#include "game/player/character.h"
#include "platform/ui/image.h"

namespace tank::game {
namespace {

constexpr const char* kSlots = "StartCanvas/ShopPanel/Card/Slots/Slot";

std::string Slot(int i, const char* part = nullptr) {
    return std::string(kSlots) + std::to_string(i) + "/Button" + (part ? std::string("/") + part : "");
}

class StartCanvasTest : public testing::HomeSceneTest {
protected:
    void OpenShop() {
        Press("StartCanvas/Menu/ShopBtn");
        RunFrames(20);
        ASSERT_TRUE(Showing("StartCanvas/ShopPanel"));
    }
    std::string Balance() const { return TextAt("StartCanvas/CoinBar/Count"); }
    /// A part of a slot is switched on (the shop itself may be closed).
    static bool On(const std::string& path) { return Find(path)->ActiveSelf(); }
};

TEST_F(StartCanvasTest, AFirstStartShowsNoCoinsAndTheDefaultColourInUseWithEveryOtherColourForSale) {
    OpenHome();
    EXPECT_EQ(Balance(), "0");
    EXPECT_EQ(Stored("buyColor0"), 1);
    EXPECT_EQ(TextAt(Slot(0, "State")), "使用中");
    EXPECT_FALSE(On(Slot(0, "Price")));
    EXPECT_FALSE(On(Slot(0, "CoinIcon")));
    for (int i = 1; i < 9; ++i) {
        EXPECT_EQ(TextAt(Slot(i, "State")), "购买") << i;
        EXPECT_TRUE(On(Slot(i, "Price"))) << i;
        EXPECT_TRUE(On(Slot(i, "CoinIcon"))) << i;
    }
    EXPECT_EQ(Find("StartCanvas/ShowTank/Body/Hull")->GetComponent<ui::Image>()->GetColor(), Character::getColor(0));
}

TEST_F(StartCanvasTest, ExactlyThePriceBuysAColourPutsItInUseAndPaintsTheTankOnShow) {
    Store("Coin", 100);
    OpenHome();
    OpenShop();
    Press(Slot(5));
    EXPECT_EQ(Stored("Coin"), 0);
    EXPECT_EQ(Balance(), "0");
    EXPECT_EQ(Stored("buyColor5"), 1);
    EXPECT_EQ(Stored("curColor"), 5);
    EXPECT_EQ(TextAt(Slot(5, "State")), "使用中");
    EXPECT_FALSE(On(Slot(5, "Price")));
    EXPECT_EQ(TextAt(Slot(0, "State")), "已拥有");
    EXPECT_EQ(Find("StartCanvas/ShowTank/Body/Turret")->GetComponent<ui::Image>()->GetColor(), Character::getColor(5));
}

TEST_F(StartCanvasTest, TheOpenShopCoversTheRewardButtonsDrawnOverTheScreenUntilItCloses) {
    OpenHome();
    ASSERT_TRUE(Showing("AdMore/主页"));
    OpenShop();
    EXPECT_FALSE(Showing("AdMore/主页"));
    Press("StartCanvas/ShopPanel/Card/Close");
    RunFrames(20);
    EXPECT_FALSE(Showing("StartCanvas/ShopPanel"));
    EXPECT_TRUE(Showing("AdMore/主页"));
}

TEST_F(StartCanvasTest, TheOpenShopTakesATapOnTheHealthNoticeBehindIt) {
    OpenHome();
    Press("AdMore/签到/Card/Close");
    RunFrames(20);
    Tap("StartCanvas/HealthNotice");
    ASSERT_TRUE(Showing("StartCanvas/FCMPanel")) << "the notice opens from the bare screen";
    Find("StartCanvas/FCMPanel")->SetActive(false);
    OpenShop();
    Tap("StartCanvas/HealthNotice");
    EXPECT_FALSE(Showing("StartCanvas/FCMPanel"));
    EXPECT_TRUE(Showing("StartCanvas/ShopPanel"));
}

TEST_F(StartCanvasTest, OneCoinShortBuysNothingAndShowsTheShortageForASecond) {
    Store("Coin", 99);
    OpenHome();
    OpenShop();
    Press(Slot(2));
    EXPECT_EQ(Stored("Coin"), 99);
    EXPECT_EQ(Stored("buyColor2"), 0);
    EXPECT_EQ(Stored("curColor"), 0);
    EXPECT_EQ(TextAt(Slot(2, "State")), "购买");
    EXPECT_TRUE(Showing("StartCanvas/getCoinTip"));
    EXPECT_EQ(TextAt("StartCanvas/getCoinTip/Text"), "金币不足!");
    EXPECT_TRUE(Showing("StartCanvas/CoinPanel"));
    RunFrames(62);
    EXPECT_FALSE(Showing("StartCanvas/getCoinTip"));
    RunFrames(70);
    EXPECT_FALSE(Showing("StartCanvas/CoinPanel"));  // closes itself
    Press(Slot(2));
    RunFrames(20);
    EXPECT_TRUE(Showing("StartCanvas/CoinPanel"));  // and opens again on the next shortage
}

TEST_F(StartCanvasTest, OwnedColoursSwitchWithoutPayingAndTheOneInUseStaysInUse) {
    Store("Coin", 7);
    Store("buyColor3", 1);
    Store("curColor", 3);
    OpenHome();
    EXPECT_EQ(TextAt(Slot(3, "State")), "使用中");
    EXPECT_EQ(TextAt(Slot(0, "State")), "已拥有");
    OpenShop();
    Press(Slot(3));
    EXPECT_EQ(TextAt(Slot(3, "State")), "使用中");
    Press(Slot(0));
    EXPECT_EQ(TextAt(Slot(0, "State")), "使用中");
    EXPECT_EQ(TextAt(Slot(3, "State")), "已拥有");
    EXPECT_EQ(Stored("curColor"), 0);
    EXPECT_EQ(Stored("Coin"), 7);
}

TEST_F(StartCanvasTest, CoinsGrantedBehindTheScreensBackAreNeitherLostNorShownStale) {
    Store("Coin", 60);
    OpenHome();
    // The wheel, the sign-in or another screen pays while this one is open.
    HomeCoins::Change(45);
    EXPECT_EQ(Balance(), "105");
    OpenShop();
    Press(Slot(1));
    EXPECT_EQ(Stored("Coin"), 5);
    EXPECT_EQ(Balance(), "5");
    screen->CoinBuyInit();
    EXPECT_EQ(Stored("Coin"), 10);
    EXPECT_EQ(TextAt("StartCanvas/getCoinTip/Text"), "已获得5金币");
}

TEST_F(StartCanvasTest, TheAdvertPaysFiftyOnceWhenWatchedToTheEndAndNothingWhenClosedEarly) {
    OpenHome();
    host->Calls.clear();  // the splash's name label has asked the host for the game's name
    Press("StartCanvas/Menu/BtnBuy");
    EXPECT_EQ(host->Methods(), (std::vector<std::string>{"ShowAD_JL"}));
    RunFrames(200);  // closed early: the host never reports a reward
    EXPECT_EQ(Stored("Coin"), 0);
    HostBridge::PostMessage("ADSS", "RVCallBack");
    RunFrames(1);
    EXPECT_EQ(Stored("Coin"), 50);
    EXPECT_EQ(Balance(), "50");
    HostBridge::PostMessage("ADSS", "RVCallBack");  // a repeated report of the same advertisement
    RunFrames(1);
    EXPECT_EQ(Stored("Coin"), 50);
    Press("StartCanvas/Menu/BtnBuy");
    HostBridge::PostMessage("ADSS", "RVCallBack");
    RunFrames(1);
    EXPECT_EQ(Stored("Coin"), 100);
}

TEST_F(StartCanvasTest, StartSpendsOneStaminaAndLeavesForTheGameSceneOrOpensTheStaminaPanelWithNone) {
    OpenHome();
    Store("TiLi", 0);
    Press("StartCanvas/Menu/StartBtn");
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"tankHome"}));
    EXPECT_TRUE(Showing("AdMore/体力"));
    Store("TiLi", 3);
    Press("StartCanvas/Menu/StartBtn");
    EXPECT_EQ(Stored("TiLi"), 2);
    EXPECT_EQ(OpenScenes().front(), "SampleScene");
    EXPECT_FALSE(Showing("AdMore/主页"));
}

}  // namespace
}  // namespace tank::game

// The win and defeat screens: the claimed reward and the move on, and a revive without enough coins.
#include <gtest/gtest.h>

#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/ui/defeat_ui.h"
#include "game/ui/win_ui.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "support/engine_fixture.h"
#include "support/game_storage.h"

namespace tank::game {
namespace {

// Drives the win and defeat views directly, calling Claim and Revive on components made in code
// instead of clicking widgets of the shipped scene. A small flow scene supplies the managers, and
// the views are added to it. Each test then runs frames to just before and just after a delay, or
// only past it, and looks at the coins, the level index or the visible objects.
class ResultViewsTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NE(engine().Scenes().LoadScene("FlowGame"), nullptr);
    }
    void TearDown() override { EngineTest::TearDown(); }
    // Creates the object and then moves it under the parent; the reference stays usable after the
    // move.
    static GameObject& Child(GameObject& parent, const char* name) {
        GameObject& child = GameObject::Create(name);
        child.GetTransform().SetParent(&parent.GetTransform());
        return child;
    }
    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it outlasts
    // the engine's use in each test.
    testing::GameStorage storage;
};

TEST_F(ResultViewsTest, ClaimingCreditsTheRewardAfterASecondAndMovesOnAfterThree) {
    GameManager& levels = *GameManager::Instance();
    levels.LoadLevel(0);
    RunFrames(40);
    WinUi& win = GameObject::Create("Win").AddComponent<WinUi>();
    win.ShowView(true);
    win.Claim();
    // At 60 frames a second, 55 frames fall short of one second and the next ten pass it. The last
    // 125 bring the total to 190, past the 180 of three seconds.
    RunFrames(55);
    EXPECT_EQ(PlayerData::Instance().GetCrystalsCount(), 0);
    RunFrames(10);
    EXPECT_EQ(PlayerData::Instance().GetCrystalsCount(), 10);  // the first fixture level's reward
    EXPECT_EQ(levels.curLevel, 0);
    RunFrames(125);
    EXPECT_EQ(levels.curLevel, 1);
}

TEST_F(ResultViewsTest, ReviveWithoutEnoughCoinsShowsTheTipForASecondAndTheCoinPanel) {
    GameObject& view = GameObject::Create("Defeat");
    // Kept inactive while it is put together, so that the view first becomes active with its tip,
    // panel and text in place.
    view.SetActive(false);
    GameObject& tip = Child(view, "getCoinTip");
    tip.SetActive(false);
    GameObject& panel = Child(view, "CoinPanel");
    panel.SetActive(false);
    DefeatUi& defeat = view.AddComponent<DefeatUi>();
    defeat.getCointTxt = Child(tip, "Text").AddComponent<ui::Text>();
    view.SetActive(true);

    // One coin below the price of ten, the nearest balance that must be refused; it must also come
    // out unchanged.
    Preferences::Store().SetInt("Coin", 9);
    defeat.Revive();
    EXPECT_TRUE(tip.ActiveSelf());
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(defeat.getCointTxt->GetText(), "金币不足!");
    EXPECT_EQ(Preferences::Store().GetInt("Coin"), 9);
    // Revive was called directly, with no click frames before it, so 61 frames are just over the
    // tip's second.
    RunFrames(61);
    EXPECT_FALSE(tip.ActiveSelf());
}

}  // namespace
}  // namespace tank::game

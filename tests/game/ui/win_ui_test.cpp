// The win view of the shipped game scene: the tally by first kill and the reward, the claim answered while the
// view opens, the reward paid once in real time, and nothing paid or loaded once the game scene is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/player_data.h"
#include "game/level/drop_item.h"
#include "game/ui/win_ui.h"
#include "game_ui_fixture.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"

namespace tank::game {
namespace {

class WinUiTest : public testing::GameUiTest {
protected:
    /// Wins level 1 and takes the coins still lying about away, so that only the reward changes the balance.
    void Win() {
        StartPlay();
        WinLevel();
        std::vector<DropItem*> drops;
        FindObjectsOfType(drops);
        for (DropItem* drop : drops) Destroy(drop->GetGameObject());
        RunFrames(1);
        ASSERT_TRUE(views->WinUi()->IsShown());
        balance = PlayerData::Instance().GetCrystalsCount();
    }
    static std::string TextAt(std::string_view path) {
        const GameObject* object = Find(path);
        const ui::Text* text = object ? object->GetComponent<ui::Text>() : nullptr;
        return text ? text->GetText() : "<no text>";
    }
    int Credited() const { return PlayerData::Instance().GetCrystalsCount() - balance; }
    bool ClaimInteractable() const {
        return Find("Canvas/WinView/Claim")->GetComponent<ui::Button>()->IsInteractable();
    }

    int balance = 0;
};

TEST_F(WinUiTest, TheTallyListsEachKindByFirstKillWithItsCountAndTheLevelsReward) {
    Win();
    // Level 1: a plain tank in each of its two rooms.
    const std::vector<std::pair<std::string, std::string>> kinds{{"EnemyPlain", "2"}};
    for (size_t i = 0; i < 5; ++i) {
        const std::string slot = "Canvas/WinView/Kind" + std::to_string(i + 1);
        ASSERT_NE(Find(slot), nullptr) << slot;
        EXPECT_EQ(Showing(slot), i < kinds.size()) << slot;
        if (i >= kinds.size()) continue;
        const ui::Image* icon = Find(slot + "/Icon")->GetComponent<ui::Image>();
        EXPECT_EQ(icon->GetSprite(), ui::SpriteAtlas::Find(kinds[i].first).value()) << slot;
        EXPECT_EQ(TextAt(slot + "/Count"), kinds[i].second) << slot;
    }
    EXPECT_EQ(TextAt("Canvas/WinView/Reward"), "20");
    EXPECT_TRUE(ClaimInteractable());
}

TEST_F(WinUiTest, AClickOnClaimAsTheViewOpensIsTakenAndPaysOnceAfterASecondThenMovesOnAfterThree) {
    Win();
    Click("Canvas/WinView/Claim");  // the view is still scaling in
    EXPECT_FALSE(ClaimInteractable()) << "the click was taken";
    Click("Canvas/WinView/Claim");
    WinUi* win = dynamic_cast<WinUi*>(views->WinUi());
    ASSERT_NE(win, nullptr);
    win->Claim();  // by name during the wait, as a binding would
    RunFrames(50);
    EXPECT_EQ(Credited(), 0) << "before the second";
    RunFrames(10);
    EXPECT_EQ(Credited(), 20);
    EXPECT_EQ(levels->curLevel, 0);
    RunFrames(125);
    EXPECT_EQ(Credited(), 20) << "paid once";
    EXPECT_EQ(levels->curLevel, 1) << "moved on once";
    EXPECT_FALSE(win->IsShown());
}

TEST_F(WinUiTest, TheRewardIsPaidOnTimeWhileScaledTimeIsFrozen) {
    Win();
    Click("Canvas/WinView/Claim");
    engine->GetClock().SetTimeScale(0.0f);
    RunFrames(62);
    EXPECT_EQ(Credited(), 20);
}

TEST_F(WinUiTest, LeavingTheGameSceneDuringTheWaitNeitherPaysNorLoadsALevel) {
    Win();
    Click("Canvas/WinView/Claim");
    RunFrames(20);
    // A fresh visit of the game scene, as after a trip to the home screen: its own managers, at level select.
    ASSERT_NE(engine->Scenes().LoadScene("SampleScene"), nullptr);
    RunFrames(200);
    EXPECT_EQ(Credited(), 0);
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"SampleScene", "levelSel"}));
}

TEST_F(WinUiTest, ClosingTheSettingsAfterTheWinDoesNotResumePlay) {
    Win();
    Click("Canvas/SettingsButton");
    Click("Canvas/SettingsView/Panel/Close");
    EXPECT_FALSE(views->SettingsUi()->IsShown());
    EXPECT_FALSE(gameplay->GameInProgress());
    EXPECT_TRUE(views->WinUi()->IsShown());
}

}  // namespace
}  // namespace tank::game

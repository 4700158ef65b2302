// The cheats panel: every third tap hides or reveals its contents, a panel left inactive in its scene never shows,
// and the shipped game scene offers it only to a run started with --cheats.
#include "game/ui/cheats_ui.h"

#include <gtest/gtest.h>

#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_scene_fixture.h"
#include "game/flow/ui_manager.h"
#include "game/ui/load_levels_ui.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_system.h"
#include "support/game_storage.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

class CheatsUiTest : public testing::SceneFixture {
protected:
    CheatsUi& Make(bool active, float alpha) {
        GameObject& panel = LoadOne(R"({"name": "Cheats", "active": )" + std::string(active ? "true" : "false") +
                                    R"(, "components": [{"type": "RectTransform"},
                {"type": "CheatsUi", "fields": {"_mainCanvas": "Cheats/Contents"}}, {"type": "View"}],
            "children": [{"name": "Contents", "components": [{"type": "RectTransform"},
                {"type": "CanvasGroup", "fields": {"_alpha": )" +
                                    std::to_string(alpha) + "}}]}]}");
        return *panel.GetComponent<CheatsUi>();
    }
    static ui::CanvasGroup& Contents(CheatsUi& cheats) {
        return *cheats.GetTransform().Find("Contents")->GetGameObject().GetComponent<ui::CanvasGroup>();
    }
    testing::GameStorage storage;
};

TEST_F(CheatsUiTest, EveryThirdTapFlipsTheContentsAndAlmostOpaqueCountsAsHidden) {
    const struct {
        float Alpha;
        int Taps;
        float Expected;
    } cases[] = {
        {1.0f, 2, 1.0f},  // two taps do nothing
        {1.0f, 3, 0.0f},  // the third hides
        {0.0f, 3, 1.0f},  // or reveals
        {0.99f, 3, 1.0f},  // exactly 0.99 is hidden, so it is revealed
        {1.0f, 6, 1.0f},  // the count starts again after each toggle
        {1.0f, 5, 0.0f},
    };
    for (const auto& c : cases) {
        CheatsUi& cheats = Make(true, c.Alpha);
        for (int i = 0; i < c.Taps; ++i) cheats.OnTap();
        EXPECT_FLOAT_EQ(Contents(cheats).Alpha(), c.Expected) << c.Alpha << " after " << c.Taps;
        EXPECT_EQ(Contents(cheats).Interactable(), c.Expected > 0.5f) << "hidden buttons cannot be pressed";
    }
}

TEST_F(CheatsUiTest, APanelInactiveInItsSceneNeverShowsAndAddingGivesOneCoin) {
    CheatsUi& hidden = Make(false, 1.0f);
    hidden.ShowView(true);
    EXPECT_FALSE(hidden.GetGameObject().ActiveSelf());
    EXPECT_FALSE(hidden.IsShown());
    CheatsUi& offered = Make(true, 1.0f);
    offered.ShowView(true);
    EXPECT_TRUE(offered.IsShown());
    offered.AddCrystals();
    EXPECT_EQ(PlayerData::Instance().GetCrystalsCount(), 1);
}

TEST_F(CheatsUiTest, TheLevelLoaderOpensScenesOfTheBuildByTheirIndexInPlaceOfTheOpenOnes) {
    // The fixture build list: Main, Extra, Broken, FlowGame, levelSel; the game's tests load only the last two.
    const struct {
        void (LoadLevelsUI::*Load)();
        const char* Scene;
    } cases[] = {{&LoadLevelsUI::LoadLevel4, "FlowGame"}, {&LoadLevelsUI::LoadLevel5, "levelSel"}};
    for (const auto& c : cases) {
        LoadLevelsUI& loader = GameObject::Create("Loader").AddComponent<LoadLevelsUI>();
        (loader.*c.Load)();
        RunFrames(1);
        ASSERT_EQ(engine().Scenes().OpenScenes().size(), 1u) << c.Scene;
        EXPECT_EQ(engine().Scenes().OpenScenes().front()->Name(), c.Scene);
    }
}

class ShippedCheatsTest : public testing::GameSceneTest {
protected:
    void TearDown() override {
        CheatsUi::AllowInThisRun(false);
        GameSceneTest::TearDown();
    }
    bool PanelShownInLevel(bool allowed) {
        CheatsUi::AllowInThisRun(allowed);
        EXPECT_NE(engine->Scenes().LoadScene("SampleScene"), nullptr);
        RunFrames(2);
        GameManager::Instance()->LoadLevel(0);
        RunFrames(45);
        const GameObject* panel = ui::UiSystem::FindByPath("Canvas/Cheats");
        return panel && panel->ActiveInHierarchy() && UIManager::Instance()->CheatsUi()->IsShown();
    }
};

TEST_F(ShippedCheatsTest, ThePanelIsOfferedOnlyToARunStartedWithCheats) {
    EXPECT_FALSE(PanelShownInLevel(false));
    EXPECT_TRUE(PanelShownInLevel(true)) << "a new visit of the game scene, with --cheats";
}

}  // namespace
}  // namespace tank::game

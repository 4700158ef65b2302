// The level-select screen: one button per level, locked above the highest level reached, numbered from 1.
#include <gtest/gtest.h>

#include "game/flow/game_manager.h"
#include "game/frontend/level_sel_canvas.h"
#include "game/host/adss.h"
#include "platform/host/host_bridge.h"
#include "platform/host/recording_host.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/storage/persistent_data.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "support/game_storage.h"

namespace tank::game {
namespace {

// Builds a small level-select screen in code and checks the buttons that levelSelCanvas makes from
// its template. The level count comes from the FlowGame scene loaded in SetUp, and the highest
// level reached comes from the "Level" preference. A test therefore stores that preference first,
// then calls BuildScreen, then reads the grid's children. The recording host shows which host
// calls a click caused.
class LevelSelectTest : public testing::EngineTest {
protected:
    static constexpr int kLevelCount = 3;  // of the FlowGame scene's level manager

    void SetUp() override {
        EngineTest::SetUp();
        auto recording = std::make_unique<RecordingHost>();
        // The plain pointer is taken before ownership moves to HostBridge; the tests read the
        // recorded calls through it.
        host = recording.get();
        HostBridge::SetHost(std::move(recording));
        ASSERT_NE(engine().Scenes().LoadScene("FlowGame"), nullptr);
    }
    /// The screen with its template button (image, button; a number text and a lock mark below it).
    Transform& BuildScreen() {
        GameObject& screen = GameObject::Create("Screen");
        // The screen stays inactive while it is put together, so that the canvas has its grid and
        // locked sprite before it wakes. Activating it earlier would wake it with these fields
        // unset.
        screen.SetActive(false);
        GameObject& grid = GameObject::Create("Grid");
        grid.GetTransform().SetParent(&screen.GetTransform());
        GameObject& button = GameObject::Create("Level");
        button.GetTransform().SetParent(&grid.GetTransform());
        button.AddComponent<ui::Image>().SetSprite(ui::Sprite::RoundedRect);
        button.AddComponent<ui::Button>();
        GameObject& number = GameObject::Create("Number");
        // Child order matters: the number is child 0 and the lock child 1, and NumberOf and Locked
        // reach them by index.
        number.GetTransform().SetParent(&button.GetTransform());
        number.AddComponent<ui::Text>();
        GameObject& lock = GameObject::Create("Lock");
        lock.GetTransform().SetParent(&button.GetTransform());
        lock.SetActive(false);
        levelSelCanvas& canvas = screen.AddComponent<levelSelCanvas>();
        canvas.m_levelPar = grid.GetTransform();
        canvas.b = ui::Sprite::Circle;
        screen.SetActive(true);
        RunFrames(1);
        return grid.GetTransform();
    }
    static std::string NumberOf(Transform& button) {
        return button.GetChild(0).GetGameObject().GetComponent<ui::Text>()->GetText();
    }
    static bool Locked(Transform& button) { return button.GetChild(1).GetGameObject().ActiveSelf(); }
    /// Opacity of the button's face and of its number as drawn (their tints).
    static float FaceOpacity(Transform& button) { return button.GetGameObject().GetComponent<ui::Image>()->Tint().A; }
    static float NumberOpacity(Transform& button) {
        return button.GetChild(0).GetGameObject().GetComponent<ui::Text>()->Tint().A;
    }

    testing::GameStorage storage;
    RecordingHost* host = nullptr;
};

TEST_F(LevelSelectTest, WithNothingStoredOnlyTheFirstLevelIsOpen) {
    Transform& grid = BuildScreen();
    // Three children for three levels: the template is not left over as a fourth button.
    ASSERT_EQ(grid.ChildCount(), kLevelCount);
    const char* numbers[] = {"1", "2", "3"};
    for (int i = 0; i < kLevelCount; ++i) {
        Transform& button = grid.GetChild(i);
        EXPECT_EQ(NumberOf(button), numbers[i]);
        EXPECT_EQ(Locked(button), i > 0) << i;
        EXPECT_EQ(button.GetGameObject().GetComponent<ui::Image>()->GetSprite(),
                  i > 0 ? ui::Sprite::Circle : ui::Sprite::RoundedRect);
    }
}

TEST_F(LevelSelectTest, LockedButtonsAreDimmedAndSwitchedOffWhileOpenOnesStayFull) {
    // The stored value is a level index from 0, not the number on the button: 1 opens indexes 0
    // and 1, shown as "1" and "2", and leaves index 2 locked.
    Preferences::Store().SetInt("Level", 1);
    Transform& grid = BuildScreen();
    RunFrames(1);
    ASSERT_EQ(grid.ChildCount(), kLevelCount);
    for (int i = 0; i < kLevelCount; ++i) {
        SCOPED_TRACE(i);
        Transform& button = grid.GetChild(i);
        const bool locked = i > 1;
        const float expected = locked ? levelSelCanvas::kLockedOpacity : 1.0f;
        EXPECT_FLOAT_EQ(FaceOpacity(button), expected);
        EXPECT_FLOAT_EQ(NumberOpacity(button), expected);
        EXPECT_EQ(button.GetGameObject().GetComponent<ui::Button>()->IsInteractable(), !locked);
    }
}

TEST_F(LevelSelectTest, AHighestLevelAtOrAboveTheLastOpensEveryButton) {
    // The last index is 2, so 5 lies beyond the list; it must open all three buttons and add none.
    Preferences::Store().SetInt("Level", 5);
    Transform& grid = BuildScreen();
    ASSERT_EQ(grid.ChildCount(), kLevelCount);
    for (int i = 0; i < kLevelCount; ++i) EXPECT_FALSE(Locked(grid.GetChild(i))) << i;
}

TEST_F(LevelSelectTest, TheButtonNumberedOneShowsAnAdvertAndLoadsLevelIndexZero) {
    Preferences::Store().SetInt("Level", 1);
    Transform& grid = BuildScreen();
    ASSERT_EQ(grid.ChildCount(), kLevelCount);
    GameManager* manager = GameManager::Instance();
    // Starts away from 0, so that the 0 expected below can only come from the click.
    manager->curLevel = 2;
    grid.GetChild(0).GetGameObject().GetComponent<ui::Button>()->Click();
    EXPECT_EQ(manager->curLevel, 0);
    // Compares the whole list of calls, so a second advert or any other host call would fail here
    // too.
    EXPECT_EQ(host->Methods(), (std::vector<std::string>{"ShowAD_YS"}));
    grid.GetChild(2).GetGameObject().GetComponent<ui::Button>()->Click();  // locked: no action
    EXPECT_EQ(manager->curLevel, 0);
}

}  // namespace
}  // namespace tank::game

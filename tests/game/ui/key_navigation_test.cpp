// Menus and popups of the shipped game worked without a pointer: arrows or the d-pad focus a button of the view
// on top, Enter or A clicks it, a moved mouse lets the focus go, and the HUD in play takes no focus; while the
// settings panel shows, the arrows are the panel's and the tank waits.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/player/character.h"
#include "game/ui/ui_view_wrapper.h"
#include "game_ui_fixture.h"
#include "platform/ui/button.h"

namespace tank::game {
namespace {

/// The focused button lies under the object at `path`.
bool FocusIsUnder(std::string_view path) {
    const ui::Button* focused = ui::UiSystem::Current()->FocusedButton();
    const GameObject* root = ui::UiSystem::FindByPath(path);
    if (!focused || !root) return false;
    for (const Transform* at = &focused->GetTransform(); at; at = at->Parent())
        if (at == &root->GetTransform()) return true;
    return false;
}

class LevelSelectKeysTest : public testing::GameSceneTest {};

TEST_F(LevelSelectKeysTest, TheDpadFocusesTheFirstLevelAndAStartsIt) {
    ASSERT_NE(engine->Scenes().LoadScene("SampleScene"), nullptr);
    RunFrames(30);
    ASSERT_EQ(GameplayManager::Instance()->GetCharacter(), nullptr);
    const int64_t frame = NextFrame();
    Script.At(frame, testing::PadEvent(GamepadButton::DpadRight, true));
    Script.At(frame + 1, testing::PadEvent(GamepadButton::DpadRight, false));
    RunFrames(3);
    ASSERT_TRUE(FocusIsUnder("LevelSelect/Panel/Grid"));
    Script.At(NextFrame(), testing::PadEvent(GamepadButton::A, true));
    RunFrames(60);
    EXPECT_NE(GameplayManager::Instance()->GetCharacter(), nullptr) << "level 1 is on";
}

class KeyNavigationTest : public testing::GameUiTest {};

TEST_F(KeyNavigationTest, TheHudTakesNoFocusInPlayButTheSettingsPanelDoesAndTheMouseLetsItGo) {
    StartPlay();
    PressKey(Key::Up);
    EXPECT_EQ(ui->FocusedButton(), nullptr) << "arrows drive the tank in play";
    PressPad(GamepadButton::Start);
    RunFrames(20);
    ASSERT_TRUE(views->SettingsUi()->IsShown());
    const glm::vec3 parked = gameplay->GetCharacter()->GetCenterPoint();
    PressKey(Key::Down);
    ASSERT_TRUE(FocusIsUnder("Canvas/SettingsView"));
    const ui::Button* first = ui->FocusedButton();
    PressKey(Key::Down);
    EXPECT_NE(ui->FocusedButton(), first) << "down moves on";
    // Held, up the room where the tank has space: it would drive all the while.
    Script.At(NextFrame(), testing::KeyEvent(Key::Up, true));
    RunFrames(20);
    EXPECT_LT(glm::distance(gameplay->GetCharacter()->GetCenterPoint(), parked), 0.05f)
        << "the arrows work the panel, not the tank";
    Script.At(NextFrame(), testing::VectorEvent(InputEvent::Type::PointerMove, {10.0f, 10.0f}));
    RunFrames(1);
    EXPECT_EQ(ui->FocusedButton(), nullptr);
}

TEST_F(KeyNavigationTest, EnterClicksTheFocusedButtonOfTheWinScreen) {
    StartPlay();
    WinLevel();
    RunFrames(120);
    ASSERT_TRUE(views->WinUi()->IsShown());
    PressKey(Key::Down);
    ASSERT_TRUE(FocusIsUnder("Canvas/WinView"));
    int clicks = 0;
    ui->FocusedButton()->AddListener([&clicks] { ++clicks; });
    PressKey(Key::Enter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KeyNavigationTest, TheDefeatScreenTakesTheFocus) {
    StartPlay();
    LoseTank();
    RunFrames(60);
    ASSERT_TRUE(views->DefeatUi()->IsShown());
    PressPad(GamepadButton::DpadDown);
    EXPECT_TRUE(FocusIsUnder("Canvas/DefeatView"));
}

}  // namespace
}  // namespace tank::game

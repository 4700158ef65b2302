// The way back from level select: its button, Esc and the gamepad's B each leave the game scene for the home screen.
#include <gtest/gtest.h>

#include "game/flow/game_scene_fixture.h"
#include "platform/input/scripted_source.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"

namespace tank::game {
namespace {

// Leaves level select in three ways and checks by the list of open scenes that only tankHome
// remains. SetUp loads SampleScene and makes sure the Back button exists. Feed plays a key or pad
// press through the input script, while the button is clicked directly.
class LevelSelectBackTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_NE(engine->Scenes().LoadScene("SampleScene"), nullptr);
        RunFrames(3);
        ASSERT_NE(ui::UiSystem::FindByPath("LevelSelect/Panel/Back"), nullptr);
    }
    void Feed(InputEvent down, InputEvent up) {
        // No frame runs between the two NextFrame calls, so the release falls one frame after the
        // press; four frames cover both and leave time for the scene change.
        Script.At(NextFrame(), down);
        Script.At(NextFrame() + 1, up);
        RunFrames(4);
    }
};

TEST_F(LevelSelectBackTest, TheButtonEscAndTheGamepadsBGoBackToTheHomeScreen) {
    const std::vector<std::string> home{"tankHome"};
    ui::UiSystem::FindByPath("LevelSelect/Panel/Back")->GetComponent<ui::Button>()->Click();
    RunFrames(2);
    EXPECT_EQ(OpenScenes(), home) << "the button";

    // Going back has closed the scene under test, so the fixture is rebuilt before each further
    // way is tried.
    TearDown();
    SetUp();
    Feed(testing::KeyEvent(Key::Escape, true), testing::KeyEvent(Key::Escape, false));
    EXPECT_EQ(OpenScenes(), home) << "Esc";

    TearDown();
    SetUp();
    Feed(testing::PadEvent(GamepadButton::B, true), testing::PadEvent(GamepadButton::B, false));
    EXPECT_EQ(OpenScenes(), home) << "B";
}

TEST_F(LevelSelectBackTest, EscRightAfterALevelWasTappedLeavesNoLevelOverTheHomeScreen) {
    ui::UiSystem::FindByPath("LevelSelect/Panel/Grid/Level")->GetComponent<ui::Button>()->Click();
    Feed(testing::KeyEvent(Key::Escape, true), testing::KeyEvent(Key::Escape, false));
    // A second and a half, so that a level still on its way after the tap would have time to show
    // up.
    RunFrames(90);
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"tankHome"}));
}

}  // namespace
}  // namespace tank::game

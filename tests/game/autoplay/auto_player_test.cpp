// The built-in player in the shipped game scene: a tap it makes while driving reaches the screen whole, even
// when the stick is let go in the same moment.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "game/autoplay/auto_player.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_scene_fixture.h"
#include "game/flow/gameplay_manager.h"

namespace tank::game::autoplay {
namespace {

using nlohmann::json;

// Plays the built-in player against a real first level but with a made-up screen description, so a
// test can switch screens at will. The level supplies the tank it drives towards, and the JSON
// supplies the buttons it can tap. Each Poll adds its input events to a list that the test
// inspects.
class AutoPlayerTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        StartFirstLevel();
        ASSERT_NE(GameplayManager::Instance()->GetCharacter(), nullptr);
    }
};

json DefeatScreen() {
    const auto element = [](const char* path, const char* kind, json extra) {
        json shown = {{"path", path}, {"kind", kind}, {"shown", true}, {"rect", {500, 400, 200, 60}}};
        shown.update(extra);
        return shown;
    };
    return {{"elements",
             {element("Canvas/DefeatView/Revive", "Button", {{"interactable", true}}),
              element("Canvas/DefeatView/Revive/Label", "Text", {{"text", "复活"}}),
              element("Canvas/DefeatView/Restart", "Button", {{"interactable", true}}),
              element("Canvas/DefeatView/Restart/Label", "Text", {{"text", "重新开始"}})}}};
}

TEST_F(AutoPlayerTest, ATapMadeWhileTheStickIsHeldPressesAndReleasesTheButton) {
    json screen = {{"elements", json::array()}};
    // The lambda captures the screen by reference, so assigning to it later changes what the next
    // Poll sees.
    AutoPlayer bot([&screen] { return screen; }, std::nullopt);
    std::vector<InputEvent> events;
    bot.Poll(0, events);
    const auto driving = std::find_if(events.begin(), events.end(), [](const InputEvent& event) {
        return event.Kind == InputEvent::Type::Stick && event.Position != glm::vec2(0.0f);
    });
    ASSERT_NE(driving, events.end()) << "it pushes the stick towards the room's tank";

    // The switch comes while the stick is still pushed, which is the situation under test.
    screen = DefeatScreen();
    // Poll appends, so the events from driving are dropped before the taps are counted.
    events.clear();
    for (int64_t frame = 10; frame < 20; ++frame) bot.Poll(frame, events);
    std::vector<bool> presses;
    for (const InputEvent& event : events)
        if (event.Kind == InputEvent::Type::PointerButton) presses.push_back(event.Down);
    EXPECT_EQ(presses, (std::vector<bool>{true, false})) << "down, then up";
    // The defeat screen stays up for all ten polls, yet it counts as one death.
    EXPECT_EQ(bot.Record().Deaths, 1);
}

}  // namespace
}  // namespace tank::game::autoplay

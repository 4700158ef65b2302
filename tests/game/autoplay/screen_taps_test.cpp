// What the built-in player taps on each screen it meets, read as a person reads it: labels, prices, locks.
#include <gtest/gtest.h>

#include "game/autoplay/screen_taps.h"

namespace tank::game::autoplay {
namespace {

using nlohmann::json;

// Builds screen descriptions as flat lists of elements and checks which tap ChooseTap picks from
// them. Small helpers make the buttons and texts, and larger ones assemble whole screens. A label,
// price or lock belongs to a button through its path and its place in the list, so the order of
// elements matters.
json Element(const std::string& path, const std::string& kind, std::vector<float> rect, json extra = json::object()) {
    json element = {{"path", path}, {"kind", kind}, {"shown", true}, {"rect", rect}};
    element.update(extra);
    return element;
}

// Buttons share one size and height, so the centre is always (x + 20, 110), which is where a tap
// is expected.
json Button(const std::string& path, float x) {
    return Element(path, "Button", {x, 100, 40, 20}, {{"interactable", true}});
}
json Text(const std::string& path, const std::string& text) {
    return Element(path, "Text", {0, 0, 10, 10}, {{"text", text}});
}

// The three levels have the same path, so a number or lock can only be told apart by coming after
// its own button. The third level is locked in either case.
json LevelSelect(bool secondLocked) {
    json elements = {Text("LevelSelect/Panel/Title", "选择关卡"),
                     Button("Grid/Level", 0),
                     Text("Grid/Level/Number", "1"),
                     Button("Grid/Level", 100),
                     Text("Grid/Level/Number", "2"),
                     Button("Grid/Level", 200),
                     Text("Grid/Level/Number", "3"),
                     Element("Grid/Level/Lock", "Image", {0, 0, 5, 5}, {{"sprite", "Lock"}})};
    // Index 5 is the third button, so the lock goes in just before it and after the number "2",
    // and is therefore the second level's.
    if (secondLocked)
        elements.insert(elements.begin() + 5, Element("Grid/Level/Lock", "Image", {0, 0, 5, 5}, {{"sprite", "Lock"}}));
    return {{"screen", {1280, 720}}, {"elements", elements}};
}

// Includes the shoot button, which is still shown behind the defeat view and must not be chosen.
json Defeat(const std::string& coins, const std::string& price) {
    return {{"elements",
             {Text("Canvas/Coins/Count", coins), Button("Canvas/ShootButton", 900),
              Text("Canvas/ShootButton/Label", "开火"), Button("Canvas/DefeatView/Revive", 300),
              Text("Canvas/DefeatView/Revive/Label", "复活"), Text("Canvas/DefeatView/Revive/Price", price),
              Button("Canvas/DefeatView/Restart", 500), Text("Canvas/DefeatView/Restart/Label", "重新开始")}}};
}

TEST(ScreenTapsTest, EachScreenGetsTheTapAPlayerWouldMake) {
    struct Case {
        const char* Name;
        json Screen;
        std::optional<int> Wanted;
        std::optional<TapKind> Kind;
        float X;  // left edge of the button tapped
        int Level;
    };
    const json win = {{"elements",
                       {Button("Canvas/SettingsButton", 1200), Button("Canvas/WinView/Claim", 400),
                        Text("Canvas/WinView/Claim/Label", "领取")}}};
    const json home = {{"elements", {Button("Home/Start", 640), Text("Home/Start/Label", "开始游戏")}}};
    const json playing = {{"elements", {Button("Canvas/ShootButton", 900), Text("Canvas/ShootButton/Label", "开火")}}};
    // With level 3 locked the highest open one is 2, at x = 100. When 2 is locked as well, a wish
    // for 3 ends at level 1. Ten coins just pay a price of ten, and nine lead to a restart. Level
    // stays 0 for taps that are not on a level.
    const Case cases[] = {
        {"highest open level", LevelSelect(false), std::nullopt, TapKind::Level, 100, 2},
        {"the wanted level", LevelSelect(false), 1, TapKind::Level, 0, 1},
        {"a locked wanted level falls back", LevelSelect(true), 3, TapKind::Level, 0, 1},
        {"claim on the win screen", win, std::nullopt, TapKind::Claim, 400, 0},
        {"revive with the price", Defeat("10", "10"), std::nullopt, TapKind::Revive, 300, 0},
        {"restart one coin short", Defeat("9", "10"), std::nullopt, TapKind::Restart, 500, 0},
        {"start on a home screen", home, std::nullopt, TapKind::Start, 640, 0},
        {"nothing during play", playing, std::nullopt, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<Tap> tap = ChooseTap(c.Screen, c.Wanted);
        // Fatal on a mismatch, since the wanted kind is read below whenever there is a tap.
        ASSERT_EQ(tap.has_value(), c.Kind.has_value()) << c.Name;
        if (!tap) continue;
        EXPECT_EQ(tap->Kind, *c.Kind) << c.Name;
        EXPECT_EQ(tap->Point, glm::vec2(c.X + 20, 110)) << c.Name;
        EXPECT_EQ(tap->Level, c.Level) << c.Name;
    }
}

TEST(ScreenTapsTest, HiddenAndDisabledButtonsAreNotTapped) {
    json win = {{"elements", {Button("Canvas/WinView/Claim", 400), Text("Canvas/WinView/Claim/Label", "领取")}}};
    win["elements"][0]["shown"] = false;
    EXPECT_FALSE(ChooseTap(win, std::nullopt));
    // Shown again, so that only the disabled state can be what stops the second tap.
    win["elements"][0]["shown"] = true;
    win["elements"][0]["interactable"] = false;
    EXPECT_FALSE(ChooseTap(win, std::nullopt));
}

}  // namespace
}  // namespace tank::game::autoplay

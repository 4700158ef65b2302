// The on-screen stick's direction from pointer drags, keys and the gamepad, what it keeps on release, and its
// handle following along.
#include "platform/ui/joystick.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

#include "platform/ui/image.h"
#include "ui_fixture.h"

namespace tank::testing {
namespace {

void ExpectDirectionNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

class JoystickTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A pad of radius 100 centred at (200, 200), its knob a child.
        GameObject& canvas = MakeCanvas();
        // Anchored at the canvas's bottom left with its pivot in the middle, so the pad's centre
        // is at pixel (200, 200), where the drags below start.
        GameObject& pad = MakeUi("Stick", canvas, {200, 200}, {200, 200}, {0, 0});
        pad.AddComponent<ui::Image>().SetSprite(ui::Sprite::Circle);
        Stick = &pad.AddComponent<ui::Joystick>();
        Knob = MakeUi("Knob", pad, {60, 60}, {0, 0}).GetComponent<ui::RectTransform>();
        Stick->SetHandle(Knob);
        Stick->AddReleaseListener([this](glm::vec2 last) { Releases.push_back(last); });
    }

    ui::Joystick* Stick = nullptr;
    ui::RectTransform* Knob = nullptr;
    // One entry per call of the release listener, in order. Tests that loop over rows clear it
    // first, so that each row counts just its own releases.
    std::vector<glm::vec2> Releases;
};

TEST_F(JoystickTest, APointerDragGivesTheOffsetOverTheRadiusAndReleaseKeepsTheLastDirection) {
    struct Row {
        const char* Name;
        glm::vec2 DragTo;
        glm::vec2 Expected;
    };
    const Row rows[] = {
        {"half way right", {250, 200}, {0.5f, 0}},
        {"full up", {200, 300}, {0, 1}},
        {"past the rim is clamped", {500, 200}, {1, 0}},
        {"diagonal down left", {200 - 60, 200 - 80}, {-0.6f, -0.8f}},
    };
    for (const Row& row : rows) {
        Releases.clear();
        const int64_t frame = NextFrame();
        MouseTo(frame, {200, 200});
        MouseButton(frame, true);
        MouseTo(frame + 1, row.DragTo);
        MouseButton(frame + 2, false);
        RunFrames(2);
        ExpectDirectionNear(Stick->Direction(), row.Expected, row.Name);
        EXPECT_TRUE(Stick->IsDragged()) << row.Name;
        ExpectDirectionNear(Knob->AnchoredPosition(), row.Expected * 100.0f, row.Name);
        RunFrames(1);
        ExpectDirectionNear(Stick->Direction(), {0, 0}, row.Name);
        ExpectDirectionNear(Stick->LastDirection(), row.Expected, row.Name);
        ASSERT_EQ(Releases.size(), 1u) << row.Name;
        ExpectDirectionNear(Releases[0], row.Expected, row.Name);
        ExpectDirectionNear(Knob->AnchoredPosition(), {0, 0}, row.Name);
    }
}

TEST_F(JoystickTest, KeysGiveFullDeflectionAndTheGamepadStickItsOwnLength) {
    struct Row {
        const char* Name;
        std::vector<InputEvent> Down;
        glm::vec2 Expected;
    };
    const float diagonal = 1.0f / std::sqrt(2.0f);
    const Row rows[] = {
        {"W", {KeyEvent(Key::W, true)}, {0, 1}},
        {"left arrow", {KeyEvent(Key::Left, true)}, {-1, 0}},
        {"S and D together", {KeyEvent(Key::S, true), KeyEvent(Key::D, true)}, {diagonal, -diagonal}},
        {"A and D cancel out", {KeyEvent(Key::A, true), KeyEvent(Key::D, true)}, {0, 0}},
        // Input rescales the stick outside its 0.2 dead zone: 0.6 of travel reads as 0.5.
        {"stick half way", {VectorEvent(InputEvent::Type::Stick, {0.6f, 0})}, {0.5f, 0}},
        {"stick inside its dead zone", {VectorEvent(InputEvent::Type::Stick, {0.1f, 0.1f})}, {0, 0}},
    };
    for (const Row& row : rows) {
        Releases.clear();
        const int64_t frame = NextFrame();
        for (const InputEvent& event : row.Down) Script.At(frame, event);
        RunFrames(1);
        ExpectDirectionNear(Stick->Direction(), row.Expected, row.Name);
        EXPECT_NEAR(glm::length(Stick->Direction()), glm::length(row.Expected), 1e-4f) << row.Name;
        // Let go of everything.
        for (Key key : {Key::W, Key::A, Key::S, Key::D, Key::Left}) Script.At(frame + 1, KeyEvent(key, false));
        Script.At(frame + 1, VectorEvent(InputEvent::Type::Stick, {0, 0}));
        RunFrames(1);
        ExpectDirectionNear(Stick->Direction(), {0, 0}, row.Name);
        const bool held = row.Expected != glm::vec2(0.0f);
        EXPECT_EQ(Releases.size(), held ? 1u : 0u) << row.Name;
        if (held) ExpectDirectionNear(Stick->LastDirection(), row.Expected, row.Name);
    }
}

TEST_F(JoystickTest, ADragOutranksTheKeysWhileItLasts) {
    const int64_t frame = NextFrame();
    Script.At(frame, KeyEvent(Key::W, true));
    MouseTo(frame, {200, 200});
    MouseButton(frame, true);
    MouseTo(frame + 1, {300, 200});
    MouseButton(frame + 2, false);
    RunFrames(2);
    ExpectDirectionNear(Stick->Direction(), {1, 0}, "dragging");
    RunFrames(1);
    ExpectDirectionNear(Stick->Direction(), {0, 1}, "the key again once the drag ends");
    EXPECT_TRUE(Releases.empty()) << "never let go";
}

}  // namespace
}  // namespace tank::testing

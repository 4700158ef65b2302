// Pointer gestures through the UI system: the topmost target gets them, groups and flags let them through or
// swallow them, a click needs the release over the same widget, and buttons call their bindings by name.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/view.h"
#include "support/log_capture.h"
#include "ui_fixture.h"

namespace tank::testing {
namespace {

// Each test lays out widgets on a canvas whose units are screen pixels, scripts mouse or touch
// events for coming frames, runs those frames, and then reads click counters, tints or capture
// state. Widgets are anchored at the centre, so one at {0, 0} sits at screen point (640, 360).
// Events take effect only when their frame runs, so the frames run after scripting must reach the
// last scripted one.
class UiPointerTest : public UiTest {
protected:
    /// A button with an image, counting its clicks into `clicks`.
    ui::Button& MakeButton(const std::string& name, GameObject& parent, glm::vec2 size, glm::vec2 position,
                           int& clicks) {
        GameObject& object = MakeUi(name, parent, size, position);
        object.AddComponent<ui::Image>();
        ui::Button& button = object.AddComponent<ui::Button>();
        // The listener holds a reference to the caller's counter, so the counter must outlive
        // every click the button can still get.
        button.AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(UiPointerTest, TheTopmostTargetGetsTheClick) {
    // Arrange is a plain function pointer, so the lambdas in the table capture nothing and reach
    // the widgets only through their parameters.
    struct Row {
        const char* Name;
        void (*Arrange)(GameObject& canvas, GameObject& back, GameObject& front, GameObject& cover);
        int BackClicks, FrontClicks;
    };
    const Row rows[] = {
        {"the later sibling is on top", [](GameObject&, GameObject&, GameObject&, GameObject&) {}, 0, 1},
        {"a graphic that is no raycast target lets the pointer through",
         [](GameObject&, GameObject&, GameObject& front, GameObject&) {
             front.GetComponent<ui::Image>()->SetRaycastTarget(false);
         },
         1, 0},
        {"a group that blocks no raycasts lets the pointer through",
         [](GameObject&, GameObject&, GameObject& front, GameObject&) {
             // Here the click must arrive at Back. The rows below that swallow the press expect
             // zero on both buttons instead.
             front.AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(false);
         },
         1, 0},
        {"a button that is not interactable swallows the press",
         [](GameObject&, GameObject&, GameObject& front, GameObject&) {
             front.GetComponent<ui::Button>()->SetInteractable(false);
         },
         0, 0},
        {"a group that is not interactable swallows the press",
         [](GameObject& canvas, GameObject&, GameObject&, GameObject&) {
             canvas.AddComponent<ui::CanvasGroup>().SetInteractable(false);
         },
         0, 0},
        {"a canvas sorted higher covers everything below",
         [](GameObject&, GameObject&, GameObject&, GameObject& cover) { cover.SetActive(true); }, 0, 0},
        {"a deactivated widget is not there",
         [](GameObject&, GameObject&, GameObject& front, GameObject&) { front.SetActive(false); }, 1, 0},
    };
    for (const Row& row : rows) {
        // The cover canvas comes first in the scene but sorts above the other.
        GameObject& coverCanvas = MakeCanvas("Cover", 1);
        GameObject& cover = MakeUi("Blocker", coverCanvas, {1280, 720}, {0, 0});
        cover.AddComponent<ui::Image>();
        // The blocker fills the whole screen, so it stays inactive except in the one row that
        // switches it on.
        cover.SetActive(false);
        GameObject& canvas = MakeCanvas("Canvas", 0);
        int backClicks = 0, frontClicks = 0;
        ui::Button& back = MakeButton("Back", canvas, {200, 200}, {0, 0}, backClicks);
        ui::Button& front = MakeButton("Front", canvas, {100, 100}, {0, 0}, frontClicks);
        // The row's change is applied once everything is built and before the click, so rows
        // differ only in that one change.
        row.Arrange(canvas, back.GetGameObject(), front.GetGameObject(), cover);
        // The point lies in both buttons: Back spans x 540 to 740 and y 260 to 460, Front x 590 to
        // 690 and y 310 to 410. Sibling order or the row's change decides between them.
        Click(NextFrame(), {640, 360});
        // One frame for the press and one for the release.
        RunFrames(2);
        EXPECT_EQ(backClicks, row.BackClicks) << row.Name;
        EXPECT_EQ(frontClicks, row.FrontClicks) << row.Name;
        Destroy(coverCanvas);
        Destroy(canvas);
        // Both canvases are destroyed and a frame is run before the next row builds objects with
        // the same names in the same place.
        RunFrames(1);
    }
}

TEST_F(UiPointerTest, AClickNeedsTheReleaseOverTheWidgetItWentDownOnAndShowsThePressedLookMeanwhile) {
    GameObject& canvas = MakeCanvas();
    int clicks = 0, otherClicks = 0;
    ui::Button& button = MakeButton("Play", canvas, {200, 100}, {0, 0}, clicks);
    // Other spans x 990 to 1090, so (1040, 360) is inside it and well outside Play, which ends at
    // x 740.
    MakeButton("Other", canvas, {100, 100}, {400, 0}, otherClicks);
    const ui::Graphic& look = *button.TargetGraphic();

    // Down on Play, dragged off onto Other, released there: nobody clicks.
    const int64_t start = NextFrame();
    MouseTo(start, {640, 360});
    MouseButton(start, true);
    MouseTo(start + 1, {1040, 360});
    MouseButton(start + 2, false);
    // Only the press has run so far. Stepping one frame at a time lets the look be checked between
    // the events.
    RunFrames(1);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(look.Tint(), (Color{0.78f, 0.78f, 0.78f, 1.0f}));
    RunFrames(1);
    // The mouse button is still held here; leaving the widget alone ends the pressed state.
    EXPECT_FALSE(button.IsPressed()) << "dragged off";
    EXPECT_EQ(look.Tint(), (Color{1, 1, 1, 1}));
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    // Other had the release but not the press, so it must not count a click either.
    EXPECT_EQ(otherClicks, 0);

    // Dragged off and back before the release: a click.
    const int64_t again = NextFrame();
    MouseTo(again, {640, 360});
    MouseButton(again, true);
    MouseTo(again + 1, {1040, 360});
    // The release point differs from the press point on purpose: anywhere within Play's 540 to 740
    // by 310 to 410 is enough.
    MouseTo(again + 2, {650, 370});
    MouseButton(again + 3, false);
    RunFrames(4);
    EXPECT_EQ(clicks, 1);

    // A tap by touch: down and up in one frame.
    Script.At(NextFrame(), TouchEvent(3, TouchPhase::Began, Pointer({640, 360})));
    // No frame runs between the two calls, so NextFrame() gives the same number and both phases
    // land in one frame, in the order they were added.
    Script.At(NextFrame(), TouchEvent(3, TouchPhase::Ended, Pointer({640, 360})));
    RunFrames(1);
    EXPECT_EQ(clicks, 2);

    button.SetInteractable(false);
    // Checked without running a frame: the disabled tint applies as soon as the flag changes.
    EXPECT_EQ(look.Tint(), (Color{0.6f, 0.6f, 0.6f, 0.5f}));
    Click(NextFrame(), {640, 360});
    RunFrames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointerTest, ButtonBindingsFromSceneDataCallMethodsByNameOnTheirTargets) {
    LogCapture log;
    // Binding targets are paths from the root object. The first entry names its component and the
    // other two leave it out. The bad method stands in the middle, so the click counted on Other
    // shows that one failing binding does not stop those after it. The canvas fields match
    // MakeCanvas, which keeps units equal to pixels.
    GameObject* loaded = Load(R"({"objects": [{"name": "Canvas",
      "components": [{"type": "Canvas", "fields": {"_referenceResolution": [1280, 720], "_matchWidthOrHeight": 0}}],
      "children": [
        {"name": "Popup", "components": [{"type": "RectTransform", "fields": {"_sizeDelta": [10, 10]}},
                                         {"type": "View", "fields": {"_fade": false}}]},
        {"name": "Close", "components": [
          {"type": "RectTransform", "fields": {"_sizeDelta": [100, 100]}},
          {"type": "Image"},
          {"type": "Button", "fields": {"_onClick": [
            {"target": "Canvas/Popup", "component": "View", "method": "HideNow"},
            {"target": "Canvas/Popup", "method": "NoSuchMethod"},
            {"target": "Canvas/Other", "method": "Click"}]}}]},
        {"name": "Other", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]}]})");
    ASSERT_TRUE(loaded);
    GameObject& canvas = *loaded;
    GameObject& popup = canvas.GetTransform().Find("Popup")->GetGameObject();
    int otherClicks = 0;
    canvas.GetTransform().Find("Other")->GetGameObject().GetComponent<ui::Button>()->AddListener(
        [&] { ++otherClicks; });
    // The popup has to start active, or the check after the click would prove nothing.
    ASSERT_TRUE(popup.ActiveSelf());

    Click(NextFrame(), {640, 360});
    RunFrames(2);
    EXPECT_FALSE(popup.ActiveSelf()) << "View.HideNow by name";
    EXPECT_EQ(otherClicks, 1) << "Button.Click by name";
    EXPECT_EQ(log.Count("has a method \"NoSuchMethod\""), 1);
}

TEST_F(UiPointerTest, APressOnTheUiCapturesThePointerAndRaycastsFindTheTopmostGraphic) {
    GameObject& canvas = MakeCanvas();
    int clicks = 0;
    ui::Button& button = MakeButton("Play", canvas, {200, 100}, {0, 0}, clicks);
    // Raycast takes a UI point with y up, while IsOverUi takes Input's pixels with y down, hence
    // the conversion in that call alone.
    EXPECT_EQ(uiSystem().Raycast({640, 360}), button.TargetGraphic());
    EXPECT_EQ(uiSystem().Raycast({10, 10}), nullptr);
    EXPECT_TRUE(uiSystem().IsOverUi(Pointer({640, 360})));

    const int64_t frame = NextFrame();
    MouseTo(frame, {640, 360});
    MouseButton(frame, true);
    // This touch shares the frame with a mouse press on Play, but at (10, 10) it is over no
    // widget.
    Script.At(frame, TouchEvent(1, TouchPhase::Began, Pointer({10, 10})));
    RunFrames(1);
    EXPECT_FALSE(uiSystem().IsPointerCaptured(1)) << "a touch on the 3D view";
    // A frame with touches ignores the mouse, which the system makes up from them.
    EXPECT_FALSE(uiSystem().IsPointerCaptured(ui::UiSystem::kMouseId));
    // The touch ends in a frame of its own, so the frames after it are free of touches and the
    // mouse counts again.
    Script.At(NextFrame(), TouchEvent(1, TouchPhase::Ended, Pointer({10, 10})));
    RunFrames(1);
    // The scripted button is still down from the ignored press, so it is released first to make
    // the next one a fresh press. No new move is scripted: the mouse is still over Play.
    MouseButton(NextFrame(), false);
    MouseButton(NextFrame() + 1, true);
    RunFrames(2);
    EXPECT_TRUE(uiSystem().IsPointerCaptured(ui::UiSystem::kMouseId));
}

}  // namespace
}  // namespace tank::testing

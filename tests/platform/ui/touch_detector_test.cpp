// The touch detector's phases frame by frame, from mouse and touch events, and its cancellation.
#include "platform/ui/touch_detector.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "ui_fixture.h"

namespace tank::testing {
namespace {

// Gestures are written as tables of steps, one step per frame, each with the events of that frame
// and the phase the detector should show after it. Play scripts the events and samples the
// detector frame by frame; Expected takes the phases out of the same table, so a whole gesture is
// compared at once. The later tests script their events directly to check positions, pausing and
// gestures that begin on the UI.
struct Step {
    std::vector<InputEvent> Events;
    /// nullopt: no gesture shows this frame.
    std::optional<TouchPhase> Phase;
};

InputEvent MoveTo(glm::vec2 at) { return VectorEvent(InputEvent::Type::PointerMove, at); }
InputEvent Mouse(bool down) { return ButtonEvent(PointerButton::Left, down); }
// A focus event carries its state in Down: true for gained, false for lost.
InputEvent Focus(bool focused) {
    InputEvent event;
    event.Kind = InputEvent::Type::Focus;
    event.Down = focused;
    return event;
}

class TouchDetectorTest : public UiTest {
protected:
    // Step i plays in frame first + i. Everything is scripted before the first frame runs, and the
    // result has one entry per step, so it can be compared with Expected element by element.
    std::vector<std::optional<TouchPhase>> Play(ui::TouchDetector& detector, const std::vector<Step>& steps) {
        const int64_t first = NextFrame();
        for (size_t i = 0; i < steps.size(); ++i)
            for (const InputEvent& event : steps[i].Events) Script.At(first + static_cast<int64_t>(i), event);
        std::vector<std::optional<TouchPhase>> phases;
        for (size_t i = 0; i < steps.size(); ++i) {
            RunFrames(1);
            // The phase is read only while a gesture shows; a frame without one is recorded as
            // nullopt.
            phases.push_back(detector.HasTouch() ? std::optional(detector.Phase()) : std::nullopt);
        }
        return phases;
    }
    static std::vector<std::optional<TouchPhase>> Expected(const std::vector<Step>& steps) {
        std::vector<std::optional<TouchPhase>> phases;
        for (const Step& step : steps) phases.push_back(step.Phase);
        return phases;
    }
};

TEST_F(TouchDetectorTest, MouseAndTouchGesturesGoThroughTheirPhasesFrameByFrame) {
    using P = TouchPhase;
    struct Row {
        const char* Name;
        std::vector<Step> Steps;
    };
    // A press and release within one frame shows only Ended, so code that waits for Began would
    // miss such a click. After a loss of focus the button is still down, and neither regaining
    // focus nor moving may begin a gesture; only a release followed by a new press does.
    const Row rows[] = {
        {"mouse press, drag, hold, release",
         {{{MoveTo({100, 100}), Mouse(true)}, P::Began},
          {{MoveTo({150, 120})}, P::Moved},
          {{}, P::Stationary},
          {{Mouse(false)}, P::Ended},
          {{}, std::nullopt}}},
        {"mouse click inside one frame",
         {{{MoveTo({10, 10}), Mouse(true), Mouse(false)}, P::Ended}, {{}, std::nullopt}}},
        {"focus lost while held cancels, and the held button does not start again",
         {{{MoveTo({100, 100}), Mouse(true)}, P::Began},
          {{Focus(false)}, P::Cancelled},
          {{Focus(true), MoveTo({120, 100})}, std::nullopt},
          {{Mouse(false)}, std::nullopt},
          {{Mouse(true)}, P::Began}}},
        {"finger down, moved, held, lifted",
         {{{TouchEvent(4, P::Began, {300, 300})}, P::Began},
          {{TouchEvent(4, P::Moved, {320, 310})}, P::Moved},
          {{}, P::Stationary},
          {{TouchEvent(4, P::Ended, {320, 310})}, P::Ended},
          {{}, std::nullopt}}},
        {"a finger the system takes away",
         {{{TouchEvent(5, P::Began, {300, 300})}, P::Began},
          {{TouchEvent(5, P::Cancelled, {300, 300})}, P::Cancelled}}},
    };
    // Each row gets a new detector, so no phase carries over from the row before.
    for (const Row& row : rows) {
        GameObject& object = GameObject::Create(row.Name);
        ui::TouchDetector& detector = object.AddComponent<ui::TouchDetector>();
        EXPECT_EQ(Play(detector, row.Steps), Expected(row.Steps)) << row.Name;
        Destroy(object);
        // The focus row ends with the mouse button held. Releasing it here, in a frame of its own,
        // lets the next row start with no button down.
        Script.At(NextFrame(), Mouse(false));
        RunFrames(1);
    }
}

TEST_F(TouchDetectorTest, ItKeepsStartAndCurrentPositionsAndTheApplicationPausingCancels) {
    ui::TouchDetector& detector = GameObject::Create("Swipe").AddComponent<ui::TouchDetector>();
    const int64_t frame = NextFrame();
    Script.At(frame, TouchEvent(9, TouchPhase::Began, {200, 500}));
    Script.At(frame + 1, TouchEvent(9, TouchPhase::Moved, {260, 420}));
    RunFrames(2);
    EXPECT_TRUE(detector.IsTouching());
    EXPECT_EQ(detector.PointerId(), 9);
    EXPECT_EQ(detector.StartPosition(), glm::vec2(200, 500));
    EXPECT_EQ(detector.Position(), glm::vec2(260, 420));
    // The offset is the current position minus the start: 260 - 200 = 60 and 420 - 500 = -80.
    EXPECT_EQ(detector.Offset(), glm::vec2(60, -80));
    EXPECT_EQ(ui::TouchDetector::ScreenSize(), Screen::kHeadlessSize);

    engine().NotifyApplicationPause(true);
    // No event is scripted for the finger in this frame, so the cancellation can come only from
    // the pause. Cancelled shows for this one frame, in which IsTouching is already false, and in
    // the next the gesture is gone.
    RunFrames(1);
    EXPECT_EQ(detector.Phase(), TouchPhase::Cancelled);
    EXPECT_FALSE(detector.IsTouching());
    RunFrames(1);
    EXPECT_FALSE(detector.HasTouch()) << "the finger still down does not come back";
}

TEST_F(TouchDetectorTest, WithIgnoreUiAGestureBeginningOnTheUiIsLeftToItUnlessTheWidgetSharesIt) {
    struct Row {
        const char* Name;
        glm::vec2 At;
        bool QuickTap;  // down and up within one frame
        bool SeenByTheDetector;
    };
    const Row rows[] = {
        {"a press on a button", {400, 360}, false, false},
        {"a tap on a button within one frame", {400, 360}, true, false},
        {"a press on the stick, which shares its gestures", {900, 360}, false, true},
        {"a press on the 3D view", {100, 100}, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        GameObject& canvas = MakeCanvas();
        // With the canvas centre at (640, 360) this covers x from 300 to 500 and the stick x from
        // 800 to 1000, so the last row's point (100, 100) hits neither. The Image alone is enough
        // to claim the press; no Button component is added.
        MakeUi("Button", canvas, {200, 200}, {-240, 0}).AddComponent<ui::Image>();
        GameObject& stick = MakeUi("Stick", canvas, {200, 200}, {260, 0});
        stick.AddComponent<ui::Image>();
        stick.AddComponent<ui::Joystick>();
        ui::TouchDetector& detector = GameObject::Create("Swipe").AddComponent<ui::TouchDetector>();
        detector.SetIgnoreUi(true);
        const int64_t frame = NextFrame();
        MouseTo(frame, row.At);
        MouseButton(frame, true);
        // Only one frame is run, so a release in frame + 1 leaves the press held when the detector
        // is read. In the quick tap the button is up again by then, and the gesture must still
        // count as the UI's.
        MouseButton(row.QuickTap ? frame : frame + 1, false);
        RunFrames(1);
        EXPECT_EQ(detector.HasTouch(), row.SeenByTheDetector);
        // Restarting the fixture clears the row's objects, input and frame count, so references
        // from this row end here. SetUp comes last because gtest runs its own TearDown after the
        // test body.
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace tank::testing

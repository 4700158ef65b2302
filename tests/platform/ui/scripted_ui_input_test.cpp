// Input timelines aimed at UI objects: pointer and touch events that name an object's path go to its centre as it
// is when the event plays; typed text and focus changes replay too.
#include <gtest/gtest.h>

#include "platform/input/input_timeline.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/log_capture.h"
#include "ui_fixture.h"

namespace tank::testing {
namespace {

// Plays JSON timelines of input events into Input and checks what the UI and Input make of them.
// Play parses the JSON, gives the timeline the UI system's resolver so that object paths turn into
// positions, and registers it as a source; RunFrames then plays the entries due in each frame. The
// fixture owns the timeline while Input works with the registered object, so TearDown unregisters
// it before the base fixture goes. The last test needs no UI and checks only the parser's errors.
class ScriptedUiInputTest : public UiTest {
protected:
    /// A timeline fed to Input from now on, aimed through the UI system.
    InputTimeline& Play(const char* json) {
        Result<InputTimeline> parsed = InputTimeline::Parse(json, "timeline.json");
        EXPECT_TRUE(parsed) << parsed.Message();
        _timeline = std::make_unique<InputTimeline>(std::move(*parsed));
        _timeline->SetTargetResolver(&ui::UiSystem::PointerPositionOf);
        Input::Get().AddSource(*_timeline);
        return *_timeline;
    }
    void TearDown() override {
        if (_timeline) Input::Get().RemoveSource(*_timeline);
        UiTest::TearDown();
    }

private:
    std::unique_ptr<InputTimeline> _timeline;
};

TEST_F(ScriptedUiInputTest, ATargetedClickLandsOnTheObjectWhereverItIsWhenPlayed) {
    GameObject& canvas = MakeCanvas();
    GameObject& object = MakeUi("Play", canvas, {100, 100}, {0, 0});
    object.AddComponent<ui::Image>();
    int clicks = 0;
    object.AddComponent<ui::Button>().AddListener([&clicks] { ++clicks; });
    const int64_t frame = NextFrame();
    Play(R"([{"frame": 3, "type": "pointer", "target": "Canvas/Play"},
             {"frame": 3, "type": "button", "button": "left", "down": true},
             {"frame": 4, "type": "button", "button": "left", "down": false},
             {"frame": 5, "type": "touch", "id": 1, "phase": "began", "target": "Canvas/Play"},
             {"frame": 5, "type": "touch", "id": 1, "phase": "ended", "target": "Canvas/Play"}])");
    // The JSON names fixed frame numbers, so the RunFrames counts below line up with it only if
    // the next frame is 1.
    ASSERT_EQ(frame, 1);
    RunFrames(1);
    // Moved after the timeline was read: the events still find it.
    object.GetComponent<ui::RectTransform>()->SetAnchoredPosition({300, -200});
    RunFrames(3);
    // The canvas centre (640, 360) plus the anchored position (300, -200) gives (940, 160). Frames
    // 2 to 4 have run by now, so the press of frame 3 and the release of frame 4 make one click.
    EXPECT_EQ(Input::Get().PointerPosition(), Pointer({940, 160}));
    EXPECT_EQ(clicks, 1);
    RunFrames(1);
    EXPECT_EQ(clicks, 2) << "the tap";
}

TEST_F(ScriptedUiInputTest, AnEventAimedAtNothingIsDroppedWithAWarning) {
    LogCapture log;
    Play(
        R"([{"frame": 1, "type": "pointer", "target": "Canvas/Missing"}, {"frame": 1, "type": "pointer", "x": 5, "y": 6}])");
    RunFrames(1);
    // Both events are due in frame 1 and the unresolved one comes first, so this also shows that
    // dropping it does not stop the rest of the frame.
    EXPECT_EQ(Input::Get().PointerPosition(), glm::vec2(5, 6));
    EXPECT_EQ(log.Count("no object at \"Canvas/Missing\""), 1);
}

TEST_F(ScriptedUiInputTest, TextLongerThanOneEventIsSplitBetweenCharactersAndFocusChangesReplay) {
    // 12 Chinese characters are 36 bytes: more than one event holds.
    InputTimeline& timeline = Play(R"([{"frame": 1, "type": "text", "text": "一二三四五六七八九十百千"},
                                       {"frame": 2, "type": "focus", "focused": false}])");
    // Ten characters (30 bytes) go into the first text entry and two (6 bytes) into the second;
    // the focus change is the third.
    ASSERT_EQ(timeline.Entries().size(), 3u);
    EXPECT_STREQ(timeline.Entries()[0].Event.Text.data(), "一二三四五六七八九十");
    RunFrames(1);
    // Both text entries keep frame 1, so the frame's text is joined again without a gap.
    EXPECT_EQ(Input::Get().TextEntered(), "一二三四五六七八九十百千");
    EXPECT_TRUE(Input::Get().HasFocus());
    RunFrames(1);
    EXPECT_EQ(Input::Get().TextEntered(), "");
    EXPECT_TRUE(Input::Get().FocusLost());
    EXPECT_FALSE(Input::Get().HasFocus());
}

TEST(InputTimelineTargetTest, BadTargetsAndTextAreErrorsNamingTheEntry) {
    struct Row {
        const char* Json;
        const char* Message;
    };
    const Row rows[] = {
        {R"([{"frame": 1, "type": "pointer", "target": "A", "x": 3}])", "[0]: give either \"target\" or x, y"},
        {R"([{"frame": 1, "type": "touch", "id": 1, "phase": "began", "target": ""}])",
         "\"target\" must be an object path"},
        {R"([{"frame": 1, "type": "text", "text": ""}])", "\"text\" must be a non-empty string"},
        {R"([{"frame": 1, "type": "focus"}])", "\"focused\" must be true or false"},
    };
    for (const Row& row : rows) {
        Result<InputTimeline> parsed = InputTimeline::Parse(row.Json, "t.json");
        ASSERT_FALSE(parsed) << row.Json;
        // Each row gives only a part of the message, so wording around it may change.
        EXPECT_NE(parsed.Message().find(row.Message), std::string::npos) << parsed.Message();
    }
}

}  // namespace
}  // namespace tank::testing

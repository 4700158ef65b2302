// Per-frame input state: edges of keys and buttons, pointer and scroll deltas, touch phases, the stick's dead zone.
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_source.h"
#include "support/engine_fixture.h"

namespace tank::testing {
namespace {

// Starts Input on the fixture's engine with one scripted source already added. Tests queue events
// for frames counted from 1, then run frames and read the state between them.
class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _input = &Input::Start(engine());
        _input->AddSource(Script);
    }
    void TearDown() override { EngineTest::TearDown(); }
    Input& input() { return *_input; }

    // Input polls this very object, so events queued after SetUp still arrive.
    ScriptedSource Script;

private:
    // Null until SetUp has run, so input() is for test bodies only.
    Input* _input = nullptr;
};

// What Input says of one key after one frame. The defaulted comparison lets a single check cover
// all three answers.
struct KeyState {
    bool Held, Pressed, Released;
    friend bool operator==(const KeyState&, const KeyState&) = default;
};

TEST_F(InputTest, KeysReportTheirEdgesForOneFrameAndStayHeldBetween) {
    Script.At(1, KeyEvent(Key::W, true));
    Script.At(3, KeyEvent(Key::W, false));
    // Down and up inside one frame: both edges show, and the key is not held afterwards.
    Script.At(5, KeyEvent(Key::Space, true));
    Script.At(5, KeyEvent(Key::Space, false));
    // A second "down" while held (a device repeating itself) is not a new press.
    Script.At(6, KeyEvent(Key::Space, true));
    Script.At(7, KeyEvent(Key::Space, true));

    // Expected[i] is the state after frame i + 1. For W, pressed in frame 1 and let go in frame 3,
    // that gives held and pressed, then held alone, then released alone.
    struct Row {
        Key Which;
        KeyState Expected[7];
    };
    const Row rows[] = {
        {Key::W,
         {{true, true, false},
          {true, false, false},
          {false, false, true},
          {false, false, false},
          {false, false, false},
          {false, false, false},
          {false, false, false}}},
        {Key::Space,
         {{false, false, false},
          {false, false, false},
          {false, false, false},
          {false, false, false},
          {false, true, true},
          {true, true, false},
          {true, false, false}}},
    };
    // Indexed like rows. States are sampled right after each frame because an edge lasts only that
    // frame and could not be read back later.
    std::vector<KeyState> seen[2];
    for (int frame = 1; frame <= 7; ++frame) {
        RunFrames(1);
        for (int row = 0; row < 2; ++row) {
            const Key key = rows[row].Which;
            seen[row].push_back({input().KeyHeld(key), input().KeyPressed(key), input().KeyReleased(key)});
        }
    }
    for (int row = 0; row < 2; ++row)
        for (int frame = 0; frame < 7; ++frame)
            EXPECT_EQ(seen[row][frame], rows[row].Expected[frame]) << "row " << row << ", frame " << frame + 1;
}

// Frame 1 leaves the pointer at (100, 50). The two moves of frame 2 end at (130, 40), so the delta
// is (30, -10), measured from the end of the previous frame, and the scrolls 1 and 2 add up to 3.
TEST_F(InputTest, PointerDeltaAndScrollAddUpWithinAFrameAndResetOnTheNext) {
    Script.At(1, VectorEvent(InputEvent::Type::PointerMove, {100, 50}));
    Script.At(2, VectorEvent(InputEvent::Type::PointerMove, {110, 50}));
    Script.At(2, VectorEvent(InputEvent::Type::PointerMove, {130, 40}));
    Script.At(2, VectorEvent(InputEvent::Type::Scroll, {0, 1}));
    Script.At(2, VectorEvent(InputEvent::Type::Scroll, {0, 2}));
    Script.At(2, ButtonEvent(PointerButton::Right, true));
    RunFrames(2);
    EXPECT_EQ(input().PointerPosition(), glm::vec2(130, 40));
    EXPECT_EQ(input().PointerDelta(), glm::vec2(30, -10));
    EXPECT_EQ(input().ScrollDelta(), glm::vec2(0, 3));
    EXPECT_TRUE(input().ButtonPressed(PointerButton::Right));
    EXPECT_FALSE(input().ButtonHeld(PointerButton::Left));
    // A frame without events keeps what lasts, the position and the held button, and clears what
    // belongs to one frame: both deltas and the press.
    RunFrames(1);
    EXPECT_EQ(input().PointerPosition(), glm::vec2(130, 40));
    EXPECT_EQ(input().PointerDelta(), glm::vec2(0, 0));
    EXPECT_EQ(input().ScrollDelta(), glm::vec2(0, 0));
    EXPECT_TRUE(input().ButtonHeld(PointerButton::Right));
    EXPECT_FALSE(input().ButtonPressed(PointerButton::Right));
}

// Writes the current touches as one line, such as "1:moved@20,15 ", with coordinates cut to whole
// numbers. No touches gives an empty string, which is how a test sees that ended ones are gone.
std::string Describe(const Input& input) {
    std::string text;
    for (const Touch& touch : input.Touches()) {
        // Indexed by the value of TouchPhase, so the names must stay in the order of that enum.
        static const char* kPhases[] = {"began", "moved", "stationary", "ended", "cancelled"};
        text += std::to_string(touch.Id) + ":" + kPhases[static_cast<int>(touch.Phase)] + "@" +
                std::to_string(static_cast<int>(touch.Position.x)) + "," +
                std::to_string(static_cast<int>(touch.Position.y)) + " ";
    }
    return text;
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndLeaveTheFrameAfterEnding) {
    Script.At(1, TouchEvent(1, TouchPhase::Began, {10, 10}));
    Script.At(3, TouchEvent(1, TouchPhase::Moved, {20, 15}));
    Script.At(3, TouchEvent(2, TouchPhase::Began, {200, 100}));
    Script.At(3, TouchEvent(2, TouchPhase::Moved, {210, 100}));  // still "began" in its first frame
    Script.At(4, TouchEvent(1, TouchPhase::Ended, {22, 15}));
    Script.At(4, TouchEvent(2, TouchPhase::Cancelled, {210, 100}));
    Script.At(4, TouchEvent(9, TouchPhase::Moved, {0, 0}));  // never began: ignored

    // One line per frame. Touch 1 has no event in frame 2 and turns stationary. Touch 2 begins and
    // moves in frame 3, so it shows its new position but keeps the phase "began". Ended and
    // cancelled touches stay readable for the frame they end in and are gone in frame 5.
    const std::vector<std::string> expected = {
        "1:began@10,10 ",
        "1:stationary@10,10 ",
        "1:moved@20,15 2:began@210,100 ",
        "1:ended@22,15 2:cancelled@210,100 ",
        "",
    };
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        RunFrames(1);
        EXPECT_EQ(Describe(input()), expected[frame]) << "frame " << frame + 1;
    }
}

// Two moves in one frame count as one movement: from (10, 10) by way of (14, 10) to (15, 7) is (5,
// -3), not just the last step. A frame without an event then gives no movement.
TEST_F(InputTest, TouchDeltaIsTheMovementSinceTheLastFrame) {
    Script.At(1, TouchEvent(4, TouchPhase::Began, {10, 10}));
    Script.At(2, TouchEvent(4, TouchPhase::Moved, {14, 10}));
    Script.At(2, TouchEvent(4, TouchPhase::Moved, {15, 7}));
    RunFrames(2);
    ASSERT_NE(input().FindTouch(4), nullptr);
    EXPECT_EQ(input().FindTouch(4)->Delta, glm::vec2(5, -3));
    RunFrames(1);
    EXPECT_EQ(input().FindTouch(4)->Delta, glm::vec2(0, 0));
    EXPECT_EQ(input().FindTouch(4)->Phase, TouchPhase::Stationary);
}

// Travel is measured from the edge of the dead zone, not from the centre, so output starts at 0
// there and reaches 1 at full travel. The raw corner (1, 1) has length 1.414 and is scaled back to
// 1, about 0.7071 on each axis.
TEST_F(InputTest, TheStickIgnoresItsDeadZoneAndReachesFullTravelAtTheEdge) {
    struct Case {
        const char* Name;
        glm::vec2 Raw;
        glm::vec2 Expected;
    };
    // Inputs are built from the constant, so the expected values hold if the dead zone is resized.
    const float dz = Input::kStickDeadZone;
    const Case cases[] = {
        {"rest", {0.0f, 0.0f}, {0.0f, 0.0f}},
        {"inside the dead zone", {dz * 0.9f, 0.0f}, {0.0f, 0.0f}},
        {"halfway out, along y", {0.0f, dz + (1.0f - dz) * 0.5f}, {0.0f, 0.5f}},
        {"full left", {-1.0f, 0.0f}, {-1.0f, 0.0f}},
        {"corner of a square gate is clamped to length 1", {1.0f, 1.0f}, {0.7071f, 0.7071f}},
    };
    // Each case gets a frame of its own, as a later stick event in the same frame would replace
    // the earlier one. Both loops must go through the cases in the same order.
    int64_t frame = 1;
    for (const Case& c : cases) Script.At(frame++, VectorEvent(InputEvent::Type::Stick, c.Raw));
    for (const Case& c : cases) {
        RunFrames(1);
        EXPECT_NEAR(input().LeftStick().x, c.Expected.x, 1e-4f) << c.Name;
        EXPECT_NEAR(input().LeftStick().y, c.Expected.y, 1e-4f) << c.Name;
    }
}

TEST_F(InputTest, SourcesArePolledInTheOrderTheyWereAdded) {
    // Script was added in SetUp, so its press comes first and this release second. Polled the
    // other way round, the key would end the frame held.
    ScriptedSource later;
    input().AddSource(later);
    Script.At(1, KeyEvent(Key::A, true));
    later.At(1, KeyEvent(Key::A, false));
    RunFrames(1);
    EXPECT_TRUE(input().KeyPressed(Key::A));
    EXPECT_TRUE(input().KeyReleased(Key::A));
    EXPECT_FALSE(input().KeyHeld(Key::A));
    // This source is a local that ends with the test, before TearDown, so Input must let go of it
    // here.
    input().RemoveSource(later);
}

}  // namespace
}  // namespace tank::testing

// Input timelines: parsing and its errors, and replaying one gives the same frames as the live device events.
#include "platform/input/input_timeline.h"

#include <SDL2/SDL.h>  // the test builds device events by hand; the engine keeps SDL to its own sources
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input_translator.h"
#include "support/temp_folder.h"

namespace tank::testing {
namespace {

// The file lists frames 3, 1, 2, 2, 2, 3, 3. Sorting must be stable: the key release, first in the
// file, moves to index 4 but stays ahead of the touch and the stick of frame 3. A changed order
// within a frame could change what a replay does.
TEST(InputTimelineTest, ParsesEveryKindOfEventAndOrdersThemByFrameKeepingFileOrder) {
    Result<InputTimeline> timeline = InputTimeline::Parse(R"([
        {"frame": 3, "type": "key", "key": "W", "down": false},
        {"frame": 1, "type": "key", "key": "W", "down": true},
        {"frame": 2, "type": "pointer", "x": 320, "y": 200},
        {"frame": 2, "type": "button", "button": "right", "down": true},
        {"frame": 2, "type": "scroll", "y": -1},
        {"frame": 3, "type": "touch", "id": 7, "phase": "began", "x": 5, "y": 6},
        {"frame": 3, "type": "stick", "x": 0.5}
    ])",
                                                          "t.json");
    ASSERT_TRUE(timeline) << timeline.Message();
    const std::vector<InputTimeline::Entry>& entries = timeline->Entries();
    // Asserted before the loop and the fixed indexes below, which reach up to entry 6.
    ASSERT_EQ(entries.size(), 7u);
    const std::vector<int64_t> frames = {1, 2, 2, 2, 3, 3, 3};
    const std::vector<InputEvent::Type> kinds = {
        InputEvent::Type::Key, InputEvent::Type::PointerMove, InputEvent::Type::PointerButton, InputEvent::Type::Scroll,
        InputEvent::Type::Key, InputEvent::Type::Touch,       InputEvent::Type::Stick};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].Frame, frames[i]) << i;
        EXPECT_EQ(entries[i].Event.Kind, kinds[i]) << i;
    }
    // Entry 0 is the second line of the file and entry 4 the first, which shows that the events
    // moved along with their frames.
    EXPECT_TRUE(entries[0].Event.Down);
    EXPECT_FALSE(entries[4].Event.Down);
    EXPECT_EQ(entries[1].Event.Position, glm::vec2(320, 200));
    EXPECT_EQ(entries[2].Event.Button, PointerButton::Right);
    // A coordinate left out counts as 0: the scroll gives only y and the stick below only x.
    EXPECT_EQ(entries[3].Event.Position, glm::vec2(0, -1));
    EXPECT_EQ(entries[5].Event.TouchId, 7);
    EXPECT_EQ(entries[5].Event.Phase, TouchPhase::Began);
    EXPECT_EQ(entries[6].Event.Position, glm::vec2(0.5f, 0.0f));
}

// Faults of the whole text are reported with the file name alone, and faults of one event also
// with its index, counted from 0: the unknown type "jump" is in the second entry, so its message
// says [1]. Each expected text is only part of the message.
TEST(InputTimelineTest, BadEntriesAreErrorsThatNameTheFileAndTheEntry) {
    struct Case {
        const char* Name;
        const char* Json;
        const char* Expected;
    };
    // 300 open brackets go past the limit of 256. None is closed, so the depth has to be reported
    // before the missing ends are. The string must outlive cases, which keeps only a pointer to
    // its characters.
    const std::string deep(300, '[');
    // The two huge numbers are valid JSON that does not fit: 1e300 is a finite double but beyond a
    // float, and 18446744073709551615 is the largest unsigned 64-bit value, which would turn into
    // -1 if cast to a signed frame.
    const Case cases[] = {
        {"not JSON", "[{", "t.json: is not valid JSON"},
        {"not a list", R"({"frame": 1})", "t.json: expected a list of events"},
        {"entry not an object", "[3]", "t.json: [0]: expected an object"},
        {"frame missing", R"([{"type": "key", "key": "W", "down": true}])", "[0]: \"frame\" must be a whole number"},
        {"negative frame", R"([{"frame": -1, "type": "stick"}])", "[0]: \"frame\" must be a whole number"},
        {"fractional frame", R"([{"frame": 1.5, "type": "stick"}])", "[0]: \"frame\" must be a whole number"},
        {"unknown type", R"([{"frame": 1, "type": "stick"}, {"frame": 1, "type": "jump"}])",
         "t.json: [1]: unknown type \"jump\""},
        {"unknown key", R"([{"frame": 1, "type": "key", "key": "Q1", "down": true}])", "[0]: unknown key \"Q1\""},
        {"key without down", R"([{"frame": 1, "type": "key", "key": "Q"}])", "[0]: \"down\" must be true or false"},
        {"unknown button", R"([{"frame": 1, "type": "button", "button": "thumb", "down": true}])",
         "[0]: unknown button \"thumb\""},
        {"coordinate not a number", R"([{"frame": 1, "type": "pointer", "x": "left"}])", "[0]: \"x\" must be a number"},
        {"coordinate beyond any screen", R"([{"frame": 1, "type": "pointer", "y": 1e300}])",
         "[0]: \"y\" must be a number between -1e6 and 1e6"},
        {"frame beyond a signed count", R"([{"frame": 18446744073709551615, "type": "stick"}])",
         "[0]: \"frame\" must be a whole number"},
        {"nested past the limit", deep.c_str(), "t.json: lists and objects are nested more than 256 deep"},
        {"touch without id", R"([{"frame": 1, "type": "touch", "phase": "began"}])", "[0]: \"id\" must be an integer"},
        {"unknown gamepad button", R"([{"frame": 1, "type": "pad", "button": "turbo", "down": true}])",
         "[0]: unknown button \"turbo\""},
        {"touch phase only devices infer", R"([{"frame": 1, "type": "touch", "id": 1, "phase": "stationary"}])",
         "[0]: a touch event cannot be \"stationary\""},
    };
    for (const Case& c : cases) {
        Result<InputTimeline> timeline = InputTimeline::Parse(c.Json, "t.json");
        ASSERT_FALSE(timeline) << c.Name;
        EXPECT_NE(timeline.Message().find(c.Expected), std::string::npos) << c.Name << ": " << timeline.Message();
    }
}

TEST(InputTimelineTest, LoadingAMissingFileNamesIt) {
    TempFolder folder;
    // The folder is new and nothing was written to it, so the path is well formed but has no file
    // behind it.
    Result<InputTimeline> timeline = InputTimeline::Load(folder.Path() / "none.json");
    ASSERT_FALSE(timeline);
    EXPECT_NE(timeline.Message().find("none.json: cannot be opened"), std::string::npos) << timeline.Message();
}

TEST(InputTimelineTest, PollHandsOverEachEntryOnceIncludingOnesDueEarlier) {
    Result<InputTimeline> timeline = InputTimeline::Parse(R"([
        {"frame": 0, "type": "key", "key": "A", "down": true},
        {"frame": 2, "type": "key", "key": "B", "down": true},
        {"frame": 4, "type": "key", "key": "C", "down": true}
    ])",
                                                          "t.json");
    ASSERT_TRUE(timeline) << timeline.Message();
    std::vector<InputEvent> out;
    // The entry for frame 0 has not been handed over yet, so polling frame 1 delivers it late
    // instead of dropping it.
    timeline->Poll(1, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].KeyCode, Key::A);
    // Cleared between polls so that each size counts the events of a single poll.
    out.clear();
    // Frames 2 to 4 were never polled; B and C, due at 2 and 4, both arrive now and in that order.
    timeline->Poll(5, out);  // a skipped frame loses nothing
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].KeyCode, Key::C);
    out.clear();
    // Everything has been handed over by now. The timeline keeps its place between polls, so one
    // object can be replayed only once.
    timeline->Poll(6, out);
    EXPECT_TRUE(out.empty());
}

/// Device events for a frame, turned into input events by the same translator the window uses.
class DeviceSource final : public InputSource {
public:
    // Each point is two pixels both ways, so a mouse position of (100, 50) becomes (200, 100).
    // Touches are fractions and are multiplied by the pixel size instead.
    DeviceSource() { _translator.SetWindowSize({640, 360}, {1280, 720}); }  // a high-DPI window
    void At(int64_t frame, SDL_Event event) { _events.push_back({frame, event}); }
    void Poll(int64_t frame, std::vector<InputEvent>& out) override {
        for (const auto& [at, event] : _events) {
            InputEvent translated;
            // The frame is compared first, so that only due events reach the translator. It
            // remembers earlier ones, such as the other axis of a stick, and events of other
            // frames would disturb that. Events it turns down are left out.
            if (at == frame && _translator.Translate(event, translated)) out.push_back(translated);
        }
    }

private:
    SdlInputTranslator _translator;
    std::vector<std::pair<int64_t, SDL_Event>> _events;
};

// The flag marks the key-downs that a held key produces by itself, as SDL reports them.
SDL_Event SdlKey(uint32_t type, SDL_Scancode code, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = code;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// Whole window points, as SDL reports the mouse, not pixels.
SDL_Event SdlMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event SdlButton(uint32_t type, uint8_t button) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    return event;
}

// Only the fractional field is filled and the whole-number one stays 0, so the scroll arrives only
// if the translator reads preciseY.
SDL_Event SdlWheel(float y) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = y;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return event;
}

// Position is a fraction of the window, from 0 to 1 on both axes, whatever its size.
SDL_Event SdlFinger(uint32_t type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event SdlPadButton(uint32_t type, uint8_t button) {
    SDL_Event event{};
    event.type = type;
    event.cbutton.button = button;
    return event;
}

// SDL sends one axis per event, with a stick's y growing downwards. Full travel is given as 32767
// or -32767, which are equally far from 0.
SDL_Event SdlAxis(uint8_t axis, int16_t value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = axis;
    event.caxis.value = value;
    return event;
}

/// Everything the game can read of the input, as text, so two runs compare frame by frame.
std::string Snapshot(const Input& input) {
    std::string text;
    // Keys appear only while they have something to report, which keeps a failed comparison
    // readable. The name is looked up by position, so EnumNames must list the keys in enum order.
    for (int k = 0; k < kKeyCount; ++k) {
        const auto key = static_cast<Key>(k);
        if (input.KeyHeld(key) || input.KeyPressed(key) || input.KeyReleased(key))
            text += std::string(EnumNames<Key>::Values[k].first) + (input.KeyHeld(key) ? "H" : "") +
                    (input.KeyPressed(key) ? "P" : "") + (input.KeyReleased(key) ? "R" : "") + " ";
    }
    // std::to_string writes six decimals, so full left reads "-1.000000"; the checks at the end of
    // the replay test rely on this form.
    const auto vec = [](glm::vec2 v) { return "(" + std::to_string(v.x) + "," + std::to_string(v.y) + ")"; };
    text += "pointer" + vec(input.PointerPosition()) + vec(input.PointerDelta()) + " scroll" + vec(input.ScrollDelta());
    // Unlike keys, buttons are listed even when idle. H, P and R stand for held, pressed and
    // released, in that order, so a press that is still held reads "HP".
    for (int b = 0; b < static_cast<int>(PointerButton::Count); ++b) {
        const auto button = static_cast<PointerButton>(b);
        text += std::string(" b") + std::to_string(b) + (input.ButtonHeld(button) ? "H" : "") +
                (input.ButtonPressed(button) ? "P" : "") + (input.ButtonReleased(button) ? "R" : "");
    }
    for (const Touch& touch : input.Touches())
        text += " touch" + std::to_string(touch.Id) + ":" + std::to_string(static_cast<int>(touch.Phase)) +
                vec(touch.Position) + vec(touch.Delta);
    text += " stick" + vec(input.LeftStick()) + vec(input.RightStick());
    // Each button ends in either its flags or the space before the next, so "pad8H " with the
    // space means held with no edge.
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
        const auto button = static_cast<GamepadButton>(b);
        text += std::string(" pad") + std::to_string(b) + (input.PadHeld(button) ? "H" : "") +
                (input.PadPressed(button) ? "P" : "") + (input.PadReleased(button) ? "R" : "");
    }
    return text;
}

// Each run gets an engine of its own with the same settings, so nothing carries over and only the
// source can make two runs differ. The source is borrowed and must outlive the call; a timeline is
// used up by it.
std::vector<std::string> Record(InputSource& source, int frames) {
    std::vector<std::string> snapshots;
    Engine engine(Engine::Settings{TANK_TEST_FIXTURES_DIR, 12345});
    Input& input = Input::Start(engine);
    input.AddSource(source);
    for (int i = 0; i < frames; ++i) {
        // A fixed step instead of the clock, so that both runs see the same time pass.
        engine.RunFrame(1.0f / 60.0f);
        snapshots.push_back(Snapshot(input));
    }
    return snapshots;
}

TEST(InputReplayTest, ATimelineReplaysTheSameFramesAsTheLiveDeviceEvents) {
    // Pointer and touch positions in the timeline are window pixels; the device reports points (half as many here)
    // and touches as fractions of the window.
    DeviceSource live;
    live.At(1, SdlKey(SDL_KEYDOWN, SDL_SCANCODE_W));
    live.At(1, SdlMotion(100, 50));
    // Has no counterpart in the timeline: a repeat of a held key must leave no trace in the
    // snapshots.
    live.At(2, SdlKey(SDL_KEYDOWN, SDL_SCANCODE_W, /*repeat=*/true));
    live.At(2, SdlKey(SDL_KEYDOWN, SDL_SCANCODE_0));
    live.At(2, SdlButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    live.At(2, SdlWheel(2.0f));
    live.At(3, SdlMotion(110, 60));
    live.At(3, SdlButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    live.At(3, SdlKey(SDL_KEYUP, SDL_SCANCODE_W));
    // In pixels this is 0.5 * 1280 = 640 and 0.25 * 720 = 180, the position written in the
    // timeline.
    live.At(3, SdlFinger(SDL_FINGERDOWN, 5, 0.5f, 0.25f));
    live.At(4, SdlFinger(SDL_FINGERMOTION, 5, 0.75f, 0.25f));
    // The axes come one by one, so the stick goes through (1, 0) before (1, 1), and the timeline
    // spells out both steps. SDL's negative y becomes positive here.
    live.At(4, SdlAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    live.At(4, SdlAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767));  // pushed forward
    live.At(5, SdlFinger(SDL_FINGERUP, 5, 0.75f, 0.5f));
    live.At(5, SdlKey(SDL_KEYDOWN, SDL_SCANCODE_F12));
    live.At(5, SdlKey(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT));
    // Only x returns to rest. The y pushed in frame 4 stays, so the matching timeline entry is (0,
    // 1) and not (0, 0).
    live.At(6, SdlAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    live.At(6, SdlAxis(SDL_CONTROLLER_AXIS_RIGHTX, -32767));
    live.At(6, SdlAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000));  // past half way: pulled
    live.At(6, SdlPadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START));
    // 14000 is below half of 32767, yet the trigger stays held: letting go takes a lower value
    // than pulling does. The timeline therefore has no trigger entry for frame 7 and releases it
    // in frame 8, at 5000.
    live.At(7, SdlAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 14000));  // eased off, not yet let go
    live.At(7, SdlPadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START));
    live.At(8, SdlAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 5000));

    Result<InputTimeline> timeline = InputTimeline::Parse(R"([
        {"frame": 1, "type": "key", "key": "W", "down": true},
        {"frame": 1, "type": "pointer", "x": 200, "y": 100},
        {"frame": 2, "type": "key", "key": "Digit0", "down": true},
        {"frame": 2, "type": "button", "button": "left", "down": true},
        {"frame": 2, "type": "scroll", "y": 2},
        {"frame": 3, "type": "pointer", "x": 220, "y": 120},
        {"frame": 3, "type": "button", "button": "left", "down": false},
        {"frame": 3, "type": "key", "key": "W", "down": false},
        {"frame": 3, "type": "touch", "id": 5, "phase": "began", "x": 640, "y": 180},
        {"frame": 4, "type": "touch", "id": 5, "phase": "moved", "x": 960, "y": 180},
        {"frame": 4, "type": "stick", "x": 1, "y": 0},
        {"frame": 4, "type": "stick", "x": 1, "y": 1},
        {"frame": 5, "type": "touch", "id": 5, "phase": "ended", "x": 960, "y": 360},
        {"frame": 5, "type": "key", "key": "F12", "down": true},
        {"frame": 5, "type": "key", "key": "LeftShift", "down": true},
        {"frame": 6, "type": "stick", "x": 0, "y": 1},
        {"frame": 6, "type": "rightstick", "x": -1, "y": 0},
        {"frame": 6, "type": "pad", "button": "righttrigger", "down": true},
        {"frame": 6, "type": "pad", "button": "start", "down": true},
        {"frame": 7, "type": "pad", "button": "start", "down": false},
        {"frame": 8, "type": "pad", "button": "righttrigger", "down": false}
    ])",
                                                          "replay.json");
    ASSERT_TRUE(timeline) << timeline.Message();

    // The last events fall in frame 8; the ninth frame checks that both runs also settle alike,
    // with the edges gone.
    const std::vector<std::string> fromDevices = Record(live, 9);
    const std::vector<std::string> fromTimeline = Record(*timeline, 9);
    for (size_t frame = 0; frame < fromDevices.size(); ++frame)
        EXPECT_EQ(fromTimeline[frame], fromDevices[frame]) << "frame " << frame + 1;
    // The runs did something: the pointer moved and the stick went to full travel.
    EXPECT_NE(fromDevices[0], fromDevices[6]);
    // Index 3 is frame 4, where the raw stick (1, 1) is shortened to length 1, so x reads 0.707.
    EXPECT_NE(fromDevices[3].find("stick(0.707"), std::string::npos) << fromDevices[3];
    // The right stick is written just before the first pad button, so this text can only be its
    // value.
    EXPECT_NE(fromDevices[5].find("(-1.000000,0.000000) pad0"), std::string::npos) << fromDevices[5];
    EXPECT_NE(fromDevices[5].find("pad8HP"), std::string::npos) << "the trigger pulled: " << fromDevices[5];
    EXPECT_NE(fromDevices[6].find("pad8H "), std::string::npos) << "still held while eased off: " << fromDevices[6];
    // R without H: the release shows and the trigger is no longer held.
    EXPECT_NE(fromDevices[7].find("pad8R"), std::string::npos) << "let go: " << fromDevices[7];
}

}  // namespace
}  // namespace tank::testing

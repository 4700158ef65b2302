/*
 * Feeds Input with events that a test has queued by frame number, in place of a real device. The
 * small builders make one event each, At files it under a frame, and Poll appends that frame's
 * events in the order they were queued. Events may be queued at any time before their frame is
 * polled.
 */
#pragma once
// An input source for tests: events queued for given frames, handed over when Input polls those frames.
#include <map>
#include <vector>

#include "platform/input/input_source.h"

namespace tank::testing {

class ScriptedSource final : public InputSource {
public:
    void At(int64_t frame, InputEvent event) { _events[frame].push_back(event); }
    void Poll(int64_t frame, std::vector<InputEvent>& out) override {
        auto found = _events.find(frame);
        // Only an exact match counts: events of a skipped frame are not made up for later, and
        // polling a frame twice repeats them.
        if (found != _events.end()) out.insert(out.end(), found->second.begin(), found->second.end());
    }

private:
    std::map<int64_t, std::vector<InputEvent>> _events;
};

inline InputEvent KeyEvent(Key key, bool down) {
    InputEvent event;
    event.Kind = InputEvent::Type::Key;
    event.KeyCode = key;
    event.Down = down;
    return event;
}

inline InputEvent TouchEvent(int64_t id, TouchPhase phase, glm::vec2 position) {
    InputEvent event;
    event.Kind = InputEvent::Type::Touch;
    event.TouchId = id;
    event.Phase = phase;
    event.Position = position;
    return event;
}

// Serves pointer, scroll and stick alike, since all three carry their value in Position.
inline InputEvent VectorEvent(InputEvent::Type kind, glm::vec2 value) {
    InputEvent event;
    event.Kind = kind;
    event.Position = value;
    return event;
}

inline InputEvent PadEvent(GamepadButton button, bool down) {
    InputEvent event;
    event.Kind = InputEvent::Type::Pad;
    event.PadButton = button;
    event.Down = down;
    return event;
}

inline InputEvent ButtonEvent(PointerButton button, bool down) {
    InputEvent event;
    event.Kind = InputEvent::Type::PointerButton;
    event.Button = button;
    event.Down = down;
    return event;
}

}  // namespace tank::testing

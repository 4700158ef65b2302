/*
 * Writes an input event as a JSON object: the frame and type, then the fields that type uses. Enum
 * values go out by name through NameOf, and the types that carry a position share one helper.
 */
#include "app/replay/input_event_json.h"

#include <string_view>

namespace tank::app {
namespace {

template <class E>
std::string_view NameOf(E value) {
    // A linear search of the enum's table of names: the first entry with the value wins, and a
    // value without an entry gives an empty name.
    for (const auto& [name, candidate] : EnumNames<E>::Values)
        if (candidate == value) return name;
    return {};
}

}  // namespace

nlohmann::json InputEventJson(int64_t frame, const InputEvent& event) {
    // The inner pair starts with a string, so nlohmann builds an object here and not a list; the
    // fields below are added to it.
    nlohmann::json entry = {{"frame", frame}};
    // Captures `entry` by reference, so a call adds x and y to the object being built.
    const auto position = [&] {
        entry["x"] = event.Position.x;
        entry["y"] = event.Position.y;
    };
    switch (event.Kind) {
        case InputEvent::Type::Key:
            entry["type"] = "key";
            entry["key"] = NameOf(event.KeyCode);
            entry["down"] = event.Down;
            break;
        case InputEvent::Type::PointerMove:
            entry["type"] = "pointer";
            position();
            break;
        case InputEvent::Type::PointerButton:
            entry["type"] = "button";
            entry["button"] = NameOf(event.Button);
            entry["down"] = event.Down;
            break;
        case InputEvent::Type::Scroll:
            entry["type"] = "scroll";
            // The scroll amounts travel in Position, so they come out as x and y like a place on
            // the screen.
            position();
            break;
        case InputEvent::Type::Touch:
            entry["type"] = "touch";
            entry["id"] = event.TouchId;
            entry["phase"] = NameOf(event.Phase);
            position();
            break;
        case InputEvent::Type::Stick:
            entry["type"] = "stick";
            position();
            break;
        case InputEvent::Type::RightStick:
            entry["type"] = "rightstick";
            position();
            break;
        case InputEvent::Type::Pad:
            entry["type"] = "pad";
            entry["button"] = NameOf(event.PadButton);
            entry["down"] = event.Down;
            break;
        case InputEvent::Type::Text:
            entry["type"] = "text";
            // Copied up to the first zero character, so what follows it in the event's text is not
            // written.
            entry["text"] = std::string(event.Text.data());
            break;
        case InputEvent::Type::Focus:
            entry["type"] = "focus";
            // A focus event keeps its state in Down, which is written under the name "focused".
            entry["focused"] = event.Down;
            break;
    }
    return entry;
}

}  // namespace tank::app

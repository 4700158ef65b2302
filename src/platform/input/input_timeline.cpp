#include "platform/input/input_timeline.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/data_limits.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"

namespace tank {
namespace {

using nlohmann::json;

// Looks the string up in the enum's name table by exact match, so "w" does not find the key named
// "W". On failure `out` keeps its old value.
template <class E>
Status ReadName(const json& entry, const char* key, E& out) {
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) return Error{std::string("\"") + key + "\" must be a name"};
    const std::string& name = found->template get_ref<const std::string&>();
    for (const auto& [valueName, value] : EnumNames<E>::Values)
        if (valueName == name) {
            out = value;
            return Status::Success();
        }
    return Error{std::string("unknown ") + key + " \"" + name + "\""};
}

Status ReadBool(const json& entry, const char* key, bool& out) {
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_boolean())
        return Error{std::string("\"") + key + "\" must be true or false"};
    out = found->get<bool>();
    return Status::Success();
}

/// A missing coordinate reads as 0, so {"type": "scroll", "y": 1} is enough.
Status ReadVector(const json& entry, glm::vec2& out) {
    const char* axes[] = {"x", "y"};
    for (int i = 0; i < 2; ++i) {
        auto found = entry.find(axes[i]);
        if (found == entry.end()) continue;
        if (!found->is_number()) return Error{std::string("\"") + axes[i] + "\" must be a number"};
        if (!DataLimits::IsUsableNumber(found->get<double>()))
            return Error{std::string("\"") + axes[i] + "\" must be a number between -1e6 and 1e6"};
        out[i] = found->get<float>();
    }
    return Status::Success();
}

/// A pointer position: x, y, or a target path.
Status ReadPosition(const json& entry, InputEvent& event, std::string& target) {
    auto found = entry.find("target");
    if (found == entry.end()) return ReadVector(entry, event.Position);
    // An empty path is refused because Poll takes an empty target to mean that the event carries
    // its own position.
    if (!found->is_string() || found->get_ref<const std::string&>().empty())
        return Error{"\"target\" must be an object path"};
    if (entry.contains("x") || entry.contains("y")) return Error{"give either \"target\" or x, y"};
    target = found->get<std::string>();
    return Status::Success();
}

/// Length of the longest prefix of `text` that fits one event without splitting a UTF-8 sequence.
size_t TextChunk(std::string_view text) {
    if (text.size() <= InputEvent::kTextCapacity) return text.size();
    // text[length] is the first byte left out; if it is a continuation byte, the cut falls inside
    // a character. Eleven 3-byte characters make 33 bytes: byte 31 belongs to the character
    // starting at 30, so the chunks are 30 and 3 bytes. Valid UTF-8 backs up three bytes at most,
    // so the result stays above 0, which the splitting loop in Parse needs to move on.
    size_t length = InputEvent::kTextCapacity;
    // Continuation bytes are 10xxxxxx: back up to the start of a character.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return length;
}

Status ReadEvent(const json& entry, InputEvent& event, std::string& target) {
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) return Error{"\"type\" must be a name"};
    const std::string& name = type->get_ref<const std::string&>();
    if (name == "key") {
        event.Kind = InputEvent::Type::Key;
        if (Status key = ReadName(entry, "key", event.KeyCode); !key) return key;
        return ReadBool(entry, "down", event.Down);
    }
    if (name == "pointer") {
        event.Kind = InputEvent::Type::PointerMove;
        return ReadPosition(entry, event, target);
    }
    if (name == "button") {
        event.Kind = InputEvent::Type::PointerButton;
        if (Status button = ReadName(entry, "button", event.Button); !button) return button;
        return ReadBool(entry, "down", event.Down);
    }
    if (name == "scroll") {
        event.Kind = InputEvent::Type::Scroll;
        return ReadVector(entry, event.Position);
    }
    if (name == "touch") {
        event.Kind = InputEvent::Type::Touch;
        auto id = entry.find("id");
        if (id == entry.end() || !id->is_number_integer()) return Error{"\"id\" must be an integer"};
        event.TouchId = id->get<int64_t>();
        if (Status phase = ReadName(entry, "phase", event.Phase); !phase) return phase;
        if (event.Phase == TouchPhase::Stationary) return Error{"a touch event cannot be \"stationary\""};
        return ReadPosition(entry, event, target);
    }
    if (name == "stick") {
        event.Kind = InputEvent::Type::Stick;
        return ReadVector(entry, event.Position);
    }
    if (name == "rightstick") {
        event.Kind = InputEvent::Type::RightStick;
        return ReadVector(entry, event.Position);
    }
    if (name == "pad") {
        event.Kind = InputEvent::Type::Pad;
        if (Status button = ReadName(entry, "button", event.PadButton); !button) return button;
        return ReadBool(entry, "down", event.Down);
    }
    if (name == "text") {
        event.Kind = InputEvent::Type::Text;
        auto text = entry.find("text");
        if (text == entry.end() || !text->is_string() || text->get_ref<const std::string&>().empty())
            return Error{"\"text\" must be a non-empty string"};
        return Status::Success();  // split into events by the caller
    }
    if (name == "focus") {
        event.Kind = InputEvent::Type::Focus;
        return ReadBool(entry, "focused", event.Down);
    }
    return Error{"unknown type \"" + name + "\""};
}

}  // namespace

Result<InputTimeline> InputTimeline::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) return Error{file.string() + ": cannot be opened"};
    std::stringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

Result<InputTimeline> InputTimeline::Parse(std::string_view text, const std::string& origin) {
    Result<json> parsed = ParseJson(text, origin);
    if (!parsed) return Error{parsed.Message()};
    const json& root = *parsed;
    if (!root.is_array()) return Error{origin + ": expected a list of events"};
    InputTimeline timeline;
    timeline._entries.reserve(root.size());
    for (size_t i = 0; i < root.size(); ++i) {
        const json& entry = root[i];
        const std::string where = origin + ": [" + std::to_string(i) + "]: ";
        if (!entry.is_object()) return Error{where + "expected an object"};
        auto frame = entry.find("frame");
        if (frame == entry.end() || !frame->is_number_integer() || frame->get<int64_t>() < 0)
            return Error{where + "\"frame\" must be a whole number from 0"};
        Entry added{frame->get<int64_t>(), {}, {}};
        if (Status event = ReadEvent(entry, added.Event, added.Target); !event) return Error{where + event.Message()};
        if (added.Event.Kind != InputEvent::Type::Text) {
            timeline._entries.push_back(std::move(added));
            continue;
        }
        for (std::string_view text = entry["text"].get_ref<const std::string&>(); !text.empty();) {
            const size_t length = TextChunk(text);
            added.Event.Text = {};
            text.copy(added.Event.Text.data(), length);
            timeline._entries.push_back(added);
            text.remove_prefix(length);
        }
    }
    std::stable_sort(timeline._entries.begin(), timeline._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.Frame < b.Frame; });
    return timeline;
}

void InputTimeline::Poll(int64_t frame, std::vector<InputEvent>& out) {
    // With entries on frames 2, 2 and 5, a poll for frame 3 emits the first two and stops at the
    // third. An entry on frame 0 comes out with the first poll. Dropped events move the cursor
    // too, so they are not tried again.
    for (; _next < _entries.size() && _entries[_next].Frame <= frame; ++_next) {
        const Entry& entry = _entries[_next];
        if (entry.Target.empty()) {
            out.push_back(entry.Event);
            continue;
        }
        // Looked up only now because the object may move or appear during play. With no resolver
        // set, every targeted event is dropped.
        const std::optional<glm::vec2> at = _resolver ? _resolver(entry.Target) : std::nullopt;
        if (!at) {
            Log::Warning("Input timeline, frame {}: no object at \"{}\" to point at; event dropped", entry.Frame,
                         entry.Target);
            continue;
        }
        InputEvent event = entry.Event;
        event.Position = *at;
        out.push_back(event);
    }
}

}  // namespace tank

#include "platform/input/input_timeline.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>


namespace tank {
namespace {

using nlohmann::json;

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
        out[i] = found->get<float>();
    }
    return Status::Success();
}

Status ReadEvent(const json& entry, InputEvent& event) {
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
        return ReadVector(entry, event.Position);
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
        return ReadVector(entry, event.Position);
    }
    if (name == "stick") {
        event.Kind = InputEvent::Type::Stick;
        return ReadVector(entry, event.Position);
    }
    return Error{"unknown type \"" + name + "\""};
}

}  // namespace

Result<InputTimeline> InputTimeline::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) return Error{file.string() + ": cannot open"};
    std::stringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

Result<InputTimeline> InputTimeline::Parse(std::string_view text, const std::string& origin) {
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return Error{origin + ": not valid JSON"};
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
        Entry added{frame->get<int64_t>(), {}};
        if (Status event = ReadEvent(entry, added.Event); !event) return Error{where + event.Message()};
        timeline._entries.push_back(added);
    }
    std::stable_sort(timeline._entries.begin(), timeline._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.Frame < b.Frame; });
    return timeline;
}

void InputTimeline::Poll(int64_t frame, std::vector<InputEvent>& out) {
    for (; _next < _entries.size() && _entries[_next].Frame <= frame; ++_next) out.push_back(_entries[_next].Event);
}

}  // namespace tank

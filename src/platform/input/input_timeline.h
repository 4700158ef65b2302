#pragma once
// Recorded input to replay: a JSON list of events, each on a frame, fed to Input like a live device.
//
//   [{"frame": 1, "type": "key", "key": "W", "down": true},
//    {"frame": 2, "type": "pointer", "x": 320, "y": 200},
//    {"frame": 2, "type": "button", "button": "left", "down": true},
//    {"frame": 3, "type": "scroll", "y": 1},
//    {"frame": 4, "type": "touch", "id": 1, "phase": "began", "x": 10, "y": 20},
//    {"frame": 5, "type": "stick", "x": 0.0, "y": 1.0},
//    {"frame": 5, "type": "rightstick", "x": 1.0, "y": 0.0},
//    {"frame": 5, "type": "pad", "button": "righttrigger", "down": true},
//    {"frame": 6, "type": "text", "text": "金币"},
//    {"frame": 7, "type": "focus", "focused": false},
//    {"frame": 8, "type": "pointer", "target": "Canvas/Panel/PlayButton"},
//    {"frame": 9, "type": "touch", "id": 1, "phase": "began", "target": "Canvas/Stick"}]
//
// "frame" is the engine's frame count (the first frame is 1); events of one frame apply in file order.
// A pointer or touch event with a "target" in place of x, y goes to the centre of the object at that path
// (root name, then children), as the target resolver finds it when the event is played; text longer than
// one event holds is split into several events.
#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/input/input_source.h"

namespace tank {

class InputTimeline final : public InputSource {
public:
    struct Entry {
        int64_t Frame = 0;
        InputEvent Event;
        /// Path of the object whose centre becomes Event.Position when played; empty: the position as given.
        std::string Target;
    };

    /// Where the object at a path is now, in pixels from the top left of the window; nullopt when there is none.
    using TargetResolver = std::function<std::optional<glm::vec2>(std::string_view path)>;

    /// Reads a timeline file; errors name the file and the entry ("input.json: [3]: unknown key \"Q1\"").
    static Result<InputTimeline> Load(const std::filesystem::path& file);
    /// Reads a timeline from JSON text; `origin` names it in errors.
    static Result<InputTimeline> Parse(std::string_view text, const std::string& origin);

    /// Entries sorted by frame, file order kept within a frame.
    const std::vector<Entry>& Entries() const { return _entries; }

    /// Finds the positions of targeted events from now on.
    void SetTargetResolver(TargetResolver resolver) { _resolver = std::move(resolver); }

    /// Emits every not yet emitted entry due by `frame` (late ones too, so nothing is lost). A targeted event
    /// whose target cannot be found is dropped with a warning.
    void Poll(int64_t frame, std::vector<InputEvent>& out) override;

private:
    std::vector<Entry> _entries;
    TargetResolver _resolver;
    size_t _next = 0;
};

}  // namespace tank

#pragma once
// Recorded input to replay: a JSON list of events, each on a frame, fed to Input like a live device.
//
//   [{"frame": 1, "type": "key", "key": "W", "down": true},
//    {"frame": 2, "type": "pointer", "x": 320, "y": 200},
//    {"frame": 2, "type": "button", "button": "left", "down": true},
//    {"frame": 3, "type": "scroll", "y": 1},
//    {"frame": 4, "type": "touch", "id": 1, "phase": "began", "x": 10, "y": 20},
//    {"frame": 5, "type": "stick", "x": 0.0, "y": 1.0}]
//
// "frame" is the engine's frame count (the first frame is 1); events of one frame apply in file order.
#include <cstdint>
#include <filesystem>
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
    };

    /// Reads a timeline file; errors name the file and the entry ("input.json: [3]: unknown key \"Q1\"").
    static Result<InputTimeline> Load(const std::filesystem::path& file);
    /// Reads a timeline from JSON text; `origin` names it in errors.
    static Result<InputTimeline> Parse(std::string_view text, const std::string& origin);

    /// Entries sorted by frame, file order kept within a frame.
    const std::vector<Entry>& Entries() const { return _entries; }

    /// Emits every not yet emitted entry due by `frame` (late ones too, so nothing is lost).
    void Poll(int64_t frame, std::vector<InputEvent>& out) override;

private:
    std::vector<Entry> _entries;
    size_t _next = 0;
};

}  // namespace tank

// Input timelines (--input): any text is refused with a message or played to the end, targets included.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/input/input_timeline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tank::Result<tank::InputTimeline> timeline =
        tank::InputTimeline::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!timeline) return 0;
    timeline->SetTargetResolver([](std::string_view path) -> std::optional<glm::vec2> {
        if (path.size() % 2 == 0) return std::nullopt;
        return glm::vec2(static_cast<float>(path.size()), 1.0f);
    });
    std::vector<tank::InputEvent> events;
    const int64_t last = timeline->Entries().empty() ? 0 : timeline->Entries().back().Frame;
    // Two polls: one part way, one at the last frame, so late entries are handed over too.
    timeline->Poll(last / 2, events);
    timeline->Poll(last, events);
    return 0;
}

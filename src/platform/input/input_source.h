#pragma once
// Something that reports input events each frame: the window's devices, or a recorded timeline.
#include <cstdint>
#include <vector>

#include "platform/input/input_event.h"

namespace tank {

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Appends the events that arrived for frame `frame` (the engine's frame count, first frame 1).
    virtual void Poll(int64_t frame, std::vector<InputEvent>& out) = 0;
};

}  // namespace tank

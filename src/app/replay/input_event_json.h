#pragma once
// One input event as an entry of an input timeline file (the --input format), so that what a run was fed can
// be written down and fed again.
#include <nlohmann/json.hpp>

#include <cstdint>

#include "platform/input/input_event.h"

namespace tank::app {

/// {"frame": F, "type": ...} with the fields InputTimeline reads back to the same event.
nlohmann::json InputEventJson(int64_t frame, const InputEvent& event);

}  // namespace tank::app

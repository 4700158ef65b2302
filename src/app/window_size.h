#pragma once
// The --window-size value: "WxH" in screen points.
#include <glm/ext/vector_int2.hpp>

#include <optional>
#include <string_view>

namespace tank::app {

/// "1024x768" → (1024, 768); nothing unless both sides are whole numbers from 64 to 16384.
std::optional<glm::ivec2> ParseWindowSize(std::string_view value);

}  // namespace tank::app

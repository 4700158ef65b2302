#pragma once
// The --window-size value: "WxH" in screen points.
#include <glm/ext/vector_int2.hpp>

#include <optional>
#include <string_view>

namespace tank::app {

/// Limits of each side, screen points.
inline constexpr int kSmallestWindowSide = 64;
inline constexpr int kLargestWindowSide = 16384;

/// "1024x768" → (1024, 768); nothing unless both sides are whole numbers from kSmallestWindowSide to
/// kLargestWindowSide.
std::optional<glm::ivec2> ParseWindowSize(std::string_view value);

}  // namespace tank::app

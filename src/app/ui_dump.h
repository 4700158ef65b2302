#pragma once
// What the player sees of the screen-space UI, for end-to-end checks (--dump-ui): every active element of the
// live screen canvases, in draw order, with its object path, kind, text or picture, whether it shows, and its
// rectangle in window pixels from the top left (as --input aims pointers).
#include <nlohmann/json.hpp>

#include <filesystem>

#include "platform/core/result.h"

namespace tank::app::UiDump {

/// {"screen": [w, h], "elements": [{"path", "kind", "shown", "rect": [x, y, w, h], "text"?, "sprite"?,
/// "interactable"?, "overflows"?}]}: "sprite" is an image's picture by its atlas name; "overflows" marks a shown
/// translation too long for its box even at its smallest size.
/// An element shows when its opacity (canvas groups included) and its size on the screen are above zero.
nlohmann::json Describe();
/// Writes Describe() to `file`, indented.
[[nodiscard]] Status Write(const std::filesystem::path& file);

}  // namespace tank::app::UiDump

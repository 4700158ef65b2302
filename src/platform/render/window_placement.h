#pragma once
// Where a window opens: on the display it was last on (the first one when that display is gone), no larger than that
// display's usable area and wholly inside it, so a window remembered on a monitor since unplugged, or at a size the
// screen has lost, never opens out of sight.
#include <glm/ext/vector_int2.hpp>

#include <optional>
#include <vector>

namespace tank {

/// A rectangle on the desktop, screen points, from its top left corner.
struct ScreenRect {
    glm::ivec2 Position{0, 0};
    glm::ivec2 Size{0, 0};

    bool operator==(const ScreenRect&) const = default;
};

struct WindowPlacement {
    int Display = 0;
    ScreenRect Rect;
};

/// The place for a window of `size` wanting to be at `position` (centred when nothing) on display `display`, among
/// the usable areas of `displays`. With no display known the wish stands as it is.
WindowPlacement PlaceWindow(glm::ivec2 size, std::optional<glm::ivec2> position, int display,
                            const std::vector<ScreenRect>& displays);

}  // namespace tank

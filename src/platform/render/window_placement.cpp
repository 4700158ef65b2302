/*
 * Picks the display, shrinks the size to fit it, then clamps the position into the space left
 * over.
 */
#include "platform/render/window_placement.h"

#include <glm/common.hpp>

namespace tank {

WindowPlacement PlaceWindow(glm::ivec2 size, std::optional<glm::ivec2> position, int display,
                            const std::vector<ScreenRect>& displays) {
    if (displays.empty()) return {display, {position.value_or(glm::ivec2(0, 0)), size}};
    const int on = display >= 0 && display < static_cast<int>(displays.size()) ? display : 0;
    const ScreenRect& area = displays[static_cast<size_t>(on)];
    WindowPlacement placed{on, {}};
    placed.Rect.Size = glm::clamp(size, glm::ivec2(1, 1), glm::max(area.Size, glm::ivec2(1, 1)));
    // On a 1920x1080 area starting at x 1920, a 1280x720 window has 640x360 to spare: centred it
    // opens at (2240, 180), and a wanted x of 5000 becomes 2560.
    const glm::ivec2 room = area.Size - placed.Rect.Size;
    const glm::ivec2 wanted = position ? *position : area.Position + room / 2;
    placed.Rect.Position = glm::clamp(wanted, area.Position, area.Position + room);
    return placed;
}

}  // namespace tank

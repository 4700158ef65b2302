#pragma once
// An axis-aligned rectangle of the screen-space UI, and the 2D placement that maps a UI object's own space to
// the screen. UI space: pixels from the bottom left of the window, y up (the window's GL convention); pointer
// positions from Input (top left, y down) go through ScreenFromPointer first.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tank::ui {

struct UiRect {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};

    glm::vec2 Size() const { return Max - Min; }
    glm::vec2 Center() const { return (Min + Max) * 0.5f; }
    /// Edges included, so adjacent rectangles share their border.
    bool Contains(glm::vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
};

/// Applies a 2D affine placement (column-major 3 × 3) to a point.
inline glm::vec2 Apply(const glm::mat3& placement, glm::vec2 point) {
    return glm::vec2(placement * glm::vec3(point, 1.0f));
}

/// UI space (bottom left, y up) from Input's pointer pixels (top left, y down) on a screen `screenHeight` tall.
inline glm::vec2 ScreenFromPointer(glm::vec2 pointer, float screenHeight) {
    return {pointer.x, screenHeight - pointer.y};
}
/// Input's pointer pixels from UI space; its own inverse.
inline glm::vec2 PointerFromScreen(glm::vec2 screen, float screenHeight) { return {screen.x, screenHeight - screen.y}; }

}  // namespace tank::ui

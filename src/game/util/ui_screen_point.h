#pragma once
// Screen points for UI code: pointer pixels (top left, y down, as Input and the touch detector give them) turned
// into UI space (bottom left, y up), and a UI element put with its pivot on such a point, whatever its anchors.
#include <glm/vec2.hpp>

namespace tank::ui {
class RectTransform;
}

namespace tank::game::UiScreenPoint {

/// A pointer position (pixels, top left) in UI space (pixels, bottom left).
glm::vec2 FromPointer(glm::vec2 pointer);
/// Moves `element` (through its anchored position) so that its pivot lies on `uiPoint` (UI space).
void PlaceAt(ui::RectTransform& element, glm::vec2 uiPoint);
/// Where the pivot of `element` lies, UI space.
glm::vec2 PivotOf(const ui::RectTransform& element);

}  // namespace tank::game::UiScreenPoint

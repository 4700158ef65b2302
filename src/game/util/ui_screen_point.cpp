/*
 * Converts between pointer pixels, UI space and the units of an element's parent. PlaceAt measures
 * where the pivot is and where it should be in the parent's units, then shifts the anchored
 * position by the difference.
 */
#include "game/util/ui_screen_point.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <cmath>

#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace tank::game::UiScreenPoint {
namespace {

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }

/// UI space to the units the element's anchored position is in (its parent's), or nothing for a flat parent.
bool ToParentUnits(const ui::RectTransform& element, glm::vec2 uiPoint, glm::vec2& out) {
    const Transform* parent = element.GetTransform().Parent();
    const glm::mat3 toRoot = parent ? ui::RectTransform::FrameOf(parent->GetGameObject()).ToRoot : glm::mat3(1.0f);
    if (std::abs(glm::determinant(toRoot)) < 1e-12f) return false;
    out = Apply(glm::inverse(toRoot), uiPoint);
    return true;
}

}  // namespace

// On a screen 1080 high, a pointer y of 100 becomes 980.
glm::vec2 FromPointer(glm::vec2 pointer) { return {pointer.x, static_cast<float>(Screen::Size().y) - pointer.y}; }

// The pivot is the origin of the element's local space.
glm::vec2 PivotOf(const ui::RectTransform& element) { return Apply(element.LocalToScreen(), glm::vec2(0.0f)); }

void PlaceAt(ui::RectTransform& element, glm::vec2 uiPoint) {
    glm::vec2 target, now;
    // Under a parent scaled to zero the frame has no inverse, so the element stays where it is.
    if (!ToParentUnits(element, uiPoint, target) || !ToParentUnits(element, PivotOf(element), now)) return;
    element.SetAnchoredPosition(element.AnchoredPosition() + target - now);
}

}  // namespace tank::game::UiScreenPoint

#pragma once
// Where UI elements are on the screen, and the world point behind one of them.
#include <glm/vec3.hpp>

#include "platform/scene/layers.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_rect.h"

namespace tank {
class Camera;
}

namespace tank::game::TransformExtension {

/// From the element's world corners: the bottom-left corner to the top-right one, in screen pixels.
ui::UiRect GetScreenCoordinates(const ui::RectTransform& uiElement);
/// A ray from `camera` through the centre of the element, up to 10000 units on `groundMask`: the hit moved 5 units
/// back towards the camera; without a hit, the element's own world position.
glm::vec3 GetDestinationWorldPoint(const ui::RectTransform& rectTransform, const Camera& camera, LayerMask groundMask);
/// The UI variant for a UI element, otherwise the destination's world position.
glm::vec3 GetDestinationWorldPoint(const Transform& destination, const Camera& camera, LayerMask groundMask);

}  // namespace tank::game::TransformExtension

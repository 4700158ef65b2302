/*
 * Turns a UI element's place on the screen into a point in the world. The Transform overload hands
 * elements with a RectTransform to the rectangle overload, which casts a ray through the element's
 * centre; other transforms just yield their position.
 */
#include "game/util/screen_point_extensions.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"

namespace tank::game::TransformExtension {
namespace {
constexpr float kRayLength = 10000.0f;
constexpr float kBackTowardsCamera = 5.0f;
}  // namespace

ui::UiRect GetScreenCoordinates(const ui::RectTransform& uiElement) {
    const auto corners = uiElement.WorldCorners();  // bottom-left, top-left, top-right, bottom-right
    // Two opposite corners describe the element fully only while its edges run parallel to the
    // screen's.
    return ui::UiRect{corners[0], corners[2]};
}

glm::vec3 GetDestinationWorldPoint(const ui::RectTransform& rectTransform, const Camera& camera, LayerMask groundMask) {
    const ui::UiRect rect = GetScreenCoordinates(rectTransform);
    const glm::vec2 centre = rect.Center();
    const Camera::Ray ray =
        camera.ScreenPointToRay(ui::PointerFromScreen(centre, static_cast<float>(Screen::Size().y)));
    RaycastHit hit;
    // The step back runs along the ray, not the surface normal: with a unit direction, a hit 50
    // units away gives a point 45 units away.
    if (Physics::Raycast(ray.Origin, ray.Direction, kRayLength, groundMask, hit))
        return hit.Point - ray.Direction * kBackTowardsCamera;
    return rectTransform.GetTransform().Position();
}

glm::vec3 GetDestinationWorldPoint(const Transform& destination, const Camera& camera, LayerMask groundMask) {
    if (const auto* rect = destination.GetGameObject().GetComponent<ui::RectTransform>())
        return GetDestinationWorldPoint(*rect, camera, groundMask);
    return destination.Position();
}

}  // namespace tank::game::TransformExtension

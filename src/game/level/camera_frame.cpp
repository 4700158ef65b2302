/*
 * Turns a camera point's near-edge offset into a viewing depth and hands it to the camera together
 * with the width.
 */
#include "game/level/camera_frame.h"

#include <glm/geometric.hpp>

#include "platform/data/component_registration.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace tank::game {

void CameraFrame::Describe(TypeBuilder<CameraFrame>& type) {
    type.Field("_width", &CameraFrame::_width).Field("_nearEdge", &CameraFrame::_nearEdge);
}

TANK_REGISTER_COMPONENT(CameraFrame);

void CameraFrame::ApplyTo(Camera& camera) const {
    // The dot product is the depth along the view: forward (0, -0.6, 0.8) and edge (0, -5, 10)
    // give 3 + 8 = 11.
    camera.KeepWidthInView(_width, glm::dot(_nearEdge, camera.GetTransform().Forward()));
}

}  // namespace tank::game

/*
 * Turns objects by the main camera in two ways: RotateInCamera copies the camera's orientation
 * wherever the object stands, while RotateToCamera uses the line between their positions. Both
 * keep a stored camera reference and leave the rotation alone while it is empty.
 */
#include "game/util/camera_facing.h"

#include <glm/geometric.hpp>

#include "platform/core/vector_rules.h"
#include "platform/data/component_registration.h"
#include "platform/scene/transform.h"

namespace tank::game {
namespace {
constexpr float kMinFlatDistance = 0.00001f;
}  // namespace

void RotateInCamera::OnEnable() {
    _camera = Camera::Main();
    Align();
}

void RotateInCamera::Align() {
    const Camera* camera = _camera.Get();
    if (!camera) return;
    Transform& own = GetTransform();
    const Transform& view = camera->GetTransform();
    if (!_onlyY) {
        own.SetForward(view.Forward());
        return;
    }
    // Pitch and roll stay the object's own; only the yaw is replaced.
    const glm::vec3 angles = own.EulerAngles();
    own.SetEulerAngles({angles.x, view.EulerAngles().y, angles.z});
}

void RotateToCamera::Update() {
    const Camera* camera = _camera.Get();
    if (!camera) return;
    glm::vec3 away = GetTransform().Position() - camera->GetTransform().Position();
    // Dropping the height difference keeps the turn level: an offset of (3, 7, 4) becomes (3, 0,
    // 4) with length 5, so forward is (0.6, 0, 0.8).
    away.y = 0.0f;
    const float distance = glm::length(away);
    // Straight above or below the camera the direction is undefined: keep the rotation.
    if (distance > kMinFlatDistance) GetTransform().SetForward(away / distance);
}

void RotateInCamera::Describe(TypeBuilder<RotateInCamera>& type) { type.Field("_onlyY", &RotateInCamera::_onlyY); }

TANK_REGISTER_COMPONENT(RotateInCamera);
TANK_REGISTER_COMPONENT(RotateToCamera);

}  // namespace tank::game

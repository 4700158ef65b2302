/*
 * Keeps two endless tweens running on the indicator's transform, a bob and a spin, from enabling
 * until disabling. Both start from the rest pose, and EndAnimation has to kill them because loops
 * of -1 have no end of their own.
 */
#include "game/level/room_escape_indicator_animation.h"

#include "platform/data/component_registration.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace tank::game {

void RoomEscapeIndicatorAnimation::Describe(TypeBuilder<RoomEscapeIndicatorAnimation>& type) {
    type.Field("_localPositionDif", &RoomEscapeIndicatorAnimation::_localPositionDif)
        .Field("_positionDuration", &RoomEscapeIndicatorAnimation::_positionDuration)
        .Field("_rotationDuration", &RoomEscapeIndicatorAnimation::_rotationDuration)
        .Method("StartAnimation", &RoomEscapeIndicatorAnimation::StartAnimation)
        .Method("EndAnimation", &RoomEscapeIndicatorAnimation::EndAnimation);
}

TANK_REGISTER_COMPONENT(RoomEscapeIndicatorAnimation);

void RoomEscapeIndicatorAnimation::StartAnimation() {
    ResetPose();
    Transform& transform = GetTransform();
    Tweens::Kill(transform);
    // Yoyo runs every second loop backwards, so out and back together take twice
    // _positionDuration, 2 s at the default.
    Tweens::LocalMoveZ(transform, _localPositionDif, _positionDuration).SetLoops(-1, LoopType::Yoyo);
    // A whole turn per cycle, each cycle adding another, rather than the shortest way (which is none);
    // linear so that the spin keeps one speed.
    Tweens::LocalRotate(transform, glm::vec3(0.0f, 0.0f, -360.0f), _rotationDuration, Tweens::RotateMode::FullTurn)
        .SetEase(EaseType::Linear)
        .SetLoops(-1, LoopType::Incremental);
}

void RoomEscapeIndicatorAnimation::EndAnimation() {
    ResetPose();
    Tweens::Kill(GetTransform());
}

// glm::quat takes w first, so 1, 0, 0, 0 is the identity rotation.
void RoomEscapeIndicatorAnimation::ResetPose() {
    GetTransform().SetLocalPosition(glm::vec3(0.0f));
    GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace tank::game

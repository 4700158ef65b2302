/*
 * Keeps one rig transform that moves between rooms. The rig is resolved on demand, so Awake only
 * makes an early attempt and every room change asks again. A change runs in a fixed order: the
 * bounds are stored, the glide starts, input is reset and the band is published.
 */
#include "game/player/character_camera_handler.h"

#include "game/flow/in_game_events.h"
#include "game/level/camera_frame.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/events/event_bus.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace tank::game {

void CharacterCameraHandler::Describe(TypeBuilder<CharacterCameraHandler>& type) {
    type.Field("_moveTime", &CharacterCameraHandler::_moveTime)
        .Field("_zFollowOffset", &CharacterCameraHandler::_zFollowOffset)
        .Field("_virtualCamera", &CharacterCameraHandler::_virtualCamera);
}

TANK_REGISTER_COMPONENT(CharacterCameraHandler);

void CharacterCameraHandler::Awake() { FindRig(); }

Transform* CharacterCameraHandler::FindRig() {
    if (Transform* rig = _virtualCamera.Get()) return rig;
    // The rig may come with a level scene loaded after this handler woke.
    if (Camera* camera = Camera::Main()) _virtualCamera = camera->GetTransform();
    return _virtualCamera.Get();
}

bool CharacterCameraHandler::IsCameraWithinPosition(const CameraBounds& cameraBounds,
                                                    const GameObject* character) const {
    if (!character) return false;
    const float z = character->GetTransform().Position().z;
    // x is the low end and y the high end of a z range: with (10, 20) a tank at z 20 is inside,
    // one at 20.5 is not.
    return cameraBounds.CameraYBounds.x <= z && z <= cameraBounds.CameraYBounds.y;
}

void CharacterCameraHandler::SetCameraPosition(const CameraBounds& cameraBounds, bool force) {
    // Stored first, so listeners called below already read the new room from CurrentCameraBounds.
    _currentCameraBounds = cameraBounds;
    Transform* rig = FindRig();
    // Running glides are left alone: the new one takes over from wherever the rig is.
    if (Transform* point = cameraBounds.CameraPoint.Get(); rig && point) {
        Tweens::Move(*rig, point->Position(), force ? kForcedMoveTime : _moveTime);
        // The frame is applied as the glide starts, not when it ends, and needs a Camera on the
        // rig's own object.
        const CameraFrame* frame = point->GetGameObject().GetComponent<CameraFrame>();
        if (Camera* camera = rig->GetGameObject().GetComponent<Camera>(); frame && camera) frame->ApplyTo(*camera);
    }
    OnInputReset.Raise();
    Engine::Get().Events().Publish(InGameEvents::OnCameraPositionChanged, cameraBounds.CameraYBounds);
}

}  // namespace tank::game

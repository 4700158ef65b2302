#pragma once
// Moves the camera from room to room: tells whether the player's tank stands in a room's entry band,
// glides the camera rig to the new room's camera point (taking up the width that point asks it to keep), and
// announces the new band on the event bus ("OnCameraPositionChanged") so that the enemies of that room wake up.
#include "game/combat/notification.h"
#include "game/level/camera_bounds.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank {
class GameObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class CharacterCameraHandler : public Component {
public:
    /// Glide time when the room change is forced (level start), seconds.
    static constexpr float kForcedMoveTime = 0.01f;

    /// Raised at every room change, after the glide started and before the band is announced: whoever
    /// owns the player's input resets it here, so that a held touch does not carry into the new room.
    Notification<> OnInputReset;

    /// The tank's world z lies within the band's CameraYBounds, both ends included; false without a tank.
    bool IsCameraWithinPosition(const CameraBounds& cameraBounds, const GameObject* character) const;
    /// Makes `cameraBounds` current, glides the rig to its camera point (in kForcedMoveTime with `force`,
    /// else _moveTime), resets input and publishes "OnCameraPositionChanged" with the band.
    void SetCameraPosition(const CameraBounds& cameraBounds, bool force);

    /// Bounds of the current room (an empty record before the first room change).
    const CameraBounds& CurrentCameraBounds() const { return _currentCameraBounds; }
    /// The transform the handler moves, or nullptr when the scene has no camera.
    Transform* VirtualCamera() const { return _virtualCamera.Get(); }

    void Awake() override;

    static void Describe(TypeBuilder<CharacterCameraHandler>& type);

private:
    /// The rig set in the data, else the main camera's transform; looked up again once it is gone.
    Transform* FindRig();

    /// Seconds of the glide to a new room's camera point.
    float _moveTime = 1.5f;
    /// Follow offset along z; the camera does not follow the tank within a room, so nothing reads it yet.
    float _zFollowOffset = -55.0f;
    Ref<Transform> _virtualCamera;
    CameraBounds _currentCameraBounds;
};

}  // namespace tank::game

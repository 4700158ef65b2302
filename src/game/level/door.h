#pragma once
// The panels that seal a room's exit, and the escape arrow shown while the way is open. A panel at scale
// one blocks the passage; at scale zero it is gone.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class Door : public Component {
public:
    Door();
    /// Seconds one panel takes to grow or shrink.
    static constexpr float kPanelSeconds = 0.5f;
    /// Longest random start delay of a panel when closing and when opening, seconds.
    static constexpr float kMaxCloseDelay = 0.2f;
    static constexpr float kMaxOpenDelay = 0.5f;
    /// Volume of the panels' sound.
    static constexpr float kMoveVolume = 0.7f;

    /// Closes: panels to scale one (at once with `force`), then hides the arrow. A panel's colliders
    /// block again once it stands at full size.
    void ShowDoor(bool force);
    /// Opens: panels to scale zero (at once with `force`), then shows the arrow. A panel's colliders
    /// stop blocking once it is gone.
    void HideDoor(bool force);

    const std::vector<Ref<Transform>>& DoorTransforms() const { return _doorTransforms; }
    Transform* ArrowTransform() const { return _arrowTransform.Get(); }

    static void Describe(TypeBuilder<Door>& type);

private:
    void ScalePanels(float target, bool force, float maxDelay);
    /// Colliders below a panel block while it stands (scale one) and let the tank through once it is gone.
    static void SetPanelBlocking(Transform& panel, bool blocking);
    void SetArrowActive(bool active);

    std::vector<Ref<Transform>> _doorTransforms;
    Ref<Transform> _arrowTransform;
    /// Played once when the panels start to move (not when forced into place).
    std::string _moveSound;
};

}  // namespace tank::game

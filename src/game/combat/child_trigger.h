#pragma once
// Passes on the trigger contacts of the object it sits on, so that a behaviour on a parent (a saw, a
// bullet's damage box) can hear the contacts of a child's trigger volume.
#include "game/combat/notification.h"
#include "platform/scene/component.h"

namespace tank {
class Collider;
}

namespace tank::game {

class ChildTrigger : public Component {
public:
    /// A collider entered this object's trigger volume.
    Notification<Collider&> TriggerEntered;
    /// A collider is still inside, once per physics step.
    Notification<Collider&> TriggerStay;
    /// A collider left.
    Notification<Collider&> TriggerExit;

    void OnTriggerEnter(Collider& other) override { TriggerEntered.Raise(other); }
    void OnTriggerStay(Collider& other) override { TriggerStay.Raise(other); }
    void OnTriggerExit(Collider& other) override { TriggerExit.Raise(other); }
};

}  // namespace tank::game

#pragma once
// The arrow an open door shows: while enabled it bobs along its local z and spins steadily about it.
#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class RoomEscapeIndicatorAnimation : public Component {
public:
    /// From rest: bob to the offset and back forever, and turn a full circle every _rotationDuration seconds.
    void StartAnimation();
    /// Stops both and puts the indicator back at rest (zero position, no rotation).
    void EndAnimation();

    void OnEnable() override { StartAnimation(); }
    void OnDisable() override { EndAnimation(); }

    static void Describe(TypeBuilder<RoomEscapeIndicatorAnimation>& type);

private:
    void ResetPose();

    /// Local z offset the indicator bobs to, metres.
    float _localPositionDif = 0.0f;
    /// Seconds of one bob from rest to the offset.
    float _positionDuration = 1.0f;
    /// Seconds of one full turn.
    float _rotationDuration = 10.0f;
};

}  // namespace tank::game

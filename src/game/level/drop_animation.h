#pragma once
// The arc of a freshly dropped item: x and z ease to the landing spot along one curve while the height
// follows another towards a peak (a hump-shaped height curve lands the item back at its starting height).
// A tuning asset: assets/data/NAME.json holds its fields.
#include <glm/vec3.hpp>

#include <functional>

#include "platform/scene/object.h"
#include "platform/tween/animation_curve.h"

namespace tank {
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank {
class Transform;
}  // namespace tank

namespace tank::game {

class DropAnimation {
public:
    /// Tweens `tr` towards `destination` (its y is not used) and its height towards `yMax` over the
    /// asset's time; `onComplete` (may be empty) runs when the height tween ends.
    void DoAnimation(Transform& tr, glm::vec3 destination, float yMax, std::function<void()> onComplete) const;

    /// Seconds the arc lasts.
    float Time() const { return _time; }

    static void Describe(TypeBuilder<DropAnimation>& type);

private:
    AnimationCurve _xzCurve;
    AnimationCurve _yCurve;
    float _time = 0.0f;
};

}  // namespace tank::game

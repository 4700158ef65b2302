#pragma once
// The pickup motion of a drop towards its collector: the height eases to the collector's along one curve,
// then the drop rides on the collector and closes in along another. A tuning asset (assets/data/NAME.json);
// a sliding drop uses only _xzCurve and _timeXZ.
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

class CollectAnimation {
public:
    AnimationCurve _xzCurve;
    AnimationCurve _yCurve;
    /// Seconds of the closing-in along x and z.
    float _timeXZ = 0.0f;
    /// Seconds of the height change.
    float _timeY = 0.0f;

    /// The tween form of a pickup of `tr` by `parent`, both durations doubled when `slow`; `onComplete`
    /// (may be empty) runs at the end.
    void DoAnimation(Transform& tr, Transform& parent, std::function<void()> onComplete, bool slow) const;

    static void Describe(TypeBuilder<CollectAnimation>& type);
};

}  // namespace tank::game

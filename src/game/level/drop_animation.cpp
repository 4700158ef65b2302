/*
 * Builds the arc from three separate tweens, one per axis, that start together and share one
 * duration.
 */
#include "game/level/drop_animation.h"

#include "platform/data/type_builder.h"
#include "platform/tween/tween_field_codecs.h"
#include "platform/tween/tweens.h"

namespace tank::game {

void DropAnimation::Describe(TypeBuilder<DropAnimation>& type) {
    type.Field("_xzCurve", &DropAnimation::_xzCurve)
        .Field("_yCurve", &DropAnimation::_yCurve)
        .Field("_time", &DropAnimation::_time);
}

void DropAnimation::DoAnimation(Transform& tr, glm::vec3 destination, float yMax,
                                std::function<void()> onComplete) const {
    Tweens::MoveX(tr, destination.x, _time).SetEase(_xzCurve);
    Tweens::MoveZ(tr, destination.z, _time).SetEase(_xzCurve);
    // Only the height tween carries the callback; with equal durations its end also marks the
    // arrival in x and z. The callback may be empty, hence the test inside.
    Tweens::MoveY(tr, yMax, _time).SetEase(_yCurve).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

}  // namespace tank::game

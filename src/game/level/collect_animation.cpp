/*
 * Plays a pickup as two chained stages: a height tween in world space, then, from its completion
 * callback, two tweens in the collector's local space.
 */
#include "game/level/collect_animation.h"

#include "platform/data/type_builder.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_field_codecs.h"
#include "platform/tween/tweens.h"

namespace tank::game {

void CollectAnimation::Describe(TypeBuilder<CollectAnimation>& type) {
    type.Field("_xzCurve", &CollectAnimation::_xzCurve)
        .Field("_yCurve", &CollectAnimation::_yCurve)
        .Field("_timeXZ", &CollectAnimation::_timeXZ)
        .Field("_timeY", &CollectAnimation::_timeY);
}

void CollectAnimation::DoAnimation(Transform& tr, Transform& parent, std::function<void()> onComplete,
                                   bool slow) const {
    const float factor = slow ? 2.0f : 1.0f;
    const float timeXZ = _timeXZ * factor;
    // The callback runs later, when either object may be gone, so it holds Refs and checks them;
    // if one is missing, the pickup ends there and onComplete is not called.
    Ref<Transform> drop(tr);
    Ref<Transform> collector(parent);
    Tweens::MoveY(tr, parent.Position().y, _timeY * factor)
        .SetEase(_yCurve)
        .OnComplete([curve = _xzCurve, drop, collector, timeXZ, onComplete = std::move(onComplete)] {
            Transform* dropped = drop.Get();
            Transform* owner = collector.Get();
            if (!dropped || !owner) return;
            // Parenting comes first: local x and z of zero then mean the collector's own position,
            // even while it moves.
            dropped->SetParent(owner);
            Tweens::LocalMoveX(*dropped, 0.0f, timeXZ).SetEase(curve);
            // Both tweens last timeXZ, so the z tween alone reports the end.
            Tweens::LocalMoveZ(*dropped, 0.0f, timeXZ).SetEase(curve).OnComplete([onComplete] {
                if (onComplete) onComplete();
            });
        });
}

}  // namespace tank::game

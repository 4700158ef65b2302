#pragma once
// A level hazard: a spinning blade that travels back and forth between two points, rests at each end,
// and damages whatever has hit points and enters its trigger volume, once per entry.
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"
#include "platform/tween/animation_curve.h"

namespace tank {
class Collider;
class FeedbackPlayer;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class ChildTrigger;

class CircularSaw : public Component {
public:
    /// Seconds per full turn of the blade.
    static constexpr float kSpinSeconds = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static void Describe(TypeBuilder<CircularSaw>& type);

private:
    void ChooseNextTarget();
    void OnSawTriggerEntered(Collider& other);

    /// Easing of each travel; linear unless the data shapes it.
    AnimationCurve _movementCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// Travel speed, metres per second.
    float _speed = 0.0f;
    /// Rest at each end, seconds.
    float _waitingTime = 0.0f;
    int _damage = 0;
    LayerMask _hitMask;
    /// The moving part (blade with its trigger).
    Ref<Transform> _saw;
    /// The visible blade, spun about its local x axis.
    Ref<Transform> _sawBody;
    Ref<Transform> _point1;
    Ref<Transform> _point2;
    Ref<ChildTrigger> _hitTrigger;
    Ref<FeedbackPlayer> _onHitFeedback;

    bool _forwardDirection = true;
    float _restingTimer = 0.0f;
    bool _waiting = false;
};

}  // namespace tank::game

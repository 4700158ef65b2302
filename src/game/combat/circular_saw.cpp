/*
 * Moves a saw between two points with tweens and damages what its trigger touches. Update and the
 * travel tween take turns through _waiting: while it is set, Update counts down the rest and then
 * starts a travel, and the tween's completion sets it again. The blade's spin is a separate
 * endless tween, and damage arrives through a ChildTrigger subscription held while the component
 * is enabled.
 */
#include "game/combat/circular_saw.h"

#include "game/combat/child_trigger.h"
#include "game/combat/health.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/feedback/feedback_player.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_field_codecs.h"
#include "platform/tween/tweens.h"

namespace tank::game {

void CircularSaw::Describe(TypeBuilder<CircularSaw>& type) {
    type.Field("_movementCurve", &CircularSaw::_movementCurve)
        .Field("_speed", &CircularSaw::_speed)
        .Field("_waitingTime", &CircularSaw::_waitingTime)
        .Field("_damage", &CircularSaw::_damage)
        .Field("_hitMask", &CircularSaw::_hitMask)
        .Field("_saw", &CircularSaw::_saw)
        .Field("_sawBody", &CircularSaw::_sawBody)
        .Field("_point1", &CircularSaw::_point1)
        .Field("_point2", &CircularSaw::_point2)
        .Field("_hitTrigger", &CircularSaw::_hitTrigger)
        .Field("_onHitFeedback", &CircularSaw::_onHitFeedback);
}

TANK_REGISTER_COMPONENT(CircularSaw);

void CircularSaw::Awake() {
    if (FeedbackPlayer* feedback = _onHitFeedback.Get()) feedback->Initialise(GetGameObject());
    Transform* saw = _saw.Get();
    // Starts at the first point, since the first travel heads for the second.
    if (saw && _point1) saw->SetPosition(_point1->Position());
    _forwardDirection = true;
    // With nothing left to rest, the first travel starts on the first frame.
    _waiting = true;
    if (Transform* body = _sawBody.Get())
        Tweens::LocalRotate(*body, glm::vec3(360.0f, 0.0f, 0.0f), kSpinSeconds, Tweens::RotateMode::FullTurn)
            .SetEase(EaseType::Linear)
            .SetLoops(-1, LoopType::Restart);
}

void CircularSaw::OnEnable() {
    // Keyed by this component, so OnDisable can remove exactly this subscription and a disabled
    // saw deals no damage.
    if (ChildTrigger* trigger = _hitTrigger.Get())
        trigger->TriggerEntered.Add(this, [this](Collider& other) { OnSawTriggerEntered(other); });
}

void CircularSaw::OnDisable() {
    if (ChildTrigger* trigger = _hitTrigger.Get()) trigger->TriggerEntered.Remove(this);
}

void CircularSaw::OnDestroy() {
    // The spin loops forever and is not linked to this component, so it has to be ended by hand.
    if (Transform* saw = _saw.Get()) Tweens::Kill(saw->GetGameObject());
    if (Transform* body = _sawBody.Get()) Tweens::Kill(body->GetGameObject());
}

void CircularSaw::Update() {
    if (!_waiting) return;
    // With a 1 s rest and 0.25 s frames, four updates bring the timer to 0 and the fifth starts
    // the travel.
    if (_restingTimer > 0.0f) _restingTimer -= Engine::Get().GetClock().DeltaTime();
    else ChooseNextTarget();
}

void CircularSaw::ChooseNextTarget() {
    Transform* saw = _saw.Get();
    Transform* target = (_forwardDirection ? _point2 : _point1).Get();
    // Returns with _waiting still set, so the next Update tries again.
    if (!saw || !target) return;
    // The end point is read now, so an end point that moves is followed from the next travel on.
    Tweens::Move(*saw, target->Position(), _speed)
        .SetSpeedBased()
        .SetEase(_movementCurve)
        .SetLink(*this)
        .OnComplete([this] { _waiting = true; });
    // Blocks Update until the travel completes; otherwise a new tween would start while this one
    // runs.
    _waiting = false;
    _forwardDirection = !_forwardDirection;
    // Counted down only once the travel has ended.
    _restingTimer = _waitingTime;
}

void CircularSaw::OnSawTriggerEntered(Collider& other) {
    GameObject& object = other.GetGameObject();
    if (!_hitMask.Contains(object.Layer())) return;
    // Searches upwards too, so a hit on a child collider reaches the Health on its parent.
    Health* health = object.GetComponentInParent<Health>();
    if (!health) return;
    health->Damage(glm::vec3(0.0f), _damage);
    if (FeedbackPlayer* feedback = _onHitFeedback.Get()) {
        const Transform* saw = _saw.Get();
        // Plays at the moving part, as this component's own object may stay in place.
        feedback->Play((saw ? *saw : GetTransform()).Position());
    }
}

}  // namespace tank::game

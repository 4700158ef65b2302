/*
 * Stores the wanted direction, stick factor and mode through its public calls, and turns them into
 * rotation and velocity in FixedUpdate. Two flags steer each step: _accelerating lets the body
 * turn and move, while _moveAfterFire selects the burst speed and keeps the body moving even
 * without steering. Both modes share _speedTimer, which is restarted when either begins.
 */
#include "game/player/top_down_controller.h"

#include "game/flow/time_manager.h"
#include "platform/core/vector_rules.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_field_codecs.h"

namespace tank::game {

void TopDownController::Describe(TypeBuilder<TopDownController>& type) {
    type.Field("_speed", &TopDownController::_speed)
        .Field("_forceSpeed", &TopDownController::_forceSpeed)
        .Field("_timeToMaxSpeed", &TopDownController::_timeToMaxSpeed)
        .Field("_speedCurve", &TopDownController::_speedCurve)
        .Field("_baseRotationRatio", &TopDownController::_baseRotationRatio)
        .Method("OnStartMovement", &TopDownController::OnStartMovement)
        .Method("OnStopMovement", &TopDownController::OnStopMovement);
}

TANK_REGISTER_COMPONENT(TopDownController);

void TopDownController::Awake() { _rigidbody = GetGameObject().GetComponent<Rigidbody>(); }

void TopDownController::OnStartMovement() {
    _speedTimer = 0.0f;
    _accelerating = true;
    _moveAfterFire = false;
    // Clears any tilt, so the target rotation built in FixedUpdate is pure yaw.
    _rotationAngle = glm::vec3(0.0f);
}

void TopDownController::UpdateDirection(glm::vec3 direction) { _desiredDirection = direction; }

void TopDownController::OnStopMovement() {
    _accelerating = false;
    if (Rigidbody* body = _rigidbody.Get()) body->SetVelocity(glm::vec3(0.0f));
}

void TopDownController::AddAcceleration(glm::vec3 direction) {
    _desiredDirection = direction;
    // A shot during a burst restarts it from the beginning of the curve.
    _speedTimer = 0.0f;
    _moveAfterFire = true;
}

void TopDownController::UpdateInputFactor(float inputFactor) { _inputFactor = inputFactor; }

void TopDownController::FixedUpdate() {
    Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    const TimeManager* time = TimeManager::Instance();
    const float gameScale = time ? time->TimeScale() : 1.0f;
    const float deltaTime = Engine::Get().GetClock().FixedDeltaTime() * gameScale;

    // A zero direction has no look rotation, so the target yaw falls back to 0.
    const float yaw = Vec::IsZero(_desiredDirection) ? 0.0f : Vec::Yaw(Vec::LookRotation(_desiredDirection));
    // The body takes the turn in the physics step; the velocity below already follows the turned body.
    glm::quat rotation = body->Rotation();
    if (_accelerating) {
        const glm::quat target = Vec::FromEuler({_rotationAngle.x, yaw, _rotationAngle.y});
        // At a ratio of 5 and a step of 0.02 s, a tenth of the remaining turn is made per step.
        rotation = Vec::Slerp(rotation, target, deltaTime * _baseRotationRatio);
        body->MoveRotation(rotation);
    }
    _speedTimer += deltaTime;
    // With neither mode active the velocity is not written, which leaves the body to the physics.
    if (!_accelerating && !_moveAfterFire) return;
    // While the body moves the timer runs at twice the step: the burst lasts half as long as its setting.
    _speedTimer += deltaTime;
    body->SetVelocity(Vec::Forward(rotation) * GetSpeed(gameScale));
    // Checked after the velocity is set, so the final step still pushes. With 0.1 s set and steps
    // of 0.02 s the timer reads 0.04, 0.08 and 0.12: progress is 0.4, 0.8 and a clamped 1, and the
    // burst ends on the third step.
    if (_moveAfterFire && _speedTimer >= _timeToMaxSpeed) _moveAfterFire = false;
}

float TopDownController::GetSpeed(float gameTimeScale) const {
    if (_moveAfterFire) {
        // A burst of no length counts as finished, which avoids dividing by zero. The stick factor
        // plays no part in burst speed.
        const float progress = _timeToMaxSpeed > 0.0f ? Vec::Clamp01(_speedTimer / _timeToMaxSpeed) : 1.0f;
        return _forceSpeed * _speedCurve.Evaluate(progress) * gameTimeScale;
    }
    return _speed * gameTimeScale * _inputFactor;
}

}  // namespace tank::game

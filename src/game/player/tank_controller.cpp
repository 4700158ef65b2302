/*
 * Runs the drive as one chain per physics step: FixedUpdate scales the step and HandleMovement
 * lets avoidance adjust the request, gives a recoil precedence, then brakes or accelerates,
 * steers, turns the hull and writes the velocity. SetMovement and AddForceAfterShoot only store
 * what the next step reads. Heading and speed persist between steps, and the hull follows the
 * heading instead of defining it.
 */
#include "game/player/tank_controller.h"

#include <algorithm>
#include <cmath>

#include "game/flow/time_manager.h"
#include "platform/core/random.h"
#include "platform/core/vector_rules.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/nav/avoidance_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_field_codecs.h"

namespace tank::game {
namespace {
// The avoidance delta covers one step; this turns it into the speed cap the drive has always used.
constexpr float kAvoidanceDeltaToSpeed = 60.0f;
// A falling tank is spun about the world x axis by up to this torque either way, newton metres.
constexpr float kMaxFallTorque = 180.0f;
constexpr glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};
}  // namespace

void TankController::Describe(TypeBuilder<TankController>& type) {
    type.Field("_maxSpeed", &TankController::_maxSpeed)
        .Field("_acceleration", &TankController::_acceleration)
        .Field("_deceleration", &TankController::_deceleration)
        .Field("_rotationSpeed", &TankController::_rotationSpeed)
        .Field("_forceAfterShootTime", &TankController::_forceAfterShootTime)
        .Field("_forceAfterShootSpeed", &TankController::_forceAfterShootSpeed)
        .Field("_forceAfterSpeedCurve", &TankController::_forceAfterSpeedCurve)
        .Method("DisableController", &TankController::DisableController);
}

TANK_REGISTER_COMPONENT(TankController);

void TankController::Awake() {
    _rigidbody = GetGameObject().GetComponent<Rigidbody>();
    _rvoController = GetGameObject().GetComponent<AvoidanceController>();
    // The heading starts along world +z whichever way the body faces, and steering turns it from
    // there.
    _currentMovementDirection = kWorldForward;
}

void TankController::SetMovement(glm::vec3 input, float lastInputFactor) {
    _lastInputFactor = lastInputFactor;
    // Comparing the squared length lets short vectors and zero through unchanged, so normalize
    // never divides by zero. An input of (3, 0, 4) becomes (0.6, 0, 0.8).
    _movement = glm::dot(input, input) <= 1.0f ? input : glm::normalize(input);
}

void TankController::AddForceAfterShoot(glm::vec3 forceDirection) {
    _forceAfterShoot = true;
    _forceAfterShootDirection = forceDirection;
    // A shot during a running recoil refills the timer, so the push starts over with the new
    // direction instead of adding up.
    _forceAfterShootTimer = _forceAfterShootTime;
}

void TankController::DisableController() {
    // Set before the body is checked, so the drive ends even without one. From here on FixedUpdate
    // writes no velocity that would fight the fall.
    _disabled = true;
    Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    // The constraints come off before the torque is added, so that no frozen axis holds back the
    // spin.
    body->SetConstraints(Rigidbody::Freeze::None);
    body->AddTorque({Random::Shared().Range(-kMaxFallTorque, kMaxFallTorque), 0.0f, 0.0f});
}

glm::vec3 TankController::GetCurrentPosition() const {
    const Rigidbody* body = _rigidbody.Get();
    return body ? body->Position() : GetTransform().Position();
}

glm::quat TankController::GetCurrentRotation() const {
    const Rigidbody* body = _rigidbody.Get();
    return body ? body->Rotation() : GetTransform().Rotation();
}

void TankController::FixedUpdate() {
    if (_disabled) return;
    const TimeManager* time = TimeManager::Instance();
    const float gameScale = time ? time->TimeScale() : 1.0f;
    // Scaling the step slows acceleration, turning and the recoil timer together: at scale 0.5 a
    // step of 0.02 s counts as 0.01 s.
    HandleMovement(Engine::Get().GetClock().FixedDeltaTime() * gameScale);
}

void TankController::HandleMovement(float deltaTime) {
    Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    ApplyAvoidance(*body, deltaTime);
    // A recoil owns the velocity for its step, so neither the request nor the avoidance cap acts
    // on it.
    if (HandleRecoil(*body, deltaTime)) return;

    if (Vec::IsZero(_movement)) {
        // Without a request the heading stays as it was, so the tank coasts to a stop along its
        // last direction.
        Brake(deltaTime);
    } else {
        const glm::vec3 wanted = Vec::NormalizeOrZero(_movement);
        // Slow down before a sharp turn rather than drive off sideways.
        if (Vec::Angle(_currentMovementDirection, wanted) > kBrakeAngle) {
            Brake(deltaTime);
        } else {
            const float limit = _lastInputFactor * _maxSpeed;
            // With a top speed of 10 and input factor 0.5 the limit is 5: a speed of 4.9 gaining
            // 0.2 ends at 5, not 5.1. Easing the stick from full to half cuts a speed of 10 to 5
            // within one step, without using the deceleration.
            _currentSpeed = std::max(-limit, std::min(_currentSpeed + _acceleration * deltaTime, limit));
        }
        // Steering also runs while braking. A request 90 degrees off therefore closes step by step
        // until it is within kBrakeAngle and acceleration can resume.
        Steer(deltaTime);
        TurnHull(*body, deltaTime);
    }

    float speed = _currentSpeed;
    // Only the velocity written this step is capped. _currentSpeed keeps its value, so the tank
    // needs no new run-up once the cap is gone.
    if (_speedClampByRvo >= 0.0f) speed = std::clamp(speed, 0.0f, _speedClampByRvo);
    const glm::vec3 velocity = body->Velocity();
    body->SetVelocity({speed * _currentMovementDirection.x, velocity.y, speed * _currentMovementDirection.z});
}

void TankController::ApplyAvoidance(Rigidbody& body, float deltaTime) {
    // Cleared first, so that a cap from an earlier step cannot outlive the avoidance that set it.
    _speedClampByRvo = -1.0f;
    AvoidanceController* avoidance = _rvoController.Get();
    if (!avoidance) return;
    const glm::vec3 velocity = body.Velocity();
    avoidance->SetWantedVelocity(velocity);
    const glm::vec3 delta = avoidance->CalculateMovementDelta(deltaTime);
    if (Vec::Angle(delta, velocity) > kAvoidanceAngle) {
        // This overwrites the stored request, which stays replaced until the next SetMovement or
        // avoidance change.
        _movement = Vec::NormalizeOrZero(delta);
        // A delta 0.05 m long gives a cap of 3 m/s.
        _speedClampByRvo = glm::length(delta) * kAvoidanceDeltaToSpeed;
    }
}

bool TankController::HandleRecoil(Rigidbody& body, float deltaTime) {
    if (!_forceAfterShoot) return false;
    // The step that finds the time used up still pushes once more.
    if (_forceAfterShootTimer > 0.0f) _forceAfterShootTimer -= deltaTime;
    else _forceAfterShoot = false;
    // A recoil of no duration is at its end at once instead of dividing by zero.
    const float progress = _forceAfterShootTime > 0.0f ? 1.0f - _forceAfterShootTimer / _forceAfterShootTime : 1.0f;
    // With 0.3 s set and 0.15 s left, progress is 0.5. The timer can end a little below zero, so
    // the last pushes may ask the curve for a value slightly past 1.
    const float speed = _forceAfterSpeedCurve.Evaluate(progress) * _forceAfterShootSpeed;
    // Normal driving picks up from the recoil's last speed, applied along the heading and not
    // along the recoil direction.
    _currentSpeed = speed;
    const glm::vec3 velocity = body.Velocity();
    body.SetVelocity({speed * _forceAfterShootDirection.x, velocity.y, speed * _forceAfterShootDirection.z});
    return true;
}

void TankController::Brake(float deltaTime) {
    if (_currentSpeed <= 0.0f) return;
    const float slowed = _currentSpeed - _deceleration * deltaTime;
    // A product of zero or less means the step reached or crossed zero. At speed 0.1 with 0.2 to
    // lose, slowed is -0.1, so the tank stops instead of rolling backwards.
    _currentSpeed = _currentSpeed * slowed <= 0.0f ? 0.0f : slowed;
}

void TankController::Steer(float deltaTime) {
    const float error = Vec::SignedYaw(_currentMovementDirection, _movement);
    const float size = std::abs(error);
    if (size <= kSteeringDeadZone) return;
    // Small corrections turn at a fifth of the full rate, errors of kFullRateAngle and more at the full rate.
    const float slowest = _rotationSpeed / 5.0f;
    // At a full rate of 100 degrees per second, an error of 20 degrees gives 20 + 0.5 * 80 = 60
    // degrees per second, and 40 or more gives 100.
    const float rate = slowest + std::min(size / kFullRateAngle, 1.0f) * (_rotationSpeed - slowest);
    const float turn = rate * deltaTime;
    _currentMovementDirection = Vec::FromEuler({0.0f, std::copysign(turn, error), 0.0f}) * _currentMovementDirection;
    if (Vec::Angle(_currentMovementDirection, _movement) < turn) _currentMovementDirection = _movement;
}

void TankController::TurnHull(Rigidbody& body, float deltaTime) {
    if (_currentSpeed <= kMinSpeedToTurnHull) return;
    const glm::quat current = body.Rotation();
    const glm::vec3 euler = Vec::ToEuler(current);
    // Only the yaw is replaced, measured from world +z. Pitch and roll come from the body, so a
    // tank on a slope keeps its tilt.
    const glm::quat target =
        Vec::FromEuler({euler.x, Vec::SignedYaw(kWorldForward, _currentMovementDirection), euler.z});
    // In a step of 0.02 s the hull covers a fifth of the remaining turn, so it eases into the
    // heading.
    body.MoveRotation(Vec::Slerp(current, target, deltaTime * kHullTurnRate));
}

}  // namespace tank::game

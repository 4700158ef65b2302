#pragma once
// The drive of every tank, the player's and the enemies'. A requested movement becomes a heading that
// turns at a limited rate, a speed that accelerates and brakes (before sharp turns too), a hull that
// turns towards the heading, and the body's horizontal velocity; gravity keeps the vertical one. It also
// pushes the tank back for a moment after a shot, and can let the tank fall freely for good.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/tween/animation_curve.h"

namespace tank {
class AvoidanceController;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class TankController : public Component {
public:
    /// Heading errors up to this many degrees are left alone.
    static constexpr float kSteeringDeadZone = 5.0f;
    /// Errors of this many degrees and more turn the heading at the full rate.
    static constexpr float kFullRateAngle = 40.0f;
    /// A request further off the heading than this (degrees) brakes instead of accelerating.
    static constexpr float kBrakeAngle = 70.0f;
    /// Below this speed (m/s) the hull no longer turns towards the heading.
    static constexpr float kMinSpeedToTurnHull = 0.1f;
    /// Fraction per second of the way the hull turns towards the heading.
    static constexpr float kHullTurnRate = 10.0f;
    /// Avoidance bends the request once its delta is more than this many degrees off the velocity.
    static constexpr float kAvoidanceAngle = 10.0f;

    /// Requests a movement; vectors longer than 1 are normalised. `lastInputFactor` (0..1) scales the top speed.
    void SetMovement(glm::vec3 input, float lastInputFactor);
    /// Pushes the tank along `forceDirection` for _forceAfterShootTime seconds, speed shaped by the curve.
    void AddForceAfterShoot(glm::vec3 forceDirection);
    /// Stops the drive for good: the body is released and tumbles about the world x axis.
    void DisableController();

    /// The body's world position, metres.
    glm::vec3 GetCurrentPosition() const;
    /// The body's world rotation.
    glm::quat GetCurrentRotation() const;
    /// Signed speed along the heading, m/s.
    float CurrentSpeed() const { return _currentSpeed; }
    /// The direction the tank drives in.
    glm::vec3 CurrentDirection() const { return _currentMovementDirection; }

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(TypeBuilder<TankController>& type);

private:
    void HandleMovement(float deltaTime);
    void ApplyAvoidance(Rigidbody& body, float deltaTime);
    /// Recoil step; false once the recoil is over and normal driving takes over.
    bool HandleRecoil(Rigidbody& body, float deltaTime);
    void Brake(float deltaTime);
    void Steer(float deltaTime);
    void TurnHull(Rigidbody& body, float deltaTime);

    /// Top speed at input factor 1, m/s.
    float _maxSpeed = 0.0f;
    /// m/s².
    float _acceleration = 0.0f;
    /// m/s², while braking or coasting.
    float _deceleration = 0.0f;
    /// Fastest heading turn, degrees per second.
    float _rotationSpeed = 0.0f;
    /// Seconds.
    float _forceAfterShootTime = 0.3f;
    /// Recoil speed scale, m/s.
    float _forceAfterShootSpeed = 10.0f;
    /// Recoil speed profile over the recoil's normalised time 0..1.
    AnimationCurve _forceAfterSpeedCurve;

    glm::vec3 _movement{0.0f};
    glm::vec3 _currentMovementDirection{0.0f, 0.0f, 1.0f};
    float _currentSpeed = 0.0f;
    Ref<AvoidanceController> _rvoController;
    Ref<Rigidbody> _rigidbody;
    bool _forceAfterShoot = false;
    float _forceAfterShootTimer = 0.0f;
    glm::vec3 _forceAfterShootDirection{0.0f};
    /// Cap on the speed set by avoidance for this step, m/s; negative when there is none.
    float _speedClampByRvo = -1.0f;
    float _lastInputFactor = 0.0f;
    bool _disabled = false;
};

}  // namespace tank::game

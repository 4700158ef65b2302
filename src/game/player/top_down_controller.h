#pragma once
// A simpler tank drive: the body turns towards a wanted direction and moves along its own forward axis
// at a speed set by the stick's deflection, with a short burst of speed after firing. Driven only
// through its public operations, by whatever binding a tank's data sets up.
#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/tween/animation_curve.h"

namespace tank {
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class TopDownController : public Component {
public:
    /// The player starts steering: the speed timer restarts and any burst ends.
    void OnStartMovement();
    /// The direction to face and drive in.
    void UpdateDirection(glm::vec3 direction);
    /// The player lets go: the body stops at once.
    void OnStopMovement();
    /// Starts the after-fire burst towards `direction`.
    void AddAcceleration(glm::vec3 direction);
    /// Stick deflection, 0..1.
    void UpdateInputFactor(float inputFactor);

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(TypeBuilder<TopDownController>& type);

private:
    /// Speed for this step, m/s; the game time scale is already in it.
    float GetSpeed(float gameTimeScale) const;

    /// Speed at input factor 1, m/s.
    float _speed = 0.0f;
    /// Speed scale of the after-fire burst, m/s.
    float _forceSpeed = 20.0f;
    /// Length of the after-fire burst, seconds.
    float _timeToMaxSpeed = 0.1f;
    /// Burst speed profile over the burst's normalised time 0..1.
    AnimationCurve _speedCurve;
    /// Fraction per second of the way the body turns towards the wanted facing.
    float _baseRotationRatio = 5.0f;
    Ref<Rigidbody> _rigidbody;
    /// Extra tilt of the body: x is the pitch and y the roll of the target rotation, degrees.
    glm::vec3 _rotationAngle{0.0f};
    float _speedTimer = 0.0f;
    glm::vec3 _desiredDirection{0.0f};
    bool _accelerating = false;
    bool _moveAfterFire = false;
    float _inputFactor = 0.0f;
};

}  // namespace tank::game

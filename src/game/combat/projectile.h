#pragma once
// The bullet of every tank. It flies straight at a constant speed on the physics step (scaled by the
// game's slow-motion factor), may bend towards a target ahead of it, bounces off walls a set number of
// times by mirroring its direction on the wall's surface, hurts the first thing with hit points it
// touches, ends other bullets it meets, and ends itself past 100 m, after its last bounce, or when the
// level is torn down. A player's bullet that ends gives one bullet back to the player's magazine. Its
// object goes one frame after it ends.
#include <glm/vec3.hpp>

#include <array>
#include <vector>

#include "platform/events/event_bus.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"

namespace tank {
class Collider;
class FeedbackPlayer;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class ChildTrigger;

class Projectile : public Component {
public:
    /// A bullet further than this from where it was fired ends, metres.
    static constexpr float kMaxRange = 100.0f;
    /// How far the bounce ray looks for the wall's surface, metres.
    static constexpr float kRicochetRayLength = 1000.0f;
    /// Fraction per second by which homing turns the stored direction towards the target.
    static constexpr float kSnappingTurnRate = 3.0f;
    /// Homing is off below this search radius, metres.
    static constexpr float kMinSnappingRadius = 0.1f;

    /// Starts the flight from `initialPosition` along `direction` (kept as given, not normalised).
    void Shoot(glm::vec3 initialPosition, glm::vec3 direction, int damage, bool isPlayersBullet);
    /// Ends the bullet once: gives a player's bullet back, plays the end feedback, removes the object next frame.
    void DestroyProjectile();
    /// The tank that fires this bullet: the bullet passes through its colliders until it has left them once
    /// (out of them and heading away), so that a bullet born touching its own tank, or fired back across it,
    /// does not hit it; one that comes back later off a wall does.
    void SetShooter(GameObject& shooter);

    /// Fired by the player's tank.
    bool IsPlayersProjectile() const { return _isPlayersProjectile; }
    /// Fired and flying.
    bool Released() const { return _released; }
    /// Ended (its object goes next frame).
    bool Destroyed() const { return _destroyed; }
    /// Flight direction, as long as the shooter made it.
    glm::vec3 CurrentDirection() const { return _currentDirection; }
    /// Wall bounces made so far.
    int RicochetCount() const { return _ricochetCount; }
    /// Walls bounced off that the bullet's own trigger still overlaps.
    size_t IgnoredColliderCount() const { return _ignoredColliders.size(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(TypeBuilder<Projectile>& type);

private:
    void Initialize();
    void OnDeinitializeLevel();
    void Collide(Collider& other);
    bool IsIgnored(const Collider& other) const;
    bool BelongsToShooter(const Collider& other) const;
    /// Out of the shooter's colliders and heading away from it: from then on the shooter can be hit.
    bool HasLeftShooter();
    /// True while the bullet's own collider still touches one of the shooter's.
    bool TouchesShooter();
    /// The step's displacement, replaced by a move straight at the first target inside the homing cone.
    glm::vec3 CheckSnapping(glm::vec3 move, float deltaTime);
    void Ricochet();
    void PlayFeedback(const Ref<FeedbackPlayer>& feedback) const;
    Routine DestroyNextFrame();

    int _ricochetTimes = 0;
    /// m/s.
    float _speed = 0.0f;
    LayerMask _hitMask;
    LayerMask _obstacleMask;
    Ref<ChildTrigger> _damageBox;
    Ref<FeedbackPlayer> _onDestroyProjectile;
    Ref<FeedbackPlayer> _onRicochetFeedback;
    bool _ricochetReflect = true;
    /// Metres.
    float _checkSnappingRadius = 8.0f;
    LayerMask _snappingMask;
    /// Full homing cone, degrees.
    float _snappingMaxAngle = 10.0f;
    /// Kept for the data; the turn rate is kSnappingTurnRate.
    float _snappingForce = 3.0f;
    /// Kept for the data; nothing reads it.
    bool _snappingViaDirection = false;

    bool _released = false;
    glm::vec3 _currentDirection{0.0f};
    glm::vec3 _initialPosition{0.0f};
    bool _initialized = false;
    glm::vec3 _initialDirection{0.0f};
    int _damage = 0;
    bool _destroyed = false;
    int _ricochetCount = 0;
    Ref<Rigidbody> _rigidbody;
    std::vector<Ref<Collider>> _ignoredColliders;
    bool _isPlayersProjectile = false;
    std::array<Collider*, 10> _snapCheckResult{};
    Subscription _levelTeardown;
    Ref<GameObject> _shooter;
    bool _clearOfShooter = true;
    std::array<Collider*, 10> _shooterCheckResult{};
};

}  // namespace tank::game

/*
 * Turns a fired bullet's physics steps and trigger contacts into flight, damage, bounces and its
 * end. Shoot stores the flight and releases it; from then on FixedUpdate moves it, letting
 * CheckSnapping bend the step first. Contacts come in through OnTriggerEnter, from the bullet's
 * own trigger or its damage box, and Collide decides what each one means. Ricochet changes the
 * same _currentDirection that the next step flies along. The paths that end the bullet (a hit, the
 * range limit, level teardown, another bullet) meet in DestroyProjectile, which acts once.
 */
#include "game/combat/projectile.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "game/combat/child_trigger.h"
#include "game/combat/health.h"
#include "game/flow/gameplay_manager.h"
#include "game/flow/in_game_events.h"
#include "game/flow/time_manager.h"
#include "game/player/character.h"
#include "platform/core/clock.h"
#include "platform/core/vector_rules.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/events/event_bus.h"
#include "platform/feedback/feedback_player.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace tank::game {

void Projectile::Describe(TypeBuilder<Projectile>& type) {
    type.Field("_ricochetTimes", &Projectile::_ricochetTimes)
        .Field("_speed", &Projectile::_speed)
        .Field("_hitMask", &Projectile::_hitMask)
        .Field("_obstacleMask", &Projectile::_obstacleMask)
        .Field("_damageBox", &Projectile::_damageBox)
        .Field("_onDestroyProjectile", &Projectile::_onDestroyProjectile)
        .Field("_onRicochetFeedback", &Projectile::_onRicochetFeedback)
        .Field("_ricochetReflect", &Projectile::_ricochetReflect)
        .Field("_checkSnappingRadius", &Projectile::_checkSnappingRadius)
        .Field("_snappingMask", &Projectile::_snappingMask)
        .Field("_snappingMaxAngle", &Projectile::_snappingMaxAngle)
        .Field("_snappingForce", &Projectile::_snappingForce)
        .Field("_snappingViaDirection", &Projectile::_snappingViaDirection)
        .Method("DestroyProjectile", &Projectile::DestroyProjectile);
}

TANK_REGISTER_COMPONENT(Projectile);

namespace {
// Only a reservation: the list still grows if a flight ignores more colliders than this.
constexpr size_t kIgnoredCapacity = 4;
}  // namespace

void Projectile::Awake() { Initialize(); }

// Reached from both Awake and Shoot, so a bullet is ready whichever comes first. The flag makes
// the later call do nothing, which keeps it from clearing state in mid-flight.
void Projectile::Initialize() {
    if (_initialized) return;
    for (const Ref<FeedbackPlayer>* feedback : {&_onDestroyProjectile, &_onRicochetFeedback})
        if (FeedbackPlayer* player = feedback->Get()) player->Initialise(GetGameObject());
    _rigidbody = GetGameObject().GetComponent<Rigidbody>();
    _ignoredColliders.clear();
    // Room for the few colliders a flight ignores, taken now rather than in the frame of a hit.
    _ignoredColliders.reserve(kIgnoredCapacity);
    _destroyed = false;
    _initialized = true;
}

void Projectile::OnEnable() {
    _levelTeardown =
        Engine::Get().Events().Subscribe(InGameEvents::DeinitializeLevel, this, &Projectile::OnDeinitializeLevel);
    // Contacts of the damage box join the bullet's own in OnTriggerEnter, so the hit mask applies
    // to both. The handler is keyed by this, and OnDisable removes it by the same key.
    if (ChildTrigger* box = _damageBox.Get())
        box->TriggerEntered.Add(this, [this](Collider& other) { OnTriggerEnter(other); });
}

void Projectile::OnDisable() {
    _levelTeardown.Reset();
    if (ChildTrigger* box = _damageBox.Get()) box->TriggerEntered.Remove(this);
}

void Projectile::OnDeinitializeLevel() { DestroyProjectile(); }

// Does not move the object: initialPosition serves only as the origin of the range check. The
// length of direction scales the speed, so a direction of length 2 flies twice as fast as _speed
// until the direction is replaced.
void Projectile::Shoot(glm::vec3 initialPosition, glm::vec3 direction, int damage, bool isPlayersBullet) {
    Initialize();
    _initialPosition = initialPosition;
    _initialDirection = direction;
    _currentDirection = direction;
    _damage = damage;
    GetTransform().SetForward(direction);
    _isPlayersProjectile = isPlayersBullet;
    _released = true;
}

void Projectile::SetShooter(GameObject& shooter) {
    _shooter = Ref<GameObject>(shooter);
    // The flag starts out true, so a bullet that is never given a shooter skips the shooter checks
    // altogether.
    _clearOfShooter = false;
}

void Projectile::FixedUpdate() {
    if (!_released) return;
    // Checked where the last step left the bullet: the trigger contacts of that step were seen there too.
    if (!_clearOfShooter) _clearOfShooter = HasLeftShooter();
    const GameplayManager* gameplay = GameplayManager::Instance();
    // While no game is in progress the bullet hangs where it is, still released, and flies on once
    // play resumes.
    if (!gameplay || !gameplay->GameInProgress()) return;

    const TimeManager* time = TimeManager::Instance();
    const float deltaTime = Clock::kFixedStepSeconds * (time ? time->TimeScale() : 1.0f);
    glm::vec3 move = _currentDirection * _speed * deltaTime;
    // Must come before the rotation below: homing may change _currentDirection, and the body has
    // to face the new one.
    move = CheckSnapping(move, deltaTime);

    // The body takes the move in the physics step; the range is measured where the move ends.
    Transform& transform = GetTransform();
    glm::vec3 moved;
    if (Rigidbody* body = _rigidbody.Get()) {
        moved = body->Position() + move;
        body->MoveRotation(Vec::LookRotation(_currentDirection));
        body->MovePosition(moved);
    } else {
        moved = transform.Position() + move;
        transform.SetRotation(Vec::LookRotation(_currentDirection));
        transform.SetPosition(moved);
    }
    // Straight-line distance from the firing point, not path length: a bullet that flies 60 m out
    // and bounces 60 m back is near 0 m, not 120 m.
    if (glm::distance(moved, _initialPosition) > kMaxRange) DestroyProjectile();
}

bool Projectile::HasLeftShooter() {
    const GameObject* shooter = _shooter.Get();
    if (!shooter) return true;
    // Fired the moment the aim swung round, it may first fly back across its own tank: not out yet.
    const glm::vec3 away = GetTransform().Position() - shooter->GetTransform().Position();
    // Compared on the ground plane only. A bullet 1 m ahead of its tank along z but flying towards
    // -z gives -1, so it still counts as not having left.
    if (glm::dot(glm::vec2(away.x, away.z), glm::vec2(_currentDirection.x, _currentDirection.z)) <= 0.0f) return false;
    return !TouchesShooter();
}

bool Projectile::TouchesShooter() {
    const GameObject* shooter = _shooter.Get();
    const Collider* own = GetGameObject().GetComponent<Collider>();
    if (!shooter || !own) return false;
    const ColliderShape shape = own->Shape();
    // A box is replaced by the sphere around its corners: half extents of 3, 4 and 0 give a radius
    // of 5. This can report a touch slightly early but does not miss a corner.
    const float radius = shape.Type == ColliderShape::Kind::Box ? glm::length(shape.HalfExtents) : shape.Radius;
    const int found = Physics::OverlapSphere(own->WorldPose().Position, radius, Physics::kAllLayers,
                                             _shooterCheckResult, Physics::Triggers::Include);
    for (int i = 0; i < found; ++i)
        if (BelongsToShooter(*_shooterCheckResult[static_cast<size_t>(i)])) return true;
    return false;
}

bool Projectile::BelongsToShooter(const Collider& other) const {
    const GameObject* shooter = _shooter.Get();
    if (!shooter) return false;
    // Climbs the parents, so a collider on any child of the tank counts as the tank itself.
    for (const Transform* at = &other.GetTransform(); at; at = at->Parent())
        if (at == &shooter->GetTransform()) return true;
    return false;
}

// Takes the first fitting candidate in the order the overlap query returns them, not the nearest.
// The step goes straight at that target, while the stored direction turns only part of the way:
// with a deltaTime of 0.02 it covers 0.06 of the turn.
glm::vec3 Projectile::CheckSnapping(glm::vec3 move, float deltaTime) {
    if (_checkSnappingRadius < kMinSnappingRadius) return move;
    const glm::vec3 position = GetTransform().Position();
    // Targets may be triggers (bullets, drops), so triggers count.
    const int found = Physics::OverlapSphere(position, _checkSnappingRadius, _snappingMask, _snapCheckResult,
                                             Physics::Triggers::Include);
    for (int i = 0; i < found; ++i) {
        Collider* candidate = _snapCheckResult[static_cast<size_t>(i)];
        if (candidate->GetGameObject().GetComponentInParent<Projectile>() == this) continue;
        const glm::vec3 toTarget = Vec::FlatDirection(candidate->GetTransform().Position() - position);
        // The setting is the full cone, so 10 degrees accepts targets less than 5 degrees to
        // either side.
        if (Vec::Angle(toTarget, _currentDirection) >= _snappingMaxAngle * 0.5f) continue;
        const glm::quat turned = Vec::Slerp(Vec::LookRotation(_currentDirection), Vec::LookRotation(toTarget),
                                            std::clamp(deltaTime * kSnappingTurnRate, 0.0f, 1.0f));
        _currentDirection = Vec::Forward(turned);
        return toTarget * _speed * deltaTime;
    }
    return move;
}

void Projectile::OnTriggerEnter(Collider& other) {
    if (!_hitMask.Contains(other.GetGameObject().Layer())) return;
    Collide(other);
}

// Once the bullet has left a wall, the same wall can be bounced off again.
void Projectile::OnTriggerExit(Collider& other) {
    std::erase_if(_ignoredColliders, [&other](const Ref<Collider>& ignored) { return ignored.Get() == &other; });
}

bool Projectile::IsIgnored(const Collider& other) const {
    return std::any_of(_ignoredColliders.begin(), _ignoredColliders.end(),
                       [&other](const Ref<Collider>& ignored) { return ignored.Get() == &other; });
}

// The order of the checks matters: hit points are looked for before a bullet, so a target with
// both takes damage. Whatever has neither is treated as a wall.
void Projectile::Collide(Collider& other) {
    if (IsIgnored(other)) return;
    if (!_clearOfShooter && BelongsToShooter(other)) return;
    GameObject& target = other.GetGameObject();
    if (Health* health = target.GetComponentInParent<Health>()) {
        health->Damage(_currentDirection, _damage);
        DestroyProjectile();
        return;
    }
    if (Projectile* bullet = target.GetComponentInParent<Projectile>()) {
        // Player bullets pass through each other.
        if (bullet->IsPlayersProjectile() && _isPlayersProjectile) return;
        bullet->DestroyProjectile();
        DestroyProjectile();
        return;
    }
    // With _ricochetTimes at 2, the first two walls bounce the bullet and the third ends it.
    if (_ricochetCount < _ricochetTimes) {
        ++_ricochetCount;
        Ricochet();
        // The bullet still overlaps this wall, and its damage box may report it too; without this
        // entry one wall could use up several bounces.
        _ignoredColliders.emplace_back(&other);
        return;
    }
    DestroyProjectile();
}

void Projectile::Ricochet() {
    if (_ricochetReflect) {
        RaycastHit hit;
        // Starts one direction length back, because the bullet may already be partly inside the
        // wall when the contact arrives.
        const glm::vec3 start = GetTransform().Position() - _currentDirection;
        if (Physics::Raycast(start, _currentDirection, kRicochetRayLength, _obstacleMask, hit)) {
            // Mirrors the part along the normal: direction (0.6, 0, 0.8) on normal (0, 0, -1) has
            // a dot product of -0.8 and becomes (0.6, 0, -0.8). The length is kept for a unit
            // normal.
            _currentDirection = _currentDirection - 2.0f * glm::dot(_currentDirection, hit.Normal) * hit.Normal;
            // Sparks fly off the wall and its mark lies on it: the feedback's object faces out of the surface.
            if (FeedbackPlayer* player = _onRicochetFeedback.Get()) {
                player->GetTransform().SetRotation(Vec::LookRotation(hit.Normal));
                player->Play(hit.Point);
                return;
            }
        }
    }
    // Reached without reflection, when the ray finds no wall, or with no feedback set. In the
    // first two cases the direction stays as it was, though Collide has already counted the
    // bounce.
    PlayFeedback(_onRicochetFeedback);
}

void Projectile::DestroyProjectile() {
    // Several contacts and the range check may end the same bullet; this guard keeps the magazine
    // from getting more than one back.
    if (_destroyed) return;
    if (_isPlayersProjectile)
        if (GameplayManager* gameplay = GameplayManager::Instance())
            if (Character* character = gameplay->GetCharacter()) character->OnPlayersBulletDestroy();
    _destroyed = true;
    PlayFeedback(_onDestroyProjectile);
    // A hit that ended the level has already swept this bullet away with the others.
    if (!IsDestroying()) StartRoutine(DestroyNextFrame());
}

Routine Projectile::DestroyNextFrame() {
    // The end often comes from inside a trigger callback, so the object stays until the code that
    // called it has finished.
    co_await Wait::NextFrame();
    Destroy(GetGameObject());
}

void Projectile::PlayFeedback(const Ref<FeedbackPlayer>& feedback) const {
    if (FeedbackPlayer* player = feedback.Get()) player->Play(GetTransform().Position());
}

}  // namespace tank::game

/*
 * Eases a turret towards a wanted direction, counts down a reload, and fires bursts as a routine
 * spread over several frames. Awake starts the first reload, and Update then moves both the timer
 * and the turret while play is running. CanShoot reads those two results. Shoot does not check
 * them itself, so the caller has to ask CanShoot first.
 */
#include "game/enemies/enemy_shooting.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "game/combat/projectile.h"
#include "game/flow/gameplay_manager.h"
#include "game/flow/time_manager.h"
#include "platform/core/random.h"
#include "platform/core/vector_rules.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/feedback/feedback_player.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace tank::game {

void EnemyShooting::Describe(TypeBuilder<EnemyShooting>& type) {
    type.Field("_disableTurretRotation", &EnemyShooting::_disableTurretRotation)
        .Field("_turretRotationRatio", &EnemyShooting::_turretRotationRatio)
        .Field("_shootingScatter", &EnemyShooting::_shootingScatter)
        .Field("_damage", &EnemyShooting::_damage)
        .Field("_projectilesCount", &EnemyShooting::_projectilesCount)
        .Field("_timeBetweenProjectiles", &EnemyShooting::_timeBetweenProjectiles)
        .Field("_minMaxReloadingTime", &EnemyShooting::_minMaxReloadingTime)
        .Field("_turretTransform", &EnemyShooting::_turretTransform)
        .Field("_projectileSpawnPoint", &EnemyShooting::_projectileSpawnPoint)
        .Field("_projectileTemplate", &EnemyShooting::_projectileTemplate)
        .Field("_shootFeedback", &EnemyShooting::_shootFeedback);
}

TANK_REGISTER_COMPONENT(EnemyShooting);

void EnemyShooting::Awake() {
    _turretVector = glm::vec3(0.0f, 0.0f, 1.0f);
    if (FeedbackPlayer* feedback = _shootFeedback.Get()) feedback->Initialise(GetGameObject());
    // Even the first shot waits for a reload.
    RestartReload();
}

void EnemyShooting::Update() {
    const GameplayManager* gameplay = GameplayManager::Instance();
    // Each of these conditions freezes the reload and the turret together, so waiting through a
    // pause does not load the gun.
    if (!gameplay || !gameplay->GameInProgress() || gameplay->CurrentRoomCompleted() ||
        gameplay->IsGamePausedAfterRoomChange)
        return;
    const float deltaTime = Engine::Get().GetClock().DeltaTime();
    if (_reloadingTimer > 0.0f) {
        const TimeManager* time = TimeManager::Instance();
        // At a time scale of 0.5, a 0.02 s frame takes 0.01 s off the reload. The timer may end
        // slightly below zero, which is why readiness is tested as "not above 0".
        _reloadingTimer -= deltaTime * (time ? time->TimeScale() : 1.0f);
    }
    // Without a turret the gun is fixed to the hull, which belongs to the movement: it is not swung here.
    Transform* turret = _turretTransform.Get();
    if (Vec::IsZero(_turretVector) || _disableTurretRotation || !turret) return;
    // The turret's own swing ignores slow motion.
    const float t = std::clamp(deltaTime * _turretRotationRatio, 0.0f, 1.0f);
    const glm::vec3 forward = turret->Forward();
    // With ratio 3 and a 0.02 s frame, t is 0.06, so 6 percent of the remaining gap closes and the
    // swing slows as it nears the target. The clamp stops a long frame from overshooting: 0.5 s
    // would give 1.5 and is cut to 1.
    turret->SetForward(forward + (_turretVector - forward) * t);
}

bool EnemyShooting::CanShoot() const {
    if (_reloadingTimer > 0.0f) return false;
    // Without a turret this measures the hull's heading, so such a tank can fire only once its
    // movement has turned it towards the target.
    return Vec::Angle(Turret().Forward(), _turretVector) <= kMaxAimErrorDegrees;
}

void EnemyShooting::Shoot(glm::vec3 direction) { StartRoutine(StartShooting(direction)); }

// The direction is taken by value because the routine outlives the call. With a scatter of 10,
// each bullet turns between -5 and +10 degrees from the one before, so the third may be up to 30
// degrees off one way but only 15 the other.
Routine EnemyShooting::StartShooting(glm::vec3 direction) {
    const int count = std::max(_projectilesCount, 1);
    for (int i = 0; i < count; ++i) {
        if (Vec::IsZero(direction)) direction = _turretVector;
        // Skewed to one side on purpose, and cumulative: each bullet scatters around the one before.
        if (_shootingScatter > 0.0f)
            direction = TurnYaw(direction, Random::Shared().Range(-0.5f * _shootingScatter, _shootingScatter));
        // Looked up again for each bullet, so the burst starts from wherever the moving tank's
        // muzzle is by then.
        const Transform* muzzle = _projectileSpawnPoint.Get();
        const glm::vec3 position = (muzzle ? *muzzle : GetTransform()).Position();
        FireProjectile(position, direction);
        PlayShootFeedback(position);
        // Restarted at every bullet, so the reload that counts runs from the last one: three
        // bullets 0.2 s apart start it for the last time at about 0.4 s.
        RestartReload();
        co_await Wait::Seconds(_timeBetweenProjectiles);
    }
}

// The default range of 0 to 0 gives a timer of 0, which means ready at once.
void EnemyShooting::RestartReload() {
    _reloadingTimer = Random::Shared().Range(_minMaxReloadingTime.x, _minMaxReloadingTime.y);
}

void EnemyShooting::FireProjectile(glm::vec3 position, glm::vec3 direction) const {
    if (!_projectileTemplate) return;
    GameObject& bullet = Instantiate(*_projectileTemplate, position, Vec::LookRotation(direction));
    // A template without a Projectile is still placed in the world, but nothing here launches it.
    // The shooter is set before the launch so that it is known from the start of the flight.
    if (Projectile* projectile = bullet.GetComponent<Projectile>()) {
        projectile->SetShooter(GetGameObject());
        projectile->Shoot(position, direction, _damage, false);
    }
}

void EnemyShooting::PlayShootFeedback(glm::vec3 position) const {
    if (FeedbackPlayer* feedback = _shootFeedback.Get()) feedback->Play(position);
}

Transform& EnemyShooting::Turret() const {
    Transform* turret = _turretTransform.Get();
    return turret ? *turret : GetTransform();
}

// Turning (0, 0, 1) by 90 degrees gives (1, 0, 0); the height component stays as it was.
glm::vec3 EnemyShooting::TurnYaw(glm::vec3 direction, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)) * direction;
}

}  // namespace tank::game

/*
 * Replaces the base burst with a fixed fan: a centre bullet with the shot feedback, a short wait,
 * then two side bullets without it. Turret, reload, damage and bullet template come from the base
 * class, while its burst count and scatter play no part here.
 */
#include "game/enemies/enemy_shooting_three_bullets.h"

#include "platform/core/vector_rules.h"
#include "platform/data/component_registration.h"
#include "platform/scene/transform.h"

namespace tank::game {

void EnemyShootingThreeBullets::Describe(TypeBuilder<EnemyShootingThreeBullets>& type) {
    type.Inherit<EnemyShooting>()
        .Field("_centerProjectilePoint", &EnemyShootingThreeBullets::_centerProjectilePoint)
        .Field("_leftProjectilePoint", &EnemyShootingThreeBullets::_leftProjectilePoint)
        .Field("_rightProjectilePoint", &EnemyShootingThreeBullets::_rightProjectilePoint)
        .Field("_leftProjectileAngle", &EnemyShootingThreeBullets::_leftProjectileAngle)
        .Field("_rightProjectileAngle", &EnemyShootingThreeBullets::_rightProjectileAngle);
}

TANK_REGISTER_COMPONENT(EnemyShootingThreeBullets);

void EnemyShootingThreeBullets::Shoot(glm::vec3 direction) { StartRoutine(ShootInternal(direction)); }

Routine EnemyShootingThreeBullets::ShootInternal(glm::vec3 direction) {
    if (Vec::IsZero(direction)) direction = _turretVector;
    // One reload covers the whole fan and already runs during the wait before the side shots.
    RestartReload();
    const glm::vec3 centre = MuzzlePosition(_centerProjectilePoint);
    FireProjectile(centre, direction);
    PlayShootFeedback(centre);
    co_await Wait::Seconds(kSideShotsDelay);
    // The side angles follow the direction the fan started with, not where the turret points now.
    FireProjectile(MuzzlePosition(_leftProjectilePoint), TurnYaw(direction, _leftProjectileAngle));
    // Muzzle positions are read after the wait, so the side bullets leave from where the tank is
    // now. For a shot along +z, an angle of 15 gives a direction of about (0.26, 0, 0.97).
    FireProjectile(MuzzlePosition(_rightProjectilePoint), TurnYaw(direction, _rightProjectileAngle));
}

glm::vec3 EnemyShootingThreeBullets::MuzzlePosition(const Ref<Transform>& point) const {
    const Transform* muzzle = point.Get();
    return (muzzle ? *muzzle : GetTransform()).Position();
}

}  // namespace tank::game

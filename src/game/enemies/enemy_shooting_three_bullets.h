#pragma once
// A fan of three: one bullet straight ahead from the centre muzzle and, a tenth of a second later, two
// from the side muzzles turned by fixed angles from the direction the shot started with.
#include "game/enemies/enemy_shooting.h"

namespace tank::game {

class EnemyShootingThreeBullets : public EnemyShooting {
public:
    /// Seconds between the centre bullet and the side bullets (game-engine time).
    static constexpr float kSideShotsDelay = 0.1f;

    /// Fires the fan towards `direction` (zero: the wanted turret direction).
    void Shoot(glm::vec3 direction) override;
    std::vector<const Transform*> Muzzles() const override {
        return {_centerProjectilePoint.Get(), _leftProjectilePoint.Get(), _rightProjectilePoint.Get()};
    }

    static void Describe(TypeBuilder<EnemyShootingThreeBullets>& type);

private:
    Routine ShootInternal(glm::vec3 direction);
    /// Position of `point`, or the enemy's own when the data names none.
    glm::vec3 MuzzlePosition(const Ref<Transform>& point) const;

    Ref<Transform> _centerProjectilePoint;
    Ref<Transform> _leftProjectilePoint;
    Ref<Transform> _rightProjectilePoint;
    /// Yaw of the side bullets from the shot's direction, degrees; positive turns +z towards +x.
    float _leftProjectileAngle = 0.0f;
    float _rightProjectileAngle = 0.0f;
};

}  // namespace tank::game

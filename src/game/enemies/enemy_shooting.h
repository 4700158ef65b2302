#pragma once
// An enemy tank's weapon: turns the turret towards the wanted direction, counts down the reload in game
// time, and fires bursts of straight bullets with an optional random spread. The enemy's brain hands it a
// direction, asks CanShoot and calls Shoot. Subclasses replace the firing sequence but share the turret
// and the reload.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "platform/data/template_library.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank {
class FeedbackPlayer;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class EnemyShooting : public Component {
public:
    /// The turret may fire when it points within this of the wanted direction, degrees.
    static constexpr float kMaxAimErrorDegrees = 5.0f;

    /// Starts one firing sequence towards `direction` (zero: the wanted turret direction) and returns at once.
    virtual void Shoot(glm::vec3 direction);
    /// The direction the turret turns towards from now on.
    void SetTurretDirection(glm::vec3 direction) { _turretVector = direction; }
    /// Reloaded and the turret within kMaxAimErrorDegrees of the wanted direction.
    bool CanShoot() const;

    /// The direction the turret turns towards.
    glm::vec3 TurretVector() const { return _turretVector; }
    /// Reload time left, seconds; the weapon may fire at 0 or below.
    float ReloadingTimer() const { return _reloadingTimer; }
    /// Where this weapon's bullets start; an entry may be missing (the tank's own position is used then).
    virtual std::vector<const Transform*> Muzzles() const { return {_projectileSpawnPoint.Get()}; }
    /// The bullet it fires.
    const TemplateRef& ProjectileTemplate() const { return _projectileTemplate; }

    void Awake() override;
    void Update() override;

    static void Describe(TypeBuilder<EnemyShooting>& type);

private:
    Routine StartShooting(glm::vec3 direction);

    bool _disableTurretRotation = false;

protected:
    /// Starts a new reload drawn from _minMaxReloadingTime.
    void RestartReload();
    /// A bullet from _projectileTemplate at `position`, looking and flying along `direction`.
    void FireProjectile(glm::vec3 position, glm::vec3 direction) const;
    /// Plays the shot feedback, if any, at `position`.
    void PlayShootFeedback(glm::vec3 position) const;
    /// The turret's transform, or the enemy's own when the data names none.
    Transform& Turret() const;
    /// `direction` turned about the vertical axis by `degrees`; positive turns +z towards +x.
    static glm::vec3 TurnYaw(glm::vec3 direction, float degrees);

    /// Fraction of the remaining turn done per second.
    float _turretRotationRatio = 3.0f;
    /// Spread of straight shots, degrees; 0 = none.
    float _shootingScatter = 0.0f;
    int _damage = 1;
    /// Bullets per burst; below 1 counts as 1.
    int _projectilesCount = 1;
    /// Seconds between the bullets of a burst.
    float _timeBetweenProjectiles = 0.2f;
    /// Reload range, seconds (x shortest, y longest).
    glm::vec2 _minMaxReloadingTime{0.0f, 0.0f};
    Ref<Transform> _turretTransform;
    Ref<Transform> _projectileSpawnPoint;
    TemplateRef _projectileTemplate;
    Ref<FeedbackPlayer> _shootFeedback;
    glm::vec3 _turretVector{0.0f, 0.0f, 1.0f};
    float _reloadingTimer = 0.0f;
};

}  // namespace tank::game

#pragma once
// A mortar: marks the spot where the player stands, fills the mark over the aiming time, then drops a
// shell from high above onto that spot and damages everything with hit points around the impact. The
// spot is fixed when aiming starts, so a player who moves away is not hit.
#include <array>

#include "game/enemies/enemy_shooting.h"
#include "platform/scene/layers.h"
#include "platform/tween/animation_curve.h"

namespace tank {
class Collider;
class GameObject;
}  // namespace tank

namespace tank::game {

class EnemyShootingBallistic : public EnemyShooting {
public:
    /// The blast reaches this fraction of the aim mark's radius.
    static constexpr float kBlastRadiusFactor = 0.9f;
    /// The mark sits this far above the player's position so it is not hidden by the ground, metres.
    static constexpr float kAimMarkLift = 0.01f;

    /// Aims at where the player stands now and lobs one shell there; `direction` is not used.
    void Shoot(glm::vec3 direction) override;

    void Awake() override;
    void OnDestroy() override;

    /// The mark on the ground while a shell is being aimed, else nothing.
    const GameObject* ShownAimMark() const;
    /// Radius of the aim mark, metres.
    float DamageRadius() const { return _damageRadius; }

    static void Describe(TypeBuilder<EnemyShootingBallistic>& type);

private:
    Routine ShootInternal();
    void OnProjectileDestroy(GameObject& shell, glm::vec3 targetPosition);

    LayerMask _damageMask;
    /// Radius of the aim mark, metres.
    float _damageRadius = 0.0f;
    /// Height above the target at which the shell appears, metres.
    float _projectileYPosition = 30.0f;
    /// Seconds the mark fills before the shot.
    float _aimTime = 2.0f;
    Ref<GameObject> _aimBody;
    Ref<Transform> _aimFillTransform;
    /// Seconds between the firing effects and the shell's appearance.
    float _delayBeforeShotAndProjectileInstantiation = 0.5f;
    TemplateRef _ballistucProjectileTemplate;
    /// Fall time of the shell, seconds.
    float _projectileFlyDuration = 0.0f;
    AnimationCurve _projectileFlyCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Ref<FeedbackPlayer> _onProjectileDestroyFeedback;
    std::array<Collider*, 10> _damageResults{};
};

}  // namespace tank::game

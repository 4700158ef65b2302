/*
 * Runs a delayed strike as one routine: fix a target, show and fill a mark there, wait, then spawn
 * a shell that a tween carries down. The routine ends once the shell is on its way, and the
 * tween's completion callback triggers the blast. The mark is detached from the tank while aiming
 * and attached again afterwards. Turret, reload, damage amount and firing effects come from the
 * base class, and damage is dealt only if the shooter still exists at impact.
 */
#include "game/enemies/enemy_shooting_ballistic.h"

#include <algorithm>

#include "game/combat/health.h"
#include "game/flow/gameplay_manager.h"
#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/feedback/feedback_player.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_field_codecs.h"
#include "platform/tween/tweens.h"

namespace tank::game {

void EnemyShootingBallistic::Describe(TypeBuilder<EnemyShootingBallistic>& type) {
    type.Inherit<EnemyShooting>()
        .Field("_damageMask", &EnemyShootingBallistic::_damageMask)
        .Field("_damageRadius", &EnemyShootingBallistic::_damageRadius)
        .Field("_projectileYPosition", &EnemyShootingBallistic::_projectileYPosition)
        .Field("_aimTime", &EnemyShootingBallistic::_aimTime)
        .Field("_aimBody", &EnemyShootingBallistic::_aimBody)
        .Field("_aimFillTransform", &EnemyShootingBallistic::_aimFillTransform)
        .Field("_delayBeforeShotAndProjectileInstantiation",
               &EnemyShootingBallistic::_delayBeforeShotAndProjectileInstantiation)
        .Field("_ballistucProjectileTemplate", &EnemyShootingBallistic::_ballistucProjectileTemplate)
        .Field("_projectileFlyDuration", &EnemyShootingBallistic::_projectileFlyDuration)
        .Field("_projectileFlyCurve", &EnemyShootingBallistic::_projectileFlyCurve)
        .Field("_onProjectileDestroyFeedback", &EnemyShootingBallistic::_onProjectileDestroyFeedback);
}

TANK_REGISTER_COMPONENT(EnemyShootingBallistic);

void EnemyShootingBallistic::Awake() {
    // The base call starts the first reload and prepares the firing effects, so leaving it out
    // would let this weapon fire at once.
    EnemyShooting::Awake();
    if (GameObject* aim = _aimBody.Get()) {
        aim->SetActive(false);
        aim->GetTransform().SetLocalScale(glm::vec3(_damageRadius));
    }
    if (FeedbackPlayer* feedback = _onProjectileDestroyFeedback.Get()) feedback->Initialise(GetGameObject());
}

// Between shots the mark is a child of the shooter and may already be going down with it, hence
// the IsDestroying test.
void EnemyShootingBallistic::OnDestroy() {
    // While aiming the mark belongs to the world and would outlive the shooter.
    if (GameObject* aim = _aimBody.Get(); aim && !aim->IsDestroying()) Destroy(*aim);
}

const GameObject* EnemyShootingBallistic::ShownAimMark() const {
    const GameObject* aim = _aimBody.Get();
    return aim && aim->ActiveInHierarchy() ? aim : nullptr;
}

void EnemyShootingBallistic::Shoot(glm::vec3) { StartRoutine(ShootInternal()); }

// With the default 2 s of aiming and 0.5 s of delay, the shell appears about 2.5 s after the call
// and lands _projectileFlyDuration later.
Routine EnemyShootingBallistic::ShootInternal() {
    // The reload starts with the aiming, not with the shell, so aiming time counts towards it.
    // Coming before the player test, it also makes an attempt without a player cost a full reload.
    RestartReload();
    const GameObject* player = GameplayManager::Instance() ? GameplayManager::Instance()->CharacterObject() : nullptr;
    if (!player) co_return;
    // Copied once and used for the mark, the shell's end point and the blast centre, so all three
    // agree even when the player moves on.
    const glm::vec3 target = player->GetTransform().Position() + glm::vec3(0.0f, kAimMarkLift, 0.0f);

    if (GameObject* aim = _aimBody.Get()) {
        // Detached so that the mark stays on the spot while the tank drives or turns.
        aim->GetTransform().SetParent(nullptr, true);
        aim->GetTransform().SetPosition(target);
        aim->SetActive(true);
    }
    // An aiming time of 0 skips the loop, so the division below never sees a zero. At 0.5 s of 2 s
    // the fill is 0.25; the loop ends before a full 1 is written.
    for (float aimTime = 0.0f; aimTime < _aimTime; aimTime += Engine::Get().GetClock().DeltaTime()) {
        const float fill = std::clamp(aimTime / _aimTime, 0.0f, 1.0f);
        if (Transform* fillTransform = _aimFillTransform.Get()) fillTransform->SetLocalScale(glm::vec3(fill));
        co_await Wait::NextFrame();
    }

    PlayShootFeedback(Turret().Position());
    co_await Wait::Seconds(_delayBeforeShotAndProjectileInstantiation);

    // Without a shell template nothing falls, but the mark is still put away below.
    if (_ballistucProjectileTemplate) {
        // For a player at height 0 and the default drop height of 30, the shell starts at 30.01,
        // straight above the target and unrotated.
        GameObject& shell = Instantiate(*_ballistucProjectileTemplate,
                                        target + glm::vec3(0.0f, _projectileYPosition, 0.0f), glm::quat(1, 0, 0, 0));
        // The callback runs long after this routine has moved on, when shooter or shell may be
        // gone, so it holds Refs it can test instead of raw pointers.
        const Ref<EnemyShootingBallistic> self(this);
        const Ref<GameObject> shellRef(&shell);
        // Linked to the shell: the impact still lands if the shooter dies while the shell falls.
        Tweens::Move(shell.GetTransform(), target, _projectileFlyDuration)
            .SetEase(_projectileFlyCurve)
            .SetLink(shell)
            .OnComplete([self, shellRef, target] {
                GameObject* landed = shellRef.Get();
                if (EnemyShootingBallistic* shooter = self.Get(); shooter && landed)
                    shooter->OnProjectileDestroy(*landed, target);
                else if (landed) Destroy(*landed);
            });
    }

    // Hidden as soon as the shell is launched, not when it lands. Attaching it again lets it share
    // the tank's fate until the next shot detaches it.
    if (GameObject* aim = _aimBody.Get()) {
        aim->SetActive(false);
        aim->GetTransform().SetParent(&GetTransform(), true);
    }
}

// Called once the fall is complete, and only with a living shooter, since it needs this object's
// mask, damage and result buffer.
void EnemyShootingBallistic::OnProjectileDestroy(GameObject& shell, glm::vec3 targetPosition) {
    Destroy(shell);
    // The data may leave out the impact effects; the blast still lands.
    if (FeedbackPlayer* feedback = _onProjectileDestroyFeedback.Get()) {
        // The effect object is moved to the impact point first, as it would otherwise still be
        // where the last blast or the tank left it.
        feedback->GetTransform().SetPosition(targetPosition);
        feedback->Play(targetPosition);
    }
    // A damage radius of 3 gives a blast of 2.7, slightly inside the mark, so standing at its very
    // edge is survivable. The buffer has ten slots, which caps the colliders one blast can handle.
    const int found = Physics::OverlapSphere(targetPosition, kBlastRadiusFactor * _damageRadius, _damageMask,
                                             std::span<Collider*>(_damageResults));
    for (int i = 0; i < found; ++i) {
        Collider* collider = _damageResults[static_cast<size_t>(i)];
        if (!collider) continue;
        // The collider may sit on a child part, so the hit points are looked for up the hierarchy;
        // scenery without any is passed over.
        if (Health* health = collider->GetGameObject().GetComponentInParent<Health>())
            health->Damage(glm::vec3(0.0f), _damage);
    }
}

}  // namespace tank::game

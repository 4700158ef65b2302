/*
 * Takes hits until the hit points run out, then runs the death sequence once. Damage is the way
 * in: armour, when on, is spent in place of hit points, and a hit that leaves zero or fewer goes
 * on to Death. The armour flag, object and feedbacks change together in EnableArmour and
 * DisableArmour. Awake has to run first, as it records the maximum and prepares the feedback
 * players.
 */
#include "game/combat/health.h"

#include "game/combat/destroy_blocks_manager.h"
#include "game/combat/destroy_particle.h"
#include "platform/data/component_registration.h"
#include "platform/feedback/feedback_player.h"
#include "platform/scene/world.h"

namespace tank::game {
namespace {
// Debris starts above the dying object's origin so that it does not spawn inside the ground.
constexpr glm::vec3 kDebrisLift{0.0f, 1.0f, 0.0f};
}  // namespace

void Health::Describe(TypeBuilder<Health>& type) {
    type.Field("_health", &Health::_health)
        .Field("_onDamageFeedback", &Health::_onDamageFeedback)
        .Field("_onDeathFeedback", &Health::_onDeathFeedback)
        .Field("_destroyOnDeath", &Health::_destroyOnDeath)
        .Field("_spawnDestroyParticles", &Health::_spawnDestroyParticles)
        .Field("_hasArmourOnStart", &Health::_hasArmourOnStart)
        .Field("_armourGo", &Health::_armourGo)
        .Field("_onArmourDestroyFeedback", &Health::_onArmourDestroyFeedback)
        .Field("_onArmourEnableFeedback", &Health::_onArmourEnableFeedback)
        .Field("_destroyParticlesCount", &Health::_destroyParticlesCount)
        .Field("_particleId", &Health::_particleId)
        .Method("EnableArmour", &Health::EnableArmour)
        .Method("DisableArmour", &Health::DisableArmour)
        .Method("EnableArmourByFuHuo", &Health::EnableArmourByFuHuo);
}

TANK_REGISTER_COMPONENT(Health);

void Health::Awake() {
    _maxHealth = _health;
    for (const Ref<FeedbackPlayer>* feedback :
         {&_onArmourDestroyFeedback, &_onArmourEnableFeedback, &_onDamageFeedback, &_onDeathFeedback})
        if (FeedbackPlayer* player = feedback->Get()) player->Initialise(GetGameObject());
    // Comes after the loop because EnableArmour plays a feedback that has to be initialised first.
    if (_hasArmourOnStart) EnableArmour();
}

void Health::Damage(glm::vec3 /*damageDirection*/, int damage) {
    if (_isDead) return;
    if (_hasArmour) {
        DisableArmour();
        return;
    }
    // With 3 points left and armour on, a hit of 5 costs only the armour; the next hit of 5 leaves
    // -2 and kills.
    _health -= damage;
    PlayFeedback(_onDamageFeedback);
    if (_health <= 0) Death();
}

void Health::EnableArmour() {
    PlayFeedback(_onArmourEnableFeedback);
    if (GameObject* armour = _armourGo.Get()) armour->SetActive(true);
    _hasArmour = true;
}

void Health::DisableArmour() {
    PlayFeedback(_onArmourDestroyFeedback);
    if (GameObject* armour = _armourGo.Get()) armour->SetActive(false);
    _hasArmour = false;
}

void Health::EnableArmourByFuHuo() {
    EnableArmour();
    // Not cancelled by anything: it takes off whatever armour is on when it fires.
    Invoke("DisableArmour", kReviveArmourSeconds);
}

void Health::Death() {
    // Set before anything else so that a feedback or OnDeath handler that calls Damage again is
    // turned away and cannot start a second death.
    _isDead = true;
    PlayFeedback(_onDeathFeedback);
    if (_spawnDestroyParticles) SpawnDebris();
    OnDeath.Raise();
    if (_destroyOnDeath) StartRoutine(DestroyNextFrame());
}

void Health::SpawnDebris() {
    DestroyBlocksManager* manager = DestroyBlocksManager::Instance();
    if (!manager) return;
    const glm::vec3 start = GetTransform().Position() + kDebrisLift;
    // The pieces share one starting point and part through their own random launch. A null piece
    // is skipped, and a count of zero or less scatters nothing.
    for (int i = 0; i < _destroyParticlesCount; ++i)
        if (DestroyParticle* piece = manager->GetParticleById(_particleId)) piece->StartParticle(start);
}

Routine Health::DestroyNextFrame() {
    // The wait keeps the object alive while the code that dealt the last hit finishes with it.
    co_await Wait::NextFrame();
    Destroy(GetGameObject());
}

void Health::PlayFeedback(const Ref<FeedbackPlayer>& feedback) const {
    if (FeedbackPlayer* player = feedback.Get()) player->Play(GetTransform().Position());
}

}  // namespace tank::game

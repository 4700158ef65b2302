#pragma once
// Hit points of anything that can be destroyed (tanks, crates). One layer of armour swallows exactly one
// hit whatever its damage. At zero or fewer hit points the object dies once: it plays its feedback,
// scatters pooled debris if set to, raises OnDeath and, by default, removes its object one frame later.
#include <glm/vec3.hpp>

#include <string>

#include "game/combat/notification.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank {
class FeedbackPlayer;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::game {

class Health : public Component {
public:
    /// Seconds the armour given with a revive lasts.
    static constexpr float kReviveArmourSeconds = 3.0f;

    /// Raised once, at death, in the order handlers were added.
    Notification<> OnDeath;

    /// Takes `damage` hit points, or only the armour when armoured. `damageDirection` is not used.
    void Damage(glm::vec3 damageDirection, int damage);
    /// Puts the armour on; a second layer does not stack.
    void EnableArmour();
    /// Takes the armour off (its feedback plays even when there was none).
    void DisableArmour();
    /// Armour after a revive: removed by name kReviveArmourSeconds later, together with any armour then on.
    void EnableArmourByFuHuo();

    /// Hit points left; negative after a hit bigger than what was left.
    int CurrentHealth() const { return _health; }
    /// Hit points at creation.
    int MaxHealth() const { return _maxHealth; }
    bool HasArmour() const { return _hasArmour; }
    bool IsDead() const { return _isDead; }

    void Awake() override;

    static void Describe(TypeBuilder<Health>& type);

private:
    void Death();
    void SpawnDebris();
    Routine DestroyNextFrame();
    void PlayFeedback(const Ref<FeedbackPlayer>& feedback) const;

    int _health = 0;
    Ref<FeedbackPlayer> _onDamageFeedback;
    Ref<FeedbackPlayer> _onDeathFeedback;
    bool _destroyOnDeath = true;
    bool _spawnDestroyParticles = false;
    bool _hasArmourOnStart = false;
    Ref<GameObject> _armourGo;
    Ref<FeedbackPlayer> _onArmourDestroyFeedback;
    Ref<FeedbackPlayer> _onArmourEnableFeedback;
    bool _hasArmour = false;
    int _destroyParticlesCount = 0;
    std::string _particleId;
    bool _isDead = false;
    int _maxHealth = 0;
};

}  // namespace tank::game

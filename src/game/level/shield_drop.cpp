#include "game/level/shield_drop.h"

#include "game/combat/health.h"
#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace tank::game {

void ShieldDrop::Describe(TypeBuilder<ShieldDrop>& type) { type.Inherit<DropItem>(); }

TANK_REGISTER_COMPONENT(ShieldDrop);

void ShieldDrop::OnCollected() {
    PlayArrivalEffects();
    // The collector is the player's tank (or a part of it): its hit points take the shield.
    if (Transform* collector = CollectionParent())
        if (Health* health = collector->GetGameObject().GetComponentInParent<Health>()) health->EnableArmour();
    BeginRemoval();
}

}  // namespace tank::game

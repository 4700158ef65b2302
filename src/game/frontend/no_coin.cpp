/*
 * Hides the notice by switching off its own object, and registers that action under the name the
 * timed call uses.
 */
#include "game/frontend/no_coin.h"

#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"

namespace tank::game {

void NoCoin::FadeOut() { GetGameObject().SetActive(false); }

void NoCoin::Describe(TypeBuilder<NoCoin>& type) { type.Method("FadeOut", &NoCoin::FadeOut); }

TANK_REGISTER_COMPONENT(NoCoin);

}  // namespace tank::game

/*
 * Registers ChildTrigger, whose contact handlers are all inline in the header.
 */
#include "game/combat/child_trigger.h"

#include "platform/data/component_registration.h"

namespace tank::game {

TANK_REGISTER_COMPONENT(ChildTrigger);

}  // namespace tank::game

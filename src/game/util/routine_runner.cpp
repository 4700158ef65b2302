/*
 * Registers the runner as a component whose description adds nothing to its singleton base's.
 */
#include "game/util/routine_runner.h"

#include "platform/data/component_registration.h"

namespace tank::game {

void RoutineRunner::Describe(TypeBuilder<RoutineRunner>& type) { type.Inherit<Singleton<RoutineRunner>>(); }

TANK_REGISTER_COMPONENT(RoutineRunner);

}  // namespace tank::game

/*
 * When the application quits, writes a player save that is still waiting, once the singleton base
 * has done its own quit handling.
 */
#include "game/data/routine_runner.h"

#include "game/data/player_data.h"
#include "platform/data/component_registration.h"

namespace tank::game {

void RoutineRunner::OnApplicationQuit() {
    Singleton<RoutineRunner>::OnApplicationQuit();
    PlayerData::FlushPendingSave();
}

void RoutineRunner::Describe(TypeBuilder<RoutineRunner>& type) { type.Inherit<Singleton<RoutineRunner>>(); }

TANK_REGISTER_COMPONENT(RoutineRunner);

}  // namespace tank::game

#pragma once
// A persistent object that runs routines for plain objects which have no scene object of their own (the save
// routine of the player record). When the application quits it writes a save that is still waiting.
#include "game/flow/singleton.h"

namespace tank::game {

class RoutineRunner : public Singleton<RoutineRunner> {
public:
    void OnApplicationQuit() override;
    static void Describe(TypeBuilder<RoutineRunner>& type);
};

}  // namespace tank::game

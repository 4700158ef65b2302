#pragma once
// A persistent object that runs routines for plain objects which have no scene object of their own.
#include "game/flow/singleton.h"

namespace tank::game {

class RoutineRunner : public Singleton<RoutineRunner> {
public:
    static void Describe(TypeBuilder<RoutineRunner>& type);
};

}  // namespace tank::game

#pragma once
// The names under which parts of the game talk over the event bus; each value equals its name.
#include <string_view>

namespace tank::game {

struct InGameEvents {
    /// 2D vector: the current room's z band (x = lower end, y = upper end).
    static constexpr std::string_view OnCameraPositionChanged = "OnCameraPositionChanged";
    /// float: the game's slow-motion factor now in force.
    static constexpr std::string_view OnTimeScaleChanged = "OnTimeScaleChanged";
    static constexpr std::string_view DeinitializeLevel = "DeinitializeLevel";
    static constexpr std::string_view LevelComplete = "LevelComplete";
    static constexpr std::string_view LevelStarted = "LevelStarted";
    static constexpr std::string_view PlayerIsDead = "PlayerIsDead";
    static constexpr std::string_view BulletsCapacityChanged = "BulletsCapacityChanged";
    static constexpr std::string_view CrystalsChanged = "CrystalsChanged";
};

}  // namespace tank::game

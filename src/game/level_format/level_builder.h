#pragma once
// Builds a Level into the scene document the scene loader reads: the ground and the walls around the level,
// the walls between rooms with their door gaps, crates and blocks, the start point, the camera and the sun,
// then one object per room with its camera point, door, drops, saws, zones, enemies and targets, and the
// navigation surface. Names and layout are those the game's rooms, doors and enemy manager look for.
#include <nlohmann/json.hpp>

#include "game/level_format/level_description.h"

namespace tank::game::level_format {

nlohmann::json BuildScene(const Level& level);

}  // namespace tank::game::level_format

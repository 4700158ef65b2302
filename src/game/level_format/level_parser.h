#pragma once
// Reads a level file (docs/levels.md) into a Level. Errors name the file, the room, the line and the column:
// "assets/levels/Level2.level:14:9: room 1: expected a number, got 'x'".
#include <string>
#include <string_view>

#include "game/level_format/level_description.h"
#include "platform/core/result.h"

namespace tank::game::level_format {

Result<Level> ParseLevel(std::string_view text, const std::string& fileName);

}  // namespace tank::game::level_format

#pragma once
// Every enemy of a level names a template there is, found before the level is built so that a misspelt one is
// reported at its line and column rather than as an object path of the built scene.
#include <functional>
#include <string>

#include "game/level_format/level_description.h"
#include "platform/core/result.h"

namespace tank::game::level_format {

/// `describe` gives the reason a template cannot be had, or "" when it can.
Status CheckTemplates(const Level& level, const std::function<std::string(const std::string&)>& describe);

}  // namespace tank::game::level_format

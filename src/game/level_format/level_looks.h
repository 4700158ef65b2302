#pragma once
// The named looks a level can take, all defined here: floor colour and pattern, wall colours and style, sky.
#include <string_view>
#include <vector>

#include "game/level_format/level_description.h"

namespace tank::game::level_format {

/// Every look, the default ("meadow") first.
const std::vector<Look>& Looks();
/// The look of that name, or nullptr.
const Look* FindLook(std::string_view name);

}  // namespace tank::game::level_format

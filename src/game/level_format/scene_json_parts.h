#pragma once
// Pieces of scene JSON that the level builder and the level's decor both write.
#include <nlohmann/json.hpp>

namespace tank::game::level_format {

/// The plane mesh is 10 units across at scale one.
inline constexpr double kPlaneSide = 10.0;

inline nlohmann::json Colour(const double (&rgb)[3]) { return {rgb[0], rgb[1], rgb[2]}; }

}  // namespace tank::game::level_format

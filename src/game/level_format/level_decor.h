#pragma once
// What a level's look adds to its scene beyond the colours: the floor's pattern, a lighter top on every wall and,
// for some looks, a dark band at the walls' feet. All of it is one object, "Decor", of meshes only: it has no
// collider and takes no part in play.
#include <nlohmann/json.hpp>

#include "game/level_format/level_description.h"

namespace tank::game::level_format {

/// Name of the scene's root object that holds the look's decoration.
inline constexpr const char* kDecorName = "Decor";

/// The decoration of `level` over the root objects already built (`objects`): caps and bands go on every wall among
/// them, the pattern over the floor named "Ground".
nlohmann::json BuildDecor(const Level& level, const nlohmann::json& objects);

}  // namespace tank::game::level_format

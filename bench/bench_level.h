#pragma once
// The benchmark level: 40 x 165 metres, a floor slab, four border walls and 56 wall segments in staggered rows
// with gaps — about the size and clutter of a real level of the game.
#include <glm/vec3.hpp>

#include <functional>

namespace tank::bench {

/// Calls `wall(centre, size)` for every box of the level, floor first.
inline void ForEachLevelWall(const std::function<void(glm::vec3 centre, glm::vec3 size)>& wall) {
    wall({20, -0.5f, 82.5f}, {40, 1, 165});
    wall({20, 1, -0.5f}, {42, 2, 1});
    wall({20, 1, 165.5f}, {42, 2, 1});
    wall({-0.5f, 1, 82.5f}, {1, 2, 165});
    wall({40.5f, 1, 82.5f}, {1, 2, 165});
    for (int row = 0; row < 14; ++row)
        for (int i = 0; i < 4; ++i) {
            const float x = 5.0f + 10.0f * static_cast<float>(i) + (row % 2 ? 3.0f : -3.0f);
            wall({x, 1, 8.0f + 11.0f * static_cast<float>(row)}, {6, 2, 1});
        }
}

}  // namespace tank::bench

#pragma once
// The physics layers as the game ships them (assets/layers.json), for fixtures that place objects on them.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/scene/layers.h"

namespace tank::testing::ShippedLayers {

inline constexpr int kObstacle = 8;
inline constexpr int kGround = 9;
inline constexpr int kPlayer = 10;
inline constexpr int kEnemy = 11;
inline constexpr int kBullet = 12;
inline constexpr int kDrop = 13;

/// Names the layers as the shipped file does, and checks that the numbers above are still its numbers.
inline void Load() {
    Layers::Reset();
    ASSERT_TRUE(Layers::Load(std::filesystem::path(TANK_TEST_ASSETS_DIR) / "layers.json"));
    for (const auto& [layer, name] : {std::pair{kObstacle, "Obstacle"},
                                      {kGround, "Ground"},
                                      {kPlayer, "Player"},
                                      {kEnemy, "Enemy"},
                                      {kBullet, "Bullet"},
                                      {kDrop, "Drop"}})
        ASSERT_EQ(Layers::NameToLayer(name), layer) << name;
}

}  // namespace tank::testing::ShippedLayers

#pragma once
// Top-down tank silhouettes, one per enemy kind, for the sprite atlas: tracks, hull, turret and barrels pointing
// up, each part set apart from the one beneath by a thin clear gap so that the shape reads in a single colour.
#include <span>

#include "platform/ui/sprite_atlas.h"

namespace tank::ui {

/// Side of the square cell the icons are designed in, pixels.
constexpr int kTankIconCell = 128;

/// Whether a sprite is one of the enemy tank icons.
constexpr bool IsTankIcon(Sprite sprite) { return sprite >= Sprite::EnemyPlain && sprite <= Sprite::EnemyRandom; }

/// Fills coverage (kTankIconCell² values 0..1, top row first) with the icon, averaging samples² points per pixel
/// along its edges.
void DrawTankIcon(Sprite sprite, int samples, std::span<float> coverage);

}  // namespace tank::ui

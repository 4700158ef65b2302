#pragma once
// Top-down tank silhouettes, one per enemy kind, for the UI's sprite atlas: tracks, hull, turret and barrels pointing
// up, each part set apart from the one beneath by a thin clear gap so that the shape reads in a single colour.
#include <span>

namespace tank::game {

enum class TankIcon { Plain, Aggressive, Ballistic, Boss, ThreeBullets, Random };

/// Side of the square cell the icons are designed in, pixels.
constexpr int kTankIconCell = 128;

/// Fills coverage (kTankIconCell² values 0..1, top row first) with the icon, averaging samples² points per pixel
/// along its edges.
void DrawTankIcon(TankIcon icon, int samples, std::span<float> coverage);

}  // namespace tank::game

#pragma once
// The desktop icon, drawn by the game itself: the player's tank from its own template (hull, tracks, turret and
// barrel, in the colour it ships with) seen from above at an angle, on the menus' ground colour, in a rounded square.
// Drawn through SDL's offscreen driver, so it needs no display, only software GL.
#include <filesystem>

#include "platform/core/result.h"

namespace tank::app {

/// Smallest and largest icon side, pixels.
inline constexpr int kSmallestIconSide = 16;
inline constexpr int kLargestIconSide = 1024;

/// Writes a `side` × `side` PNG of the tank to `file`, from the templates of `assets`.
Status RenderIcon(const std::filesystem::path& assets, int side, const std::filesystem::path& file);

}  // namespace tank::app

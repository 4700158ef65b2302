#pragma once
// What a data file (scene, template, data asset, input timeline) may hold. Every size, speed, time, position and
// pixel length of the game lies far inside these; anything beyond is a slip or a hostile file, and is refused
// before it can reach the physics, the renderer or the stack.
#include <cmath>

namespace tank::DataLimits {

/// Largest magnitude of a number read from data.
inline constexpr double kLargestMagnitude = 1e6;
/// Deepest nesting of JSON arrays and objects in one file.
inline constexpr int kDeepestJson = 256;
/// Deepest object hierarchy a scene or template may build (a root is depth 1).
inline constexpr int kDeepestObjects = 64;

/// Finite and no larger than kLargestMagnitude.
inline bool IsUsableNumber(double number) { return std::abs(number) <= kLargestMagnitude; }

}  // namespace tank::DataLimits

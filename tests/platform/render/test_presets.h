#pragma once
// Particle presets the platform's own tests load by name, registered as content would register its own.
namespace tank::testing::TestPresets {

/// A quick additive spray of specks that fall.
inline constexpr const char* kSpecks = "TestSpecks";
/// Slow puffs that swell and rise.
inline constexpr const char* kPuff = "TestPuff";
/// Box-shaped chunks that land on the floor.
inline constexpr const char* kChunks = "TestChunks";
/// One mark on the floor that stays; three of them at most.
inline constexpr const char* kMark = "TestMark";

}  // namespace tank::testing::TestPresets

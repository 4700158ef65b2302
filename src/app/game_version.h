#pragma once
// The game's version (the project's version in CMake), written into replays: a replay made by another version is not
// expected to match.
namespace tank::app {

inline constexpr const char* kGameVersion = TANK_VERSION;

}  // namespace tank::app

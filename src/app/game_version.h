#pragma once
// The game's version, written into replays: a replay made by another version is not expected to match.
namespace tank::app {

inline constexpr const char* kGameVersion = "0.1.0";

}  // namespace tank::app

#pragma once
// A fingerprint of what play has made of the world: every tank, enemy and bullet transform, every hit point
// count, the coin balance and the player record. Two runs that agree on it have played the same game so far.
#include <cstdint>

namespace tank::game {

/// FNV-1a over the live state of the open scenes, in scene order. The record's save time is left out: it is
/// the wall clock, not play.
uint64_t StateChecksum();

}  // namespace tank::game

#pragma once
// A benchmark level made for crowds: one 60 x 60 m room (at spread 1) behind four walls, split into four movement
// zones, with `tanks` enemy tanks in rows across it (the shipped kinds in the mix of a busy room, every one unkillable), the
// player's start at the near wall and a navigation mesh over the floor. It is written into a copy of the shipped
// assets, as the last level of the level list, so the game plays it as it plays its own levels.
#include <filesystem>
#include <string>

#include "platform/core/result.h"

namespace tank {
class GameObject;
}

namespace tank::bench {

struct HordeAssets {
    std::filesystem::path Folder;
    /// One-based, for HeadlessGame::Setup::Level.
    int Level = 0;
    /// A crowd level: its folder is made for the run (remove it after) and the player is to be made unkillable.
    bool Crowd = false;
};

/// `spread` stretches the room and the rows by that much in both directions, so the tanks get more floor each.
Result<HordeAssets> MakeHordeAssets(int tanks, float spread = 1.0f);

/// The spread that gives every one of `tanks` the floor a tank has in the 12-tank room.
float EvenSpread(int tanks);

/// What a trace tool's level argument names: "N" is shipped level N, "horde:TANKS" the crowd level of that many tanks,
/// "spread:TANKS" the same crowd at EvenSpread.
Result<HordeAssets> LevelAssetsFor(const std::string& argument);

/// Raises the player's tank's health out of reach, through the loader's own field reader as a scene override
/// would; false while there is no player's tank with health yet (call again on a later frame).
bool MakePlayerUnkillable();

}  // namespace tank::bench

#pragma once
// Where the game finds its assets when --assets is not given. Nothing is baked in at build time: the folder is found
// from where the executable itself is, so an installed game can be moved to another prefix (or unpacked anywhere).
#include <filesystem>
#include <optional>
#include <vector>

namespace tank::app {

/// The folders looked in, in order, for the executable at `executable`: an installed game's `../share/tankgame`, then
/// the `assets` link that the build tree puts beside the executable, leading to the checkout's assets.
std::vector<std::filesystem::path> AssetFolderCandidates(const std::filesystem::path& executable);
/// The first candidate that holds a build list; nothing when none does.
std::optional<std::filesystem::path> FindAssetFolder(const std::filesystem::path& executable);
/// The running executable, from /proc/self/exe.
std::filesystem::path RunningExecutable();

}  // namespace tank::app

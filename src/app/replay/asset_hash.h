#pragma once
// A fingerprint of the game's content: a replay is only worth checking against the assets it was made with.
#include <filesystem>
#include <string>

namespace tank::app {

/// FNV-1a, as 16 hex digits, over the relative path and the bytes of every file under `folder`, in path order.
std::string AssetHash(const std::filesystem::path& folder);

}  // namespace tank::app

#pragma once
// The folder where the player's save file and preferences live.
#include <filesystem>

#include "platform/core/result.h"

namespace tank::PersistentData {

/// $XDG_DATA_HOME/<app>, or ~/.local/share/<app> when XDG_DATA_HOME is unset or not absolute.
std::filesystem::path DefaultFolder(const char* appName);
/// Uses `folder` from now on, creating it when missing.
Status SetFolder(const std::filesystem::path& folder);
/// The folder set last.
const std::filesystem::path& Folder();

}  // namespace tank::PersistentData

#pragma once
// Where a recorded run began: the save file and the stored preferences that steer play. A replay starts from
// them in a folder of its own, so checking a replay never touches the player's real record.
#include <filesystem>

#include "app/replay/replay_file.h"
#include "platform/core/result.h"

namespace tank::app::ReplayStart {

/// Reads "save.bin" in `folder` and the game's preferences from the open preference store into `file`.
void Capture(const std::filesystem::path& folder, ReplayFile& file);
/// Writes the recorded "save.bin" into `folder` and the recorded preferences into the open preference store.
[[nodiscard]] Status Restore(const ReplayFile& file, const std::filesystem::path& folder);

}  // namespace tank::app::ReplayStart

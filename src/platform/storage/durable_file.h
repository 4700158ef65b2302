#pragma once
// Reading whole files, and replacing the head of a file so that a crash or a failed write never leaves a torn
// or missing file: the new bytes go to a temporary file in the same folder, reach the disk, and are renamed
// over the old file in one step.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/result.h"

namespace tank {

Result<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& file);

/// Makes `head` the first bytes of `file`. Bytes an existing longer file has after them are kept when it is a regular
/// file of this user (a symbolic link is replaced, never followed). On failure the old file is left as it was and
/// the temporary file is removed.
Status ReplaceFileHead(const std::filesystem::path& file, const std::vector<uint8_t>& head);
/// Makes `bytes` the whole of `file` in the same durable way; whatever the old file held is gone.
Status ReplaceFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

}  // namespace tank

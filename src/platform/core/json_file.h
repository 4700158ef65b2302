#pragma once
// Reading JSON data files. Errors name the file; nesting deeper than DataLimits::kDeepestJson is refused, so no
// later walk over the value (copying, printing, comparing) can run out of stack.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace tank {

/// Parses `text`; errors start with `origin` ("input.json: is not valid JSON").
Result<nlohmann::json> ParseJson(std::string_view text, const std::string& origin);
/// Reads and parses a whole file; errors start with the file's path.
Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);

}  // namespace tank

/*
 * Turns JSON text or a whole file into a value or an Error, with file reads ending in the same
 * depth-limited parse.
 */
#include "platform/core/json_file.h"

#include <fstream>
#include <sstream>

#include "platform/core/data_limits.h"

namespace tank {

Result<nlohmann::json> ParseJson(std::string_view text, const std::string& origin) {
    bool tooDeep = false;
    // The callback sees the depth of every array and object as it opens; a too deep one is dropped unread.
    auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens =
            event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
        // The outermost array or object arrives with depth 0, so 256 nested levels pass and the
        // 257th sets the flag.
        if (opens && depth >= DataLimits::kDeepestJson) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json data = nlohmann::json::parse(text, limitDepth, /*allow_exceptions=*/false);
    // Tested before is_discarded(), since the callback's refusals discard the root too and would
    // be reported as invalid JSON.
    if (tooDeep)
        return Error{origin + ": lists and objects are nested more than " + std::to_string(DataLimits::kDeepestJson) +
                     " deep"};
    if (data.is_discarded()) return Error{origin + ": is not valid JSON"};
    return data;
}

Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload doesn't throw; a missing path yields false and fails at the open
    // below.
    if (std::filesystem::is_directory(file, error)) return Error{file.string() + ": is a folder, not a file"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{file.string() + ": cannot be opened"};
    std::ostringstream text;
    // An empty file leaves the text empty, which ParseJson then rejects as invalid JSON.
    text << in.rdbuf();
    if (in.bad()) return Error{file.string() + ": cannot be read"};
    return ParseJson(text.str(), file.string());
}

}  // namespace tank

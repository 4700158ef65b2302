/*
 * Fills a described record from one JSON file and puts the file's name in front of any problem.
 */
#include "platform/data/record_file.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_file.h"

namespace tank {

Status ReadRecordJson(const std::filesystem::path& file, void* owner, const RecordType& type) {
    Result<nlohmann::json> data = ReadJsonFile(file);
    if (!data) return Error{data.Message()};
    // No template library is passed, so a field that names another data asset fails here with an
    // error.
    LoadContext context(file.string(), nullptr);
    Status read = codec::ReadRecord(*data, owner, type, context);
    if (!read) {
        const std::string& message = read.Message();
        // Drops the leading dot of a field location: "._speed: ..." is shown as "_speed: ...".
        return Error{file.string() + ": " + (message.front() == '.' ? message.substr(1) : message)};
    }
    return Status::Success();
}

}  // namespace tank

/*
 * Fills a described record from a JSON file through codec::ReadRecord, turning open, parse and
 * field failures into errors that start with the file name.
 */
#include "platform/data/record_file.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tank {

Status ReadRecordJson(const std::filesystem::path& file, void* owner, const RecordType& type) {
    std::ifstream in(file);
    if (!in) return Error{file.string() + ": cannot be opened"};
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded()) return Error{file.string() + ": is not valid JSON"};
    LoadContext context(file.string(), nullptr);
    Status read = codec::ReadRecord(data, owner, type, context);
    if (!read) {
        const std::string& message = read.Message();
        return Error{file.string() + ": " + (message.front() == '.' ? message.substr(1) : message)};
    }
    return Status::Success();
}

}  // namespace tank

#pragma once
// Data assets: one JSON file holding the fields of a described record (a level list, a tuning table).
#include <filesystem>

#include "platform/core/result.h"
#include "platform/data/type_builder.h"

namespace tank {

/// Reads the whole file as JSON; the error names the file.
Status ReadRecordJson(const std::filesystem::path& file, void* owner, const RecordType& type);

template <DescribedRecord T>
Result<T> LoadRecordFile(const std::filesystem::path& file) {
    T record;
    if (Status read = ReadRecordJson(file, &record, RecordTypeOf<T>()); !read) return Error{read.Message()};
    return record;
}

}  // namespace tank

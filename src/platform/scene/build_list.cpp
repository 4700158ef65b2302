/*
 * Turns a JSON scene list into a BuildList and answers lookups both ways between name and build
 * index. Load checks entries in file order and stops at the first bad one, so a caller gets either
 * the full list or an Error. Position in the file is the build index, starting at 0.
 */
#include "platform/scene/build_list.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/core/json_file.h"

namespace tank {

Result<BuildList> BuildList::Load(const std::filesystem::path& file) {
    Result<nlohmann::json> read = ReadJsonFile(file);
    if (!read) return Error{read.Message()};
    const nlohmann::json& data = *read;
    // The order of tests matters: indexing a const json by a key it lacks is undefined.
    if (!data.is_object() || !data.contains("scenes") || !data["scenes"].is_array())
        return Error{file.string() + ": expected an object with a \"scenes\" list"};
    std::vector<std::string> names;
    for (size_t i = 0; i < data["scenes"].size(); ++i) {
        const auto& entry = data["scenes"][i];
        if (!entry.is_string() || !IsValidName(entry.get<std::string>()))
            return Error{file.string() + ": scenes[" + std::to_string(i) + "]: expected a scene name"};
        names.push_back(entry.get<std::string>());
    }
    return BuildList(std::move(names));
}

std::optional<int> BuildList::IndexOf(std::string_view name) const {
    // With names A, B, A, looking up A gives 0; the second A is reached only by NameAt(2).
    auto found = std::find(_names.begin(), _names.end(), name);
    if (found == _names.end()) return std::nullopt;
    return static_cast<int>(found - _names.begin());
}

const std::string* BuildList::NameAt(int index) const {
    return index >= 0 && index < Count() ? &_names[static_cast<size_t>(index)] : nullptr;
}

bool BuildList::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == ' ';
    });
}

}  // namespace tank

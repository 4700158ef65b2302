#pragma once
// The scenes the game can load, by name and by build index.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace tank {

class BuildList {
public:
    BuildList() = default;
    explicit BuildList(std::vector<std::string> names) : _names(std::move(names)) {}

    /// Reads {"scenes": ["A", "B"]}; names are plain words (letters, digits, '_', '-', ' ').
    static Result<BuildList> Load(const std::filesystem::path& file);

    std::optional<int> IndexOf(std::string_view name) const;
    /// Name at a build index, or nullptr when out of range.
    const std::string* NameAt(int index) const;
    int Count() const { return static_cast<int>(_names.size()); }
    /// Accepted as a scene name: never a path.
    static bool IsValidName(std::string_view name);

private:
    std::vector<std::string> _names;
};

}  // namespace tank

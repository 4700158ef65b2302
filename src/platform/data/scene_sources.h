#pragma once
// Other ways to write a scene than scenes/NAME.json: a format of its own in a folder beside scenes/
// (levels/NAME.level), converted into the scene document when the scene loads, and single scenes served
// from a file anywhere (a level being edited). A scene name still never becomes a path by itself: only
// the folders and files registered here are read.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/result.h"

namespace tank {

class SceneSources {
public:
    /// Turns the text of a file into a scene document ({"objects": [...]}); errors name `fileName`.
    using Reader = std::function<Result<nlohmann::json>(const std::string& text, const std::string& fileName)>;

    /// Scenes without a JSON file are also looked for as `folder`/NAME`extension` beside scenes/.
    static void AddFormat(std::string folder, std::string extension, Reader reader);
    /// The scene `name` is read from `file` (in a registered format, by its extension) until cleared.
    static void ServeFrom(std::string name, std::filesystem::path file);
    static void ClearServed();

    struct Document {
        nlohmann::json Data;
        /// The file it was read from, for error messages.
        std::string FileName;
    };

    /// The document for the scene file `sceneFile` (assets/scenes/NAME.json) from another source, or
    /// nothing when no other source has it.
    static std::optional<Result<Document>> Read(const std::filesystem::path& sceneFile);
};

}  // namespace tank

#pragma once
// Builds objects from scene and template files.
//
// A file lists objects: {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees),
// "scale", "components": [{"type", "enabled", "fields": {name: value}}], "children": [...]}, or an
// instance of a template: {"template": "Bullet", ...the same pose keys..., "overrides":
// [{"path": "Turret", "type": "Health", "fields": {...}}]}. References are paths from the file's root.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace tank {

class GameObject;
class LoadContext;
class TemplateLibrary;

struct LoadedObjects {
    std::vector<std::unique_ptr<GameObject>> Roots;
};

class SceneLoader {
public:
    /// A scene file: {"objects": [...]}, or the scene another source has for it (SceneSources). Paths start
    /// with a root object's name.
    static Result<LoadedObjects> LoadFile(const std::filesystem::path& file, TemplateLibrary& templates);
    static Result<LoadedObjects> LoadJson(const nlohmann::json& data, const std::string& fileName,
                                          TemplateLibrary& templates);
    /// A template file: {"object": {...}}. Paths are relative to that object ("" is the object itself).
    static Result<std::unique_ptr<GameObject>> LoadTemplateJson(const nlohmann::json& data, const std::string& fileName,
                                                                TemplateLibrary& templates);
};

}  // namespace tank

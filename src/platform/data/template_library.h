#pragma once
// Object templates: loaded once from assets/templates/NAME.json into a prototype that no scene holds,
// and copied into the active scene on demand.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace tank {

class GameObject;
class Transform;

/// A loaded template; shared, never changed after loading.
class Template {
public:
    Template(std::string name, std::unique_ptr<GameObject> prototype);
    ~Template();

    const std::string& Name() const { return _name; }
    const GameObject& Prototype() const { return *_prototype; }

private:
    std::string _name;
    std::unique_ptr<GameObject> _prototype;
};

using TemplateRef = std::shared_ptr<const Template>;

/// Where loads find the templates and the data assets that files name.
class TemplateLibrary {
public:
    /// Templates from `templatesDir`, data assets from `dataDir`.
    TemplateLibrary(std::filesystem::path templatesDir, std::filesystem::path dataDir)
        : _dir(std::move(templatesDir)), _dataDir(std::move(dataDir)) {}
    ~TemplateLibrary();

    /// The running engine's library, over its assets folder (templates/ and data/); one of its services, made on
    /// first use, so that prototypes go with the engine after its scenes.
    static TemplateLibrary& Current();

    /// The template of that name, loaded on first use; an error names the file, object and field.
    Result<TemplateRef> Get(std::string_view name);
    /// The folder of the data assets (assets/data).
    const std::filesystem::path& DataDir() const { return _dataDir; }

private:
    std::filesystem::path _dir;
    std::filesystem::path _dataDir;
    std::map<std::string, TemplateRef, std::less<>> _loaded;
    std::set<std::string, std::less<>> _loading;  // to refuse templates that contain themselves
};

/// A copy of `original` and its subtree with the same components and field values; references into
/// the copied subtree point at the copies. It is placed at `position`/`rotation` (world), under `parent`
/// or at the root of the active scene, and its components wake up as a loaded scene's do.
GameObject& Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
GameObject& Instantiate(const Template& source, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);
/// Keeps the original's own local pose.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

/// A detached copy of the subtree (no scene, no hooks run); used by the loader for template instances.
std::unique_ptr<GameObject> CloneDetached(const GameObject& original);

}  // namespace tank

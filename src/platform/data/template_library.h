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

class TemplateLibrary {
public:
    explicit TemplateLibrary(std::filesystem::path templatesDir) : _dir(std::move(templatesDir)) {}
    ~TemplateLibrary();

    /// The template of that name, loaded on first use; an error names the file, object and field.
    Result<TemplateRef> Get(std::string_view name);

private:
    std::filesystem::path _dir;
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

/*
 * Builds detached object hierarchies from scene and template JSON. Each object is made new or
 * cloned from a template, then gets its pose, added components, overrides and children, in that
 * order, with children built by the same recursive path. One LoadContext travels through the whole
 * load: it holds the current object path and field for error messages, and collects references by
 * path. Those are resolved only after every object of the file exists. The first problem ends the
 * load, and the objects built so far are destroyed with their owners. A static initialiser also
 * installs the loader in SceneManager.
 */
#include "platform/data/scene_loader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/core/data_limits.h"
#include "platform/core/json_file.h"
#include "platform/data/field_codec.h"
#include "platform/data/load_context.h"
#include "platform/data/scene_sources.h"
#include "platform/data/template_library.h"
#include "platform/scene/component_type.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"

namespace tank {
namespace {

using nlohmann::json;

std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// The field is set before each lookup so that Fail can name it, and cleared at the end so that a
// later problem on the same object is not blamed on the last field read.
Status ReadComponentFields(const json& fields, Component& component, const ComponentType& type, LoadContext& context) {
    if (!fields.is_object()) return context.Fail("expected \"fields\" to be an object");
    for (const auto& [name, value] : fields.items()) {
        context.SetField(type.Name() + "." + name);
        const FieldInfo* field = type.Record().FindField(name);
        if (!field) return context.Fail("unknown field");
        // The owner is passed as a pointer to the Component base, not to the concrete type, so
        // code that turns it back into a typed pointer has to start from Component.
        Status read = field->Read(value, static_cast<Component*>(&component), context);
        if (!read) return context.Fail(read.Message());
    }
    context.SetField({});
    return Status::Success();
}

Status ReadComponents(const json& list, GameObject& object, LoadContext& context) {
    if (!list.is_array()) return context.Fail("expected \"components\" to be a list");
    for (const json& entry : list) {
        // The order of these tests matters: indexing a const JSON object with a missing key is not
        // allowed, so contains() comes first.
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            return context.Fail("a component needs a \"type\" name");
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = TypeRegistry::Shared().Find(typeName);
        if (!type) return context.Fail("unknown component type '" + typeName + "'");
        // The component joins the object before its fields are read. If a field then fails, it is
        // destroyed together with the object that BuildObject still owns.
        Component& component = object.AddComponentInstance(type->Create());
        if (entry.contains("enabled")) {
            if (!entry["enabled"].is_boolean()) return context.Fail(typeName + ".enabled: expected true or false");
            component.SetEnabled(entry["enabled"].get<bool>());
        }
        if (entry.contains("fields")) {
            Status read = ReadComponentFields(entry["fields"], component, *type, context);
            if (!read) return read;
        }
    }
    return Status::Success();
}

// Every value starts from what the object already has, so a key that is absent keeps the
// template's value on an instance. The setters run only after all keys have been checked.
Status ReadPose(const json& data, GameObject& object, LoadContext& context) {
    Transform& transform = object.GetTransform();
    // The type of `value` picks the codec, so the locals below decide how each key is read: the
    // quaternion makes "rotation" Euler angles in degrees. The error text is made at once, while
    // the context still names this key.
    auto readKey = [&](const char* key, auto& value) -> Status {
        if (!data.contains(key)) return Status::Success();
        context.SetField(key);
        Status read = FieldCodec<std::decay_t<decltype(value)>>::Read(data[key], value, context);
        return read ? Status::Success() : Status(context.Fail(read.Message()));
    };
    glm::vec3 position = transform.LocalPosition();
    glm::quat rotation = transform.LocalRotation();
    glm::vec3 scale = transform.LocalScale();
    std::string name = object.Name();
    std::string tag = object.Tag();
    bool active = object.ActiveSelf();
    // All six reads run, left to right, before the loop looks at the first result; the earliest
    // failure in this order is the one returned.
    for (Status read : {readKey("position", position), readKey("rotation", rotation), readKey("scale", scale),
                        readKey("name", name), readKey("tag", tag), readKey("active", active)})
        if (!read) return read;
    if (data.contains("layer")) {
        context.SetField("layer");
        if (!data["layer"].is_string() || Layers::NameToLayer(data["layer"].get<std::string>()) < 0)
            return context.Fail("expected a layer name, got " + DescribeJson(data["layer"]));
        object.SetLayer(Layers::NameToLayer(data["layer"].get<std::string>()));
    }
    context.SetField({});
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
    object.SetName(name);
    object.SetTag(tag);
    object.SetActive(active);
    return Status::Success();
}

// Changes fields of components that already exist on the instance or on objects below it, and adds
// none. It runs before "children" are built, so a path can reach the template's own objects but
// not children listed in the same entry.
Status ApplyOverrides(const json& list, GameObject& instance, LoadContext& context) {
    if (!list.is_array()) return context.Fail("expected \"overrides\" to be a list");
    // A copy, because ObjectPath() returns a reference to the string that SetObjectPath replaces
    // in the loop.
    const std::string instancePath = context.ObjectPath();
    for (const json& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            return context.Fail("an override needs a component \"type\"");
        if (entry.contains("path") && !entry["path"].is_string())
            return context.Fail("an override's \"path\": expected an object path, got " + DescribeJson(entry["path"]));
        const std::string path = entry.contains("path") ? entry["path"].get<std::string>() : std::string();
        Transform* target = instance.GetTransform().Find(path);
        // Set before the target is checked, so that a failed lookup is reported with the path that
        // was asked for.
        context.SetObjectPath(JoinPath(instancePath, path));
        if (!target) return context.Fail("the template has no object at this path");
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = TypeRegistry::Shared().Find(typeName);
        if (!type) return context.Fail("unknown component type '" + typeName + "'");
        Component* component = nullptr;
        for (const auto& candidate : target->GetGameObject().Components())
            if (candidate->Type() == type) {
                component = candidate.get();
                break;
            }
        if (!component) return context.Fail("the object has no " + typeName + " to override");
        if (entry.contains("fields")) {
            Status read = ReadComponentFields(entry["fields"], *component, *type, context);
            if (!read) return read;
        }
    }
    // Back to the instance's own path, which the check of its "children" list reports.
    context.SetObjectPath(instancePath);
    return Status::Success();
}

/// Levels of objects below `root`, counting it (a prototype is at most DataLimits::kDeepestObjects deep).
int HierarchyDepth(const Transform& root) {
    int deepest = 0;
    for (int i = 0; i < root.ChildCount(); ++i) deepest = std::max(deepest, HierarchyDepth(root.GetChild(i)));
    return deepest + 1;
}

// Declared ahead because BuildChildren and BuildObject call each other.
Result<std::unique_ptr<GameObject>> BuildObject(const json& data, const std::string& parentPath, int depth,
                                                LoadContext& context);

Status BuildChildren(const json& list, GameObject& parent, const std::string& path, int depth, LoadContext& context) {
    if (!list.is_array()) return context.Fail("expected \"children\" to be a list");
    for (const json& childData : list) {
        Result<std::unique_ptr<GameObject>> child = BuildObject(childData, path, depth + 1, context);
        if (!child) return Error{child.Message()};
        // A child is attached only once it is complete with its own subtree; from here on the
        // parent owns it.
        SceneGraph::AttachChild(std::move(*child), parent);
    }
    return Status::Success();
}

/// Builds the object at `depth` (a root is 1) and its children.
Result<std::unique_ptr<GameObject>> BuildObject(const json& data, const std::string& parentPath, int depth,
                                                LoadContext& context) {
    // The object's own name is not known yet, so problems up to the path computed below are
    // reported under the parent.
    context.SetObjectPath(parentPath);
    if (!data.is_object()) return context.Fail("expected an object, got " + DescribeJson(data));
    // ReadPose checks the name too, but it is needed earlier, for the new object and its path, and
    // get<std::string>() throws on a value that is not text.
    if (data.contains("name") && !data["name"].is_string()) {
        context.SetField("name");
        return context.Fail("expected text, got " + DescribeJson(data["name"]));
    }
    // The hierarchy is walked recursively here and everywhere after loading: its depth is bounded once, here.
    if (depth > DataLimits::kDeepestObjects)
        return context.Fail("objects are nested more than " + std::to_string(DataLimits::kDeepestObjects) + " deep");

    std::unique_ptr<GameObject> object;
    if (data.contains("template")) {
        if (!data["template"].is_string()) return context.Fail("expected \"template\" to be a template name");
        Result<TemplateRef> source = context.Templates()->Get(data["template"].get<std::string>());
        if (!source) return context.Fail(source.Message());
        // The prototype's root takes the place of this object, hence the minus one: at depth 4, a
        // prototype of 3 levels reaches level 4 - 1 + 3 = 6. Children listed in the JSON are
        // checked on their own when they are built.
        if (depth - 1 + HierarchyDepth((*source)->Prototype().GetTransform()) > DataLimits::kDeepestObjects)
            return context.Fail("with template '" + (*source)->Name() + "', objects are nested more than " +
                                std::to_string(DataLimits::kDeepestObjects) + " deep");
        // The prototype is shared and const, so the pose and overrides below are applied to a
        // clone.
        object = CloneDetached((*source)->Prototype());
    } else {
        object = SceneGraph::MakeDetached(data.contains("name") ? data["name"].get<std::string>() : "GameObject");
    }
    // Uses the name ReadPose is about to assign, since its errors already need the full path. An
    // unnamed instance goes by the name of its clone.
    const std::string path =
        JoinPath(parentPath, data.contains("name") ? data["name"].get<std::string>() : object->Name());
    context.SetObjectPath(path);

    if (Status pose = ReadPose(data, *object, context); !pose) return Error{pose.Message()};
    if (data.contains("components"))
        if (Status read = ReadComponents(data["components"], *object, context); !read) return Error{read.Message()};
    if (data.contains("overrides"))
        if (Status read = ApplyOverrides(data["overrides"], *object, context); !read) return Error{read.Message()};
    if (data.contains("children"))
        if (Status built = BuildChildren(data["children"], *object, path, depth, context); !built)
            return Error{built.Message()};
    return object;
}

}  // namespace

Result<LoadedObjects> SceneLoader::LoadFile(const std::filesystem::path& file, TemplateLibrary& templates) {
    // An empty optional means that no other source provides this file, and it is read from disk. A
    // source that answers with an error ends the load, without falling back to the disk.
    if (std::optional<Result<SceneSources::Document>> other = SceneSources::Read(file)) {
        if (!*other) return Error{other->Message()};
        return LoadJson((*other)->Data, (*other)->FileName, templates);
    }
    Result<json> data = ReadJsonFile(file);
    if (!data) return Error{data.Message()};
    return LoadJson(*data, file.string(), templates);
}

Result<LoadedObjects> SceneLoader::LoadJson(const json& data, const std::string& fileName, TemplateLibrary& templates) {
    LoadContext context(fileName, &templates);
    if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array())
        return context.Fail("expected an object with an \"objects\" list");
    LoadedObjects loaded;
    for (const json& objectData : data["objects"]) {
        Result<std::unique_ptr<GameObject>> object = BuildObject(objectData, "", 1, context);
        if (!object) return Error{object.Message()};
        // Moving the pointer leaves the GameObject where it is, so the field addresses held by
        // deferred references stay valid while the list grows.
        loaded.Roots.push_back(std::move(*object));
    }
    // Scene paths begin with a root's name: "Turret/Muzzle" looks for "Muzzle" under the root
    // "Turret", and a path without a slash is the root itself. If several roots share the name, a
    // longer path is tried in each in turn, while a bare name gives the first.
    Status resolved = context.ResolveReferences([&loaded](const std::string& path) -> GameObject* {
        const size_t slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        for (const auto& root : loaded.Roots) {
            if (root->Name() != rootName) continue;
            if (slash == std::string::npos) return root.get();
            if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return &found->GetGameObject();
        }
        return nullptr;
    });
    if (!resolved) return Error{resolved.Message()};
    return loaded;
}

Result<std::unique_ptr<GameObject>> SceneLoader::LoadTemplateJson(const json& data, const std::string& fileName,
                                                                  TemplateLibrary& templates) {
    LoadContext context(fileName, &templates);
    if (!data.is_object() || !data.contains("object")) return context.Fail("expected an object with an \"object\"");
    Result<std::unique_ptr<GameObject>> root = BuildObject(data["object"], "", 1, context);
    if (!root) return root;
    GameObject* rootObject = root->get();
    // Template paths are relative to the single root and leave out its name; an empty path or "."
    // means the root itself.
    Status resolved = context.ResolveReferences([rootObject](const std::string& path) -> GameObject* {
        if (path.empty() || path == ".") return rootObject;
        Transform* found = rootObject->GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    });
    if (!resolved) return Error{resolved.Message()};
    return root;
}

namespace {

// Scene managers read their files through this loader, with the running engine's templates.
const bool kFileLoaderInstalled = [] {
    SceneManager::SetFileLoader(
        [](const std::filesystem::path& file) -> Result<std::vector<std::unique_ptr<GameObject>>> {
            Result<LoadedObjects> loaded = SceneLoader::LoadFile(file, TemplateLibrary::Current());
            if (!loaded) return Error{loaded.Message()};
            return std::move(loaded->Roots);
        });
    return true;
}();

}  // namespace

}  // namespace tank

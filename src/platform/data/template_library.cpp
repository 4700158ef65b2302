/*
 * Loads templates by name into cached prototypes and copies object trees into scenes. Get reads
 * and builds a prototype once and hands out shared references to it. Copying takes two passes:
 * CloneTree duplicates the tree while recording which copy stands for which original, then
 * CloneDetached redirects the references inside it. The Instantiate overloads attach such a copy,
 * settle its pose and only then wake it.
 */
#include "platform/data/template_library.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_file.h"
#include "platform/data/field_codec.h"
#include "platform/data/scene_loader.h"
#include "platform/engine/engine.h"
#include "platform/scene/build_list.h"
#include "platform/scene/component_factory.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"

namespace tank {
namespace {

// Copies depth first and notes each original and its copy in `remap`. References are left as
// cloned, since one may point at an object further on that has no copy yet; CloneDetached fixes
// them once the whole tree exists.
std::unique_ptr<GameObject> CloneTree(const GameObject& original, RefRemap& remap,
                                      std::vector<Component*>& clonedComponents) {
    std::unique_ptr<GameObject> copy = SceneGraph::MakeDetached(original.Name());
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetActive(original.ActiveSelf());
    const Transform& from = original.GetTransform();
    Transform& to = copy->GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    remap.Add(original, *copy);
    remap.Add(from, to);
    for (const auto& component : original.Components()) {
        std::unique_ptr<Component> clone = ComponentFactory::Clone(*component);
        if (!clone) continue;  // a type that cannot be copied stays behind
        // Must come before the move on the next line, after which `clone` is null.
        remap.Add(*component, *clone);
        clonedComponents.push_back(&copy->AddComponentInstance(std::move(clone)));
    }
    for (int i = 0; i < from.ChildCount(); ++i)
        SceneGraph::AttachChild(CloneTree(from.GetChild(i).GetGameObject(), remap, clonedComponents), *copy);
    return copy;
}

}  // namespace

Template::Template(std::string name, std::unique_ptr<GameObject> prototype)
    : _name(std::move(name)), _prototype(std::move(prototype)) {}

// Defined here, where GameObject is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete the prototype.
Template::~Template() = default;

TemplateLibrary::~TemplateLibrary() = default;

TemplateLibrary& TemplateLibrary::Current() {
    Engine& engine = Engine::Get();
    // The engine owns the library as a service, so a new engine starts with an empty cache.
    if (TemplateLibrary* library = engine.Find<TemplateLibrary>()) return *library;
    return engine.Add(std::make_unique<TemplateLibrary>(engine.AssetsDir() / "templates", engine.AssetsDir() / "data"));
}

Result<TemplateRef> TemplateLibrary::Get(std::string_view name) {
    // Only successful loads are cached; after a failure the next call reads the file again.
    if (auto found = _loaded.find(name); found != _loaded.end()) return found->second;
    // Checked before the name becomes part of a file path.
    if (!BuildList::IsValidName(name)) return Error{"'" + std::string(name) + "' is not a template name"};
    // Names stay in `_loading` while their file is being built. If loading A asks for B and B asks
    // for A, the set holds A and B at that point, so the second request for A fails here instead
    // of recursing without end.
    if (_loading.count(name)) return Error{"template '" + std::string(name) + "' contains itself"};

    const std::filesystem::path file = _dir / (std::string(name) + ".json");
    Result<nlohmann::json> data = ReadJsonFile(file);
    if (!data) return Error{data.Message()};

    _loading.emplace(name);
    Result<std::unique_ptr<GameObject>> prototype = SceneLoader::LoadTemplateJson(*data, file.string(), *this);
    // Done before the result is checked: a name left behind by a failed load would make every
    // later request claim that the template contains itself. Erasing goes through find because the
    // set looks up a string_view directly but does not erase by one before C++23.
    _loading.erase(_loading.find(name));
    if (!prototype) return Error{prototype.Message()};
    TemplateRef loaded = std::make_shared<const Template>(std::string(name), std::move(*prototype));
    _loaded.emplace(std::string(name), loaded);
    return loaded;
}

std::unique_ptr<GameObject> CloneDetached(const GameObject& original) {
    RefRemap remap;
    std::vector<Component*> cloned;
    std::unique_ptr<GameObject> copy = CloneTree(original, remap, cloned);
    // Runs after the whole tree is copied, so a reference from the first child to the last already
    // finds its counterpart in `remap`.
    for (Component* component : cloned)
        if (const ComponentType* type = component->Type()) type->RemapReferences(*component, remap);
    return copy;
}

namespace {
// Attaches the copy without waking it, leaving the caller room to set the pose first. With no
// parent it becomes a root of the active scene.
GameObject& AttachCopy(const GameObject& original, Transform* parent) {
    std::unique_ptr<GameObject> copy = CloneDetached(original);
    return parent ? SceneGraph::AttachChild(std::move(copy), parent->GetGameObject())
                  : SceneGraph::AttachRoot(std::move(copy), Engine::Get().Scenes().ActiveScene());
}
}  // namespace

GameObject& Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
    GameObject& placed = AttachCopy(original, parent);
    // After attaching, because a world pose depends on the parent, and before waking, so that
    // hooks run by Awaken already see the final position.
    placed.GetTransform().SetPositionAndRotation(position, rotation);
    SceneGraph::Awaken(placed);
    return placed;
}

GameObject& Instantiate(const Template& source, glm::vec3 position, glm::quat rotation, Transform* parent) {
    return Instantiate(source.Prototype(), position, rotation, parent);
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    GameObject& placed = AttachCopy(original, parent);
    SceneGraph::Awaken(placed);
    return placed;
}

// Null clears the reference. A name loads its template on the spot, so a broken template file
// fails the field that names it; on an error `out` keeps its old value.
Status FieldCodec<TemplateRef>::Read(const nlohmann::json& value, TemplateRef& out, LoadContext& context) {
    if (value.is_null()) {
        out.reset();
        return Status::Success();
    }
    if (!value.is_string()) return Error{"expected a template name, got " + DescribeJson(value)};
    Result<TemplateRef> loaded = context.Templates()->Get(value.get<std::string>());
    if (!loaded) return Error{loaded.Message()};
    out = *loaded;
    return Status::Success();
}

}  // namespace tank

/*
 * Looks objects up across the loaded scenes through one shared walk, so the lookups inherit its
 * order and its skipping of objects that are being destroyed. The tag and name lookups
 * additionally pass over objects that are inactive in the hierarchy.
 */
#include "platform/scene/world.h"

namespace tank {

void ForEachObject(const std::function<void(GameObject&)>& visit) {
    SceneManager& scenes = Engine::Get().Scenes();
    auto visitScene = [&](const Scene& scene) {
        for (const auto& root : scene.RootObjects())
            SceneGraph::ForEachInSubtree(*root, [&](GameObject& object) {
                if (!object.IsDestroying()) visit(object);
            });
    };
    for (const auto& scene : scenes.OpenScenes()) visitScene(*scene);
    visitScene(scenes.PersistentScene());
}

GameObject* FindWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    FindGameObjectsWithTag(tag, found);
    return found.empty() ? nullptr : found.front();
}

void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    ForEachObject([&](GameObject& object) {
        if (object.ActiveInHierarchy() && object.CompareTag(tag)) out.push_back(&object);
    });
}

GameObject* FindByName(std::string_view name) {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& object) {
        // The walk has no early exit, so `!found` is what keeps the first match while the
        // remaining objects are still visited.
        if (!found && object.ActiveInHierarchy() && object.Name() == name) found = &object;
    });
    return found;
}

}  // namespace tank

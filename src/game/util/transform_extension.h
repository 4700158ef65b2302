#pragma once
// Searches through the object hierarchy, and clearing an object's children.
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace tank::game::TransformExtension {

/// Destroys every direct child (and so its subtree); returns `transform`.
Transform& Clear(Transform& transform);
/// Breadth first from `parent` itself: the first transform whose name begins with `name`.
Transform* FindDeepChild(Transform& parent, std::string_view name);
/// Breadth first from `parent` itself: the first transform with the tag.
Transform* FindDeepChildWithTag(Transform& parent, std::string_view tag);

/// The first T on an ancestor, walking up from the parent; nullptr from the root.
template <class T>
T* FindDeepParent(Transform& transform) {
    for (Transform* at = transform.Parent(); at; at = at->Parent())
        if (T* found = at->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace tank::game::TransformExtension

namespace tank::game::FindInterfaces {

/// The active components of type T on `root` and its descendants, in hierarchy order.
template <class T>
std::vector<T*> Find(GameObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren<T>(found);
    std::erase_if(found, [](T* component) { return !component->IsActiveAndEnabled(); });
    return found;
}

/// The same over every root object of the active scene, in root order.
template <class T>
std::vector<T*> Find() {
    std::vector<T*> found;
    for (const auto& root : Engine::Get().Scenes().ActiveScene().RootObjects()) {
        std::vector<T*> under = Find<T>(*root);
        found.insert(found.end(), under.begin(), under.end());
    }
    return found;
}

}  // namespace tank::game::FindInterfaces

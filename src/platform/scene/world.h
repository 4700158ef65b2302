#pragma once
// What game code asks of the loaded scenes: find objects and components, destroy, keep across loads.
// Searches walk the open scenes in load order, then the persistent scene, each depth first.
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"

namespace tank {

/// Destroys the object and its subtree at the end of the frame.
inline void Destroy(GameObject& object) { Engine::Get().Scenes().Destroy(object); }
inline void Destroy(Component& component) { Engine::Get().Scenes().Destroy(component); }
/// The object's root survives later scene loads and unloads.
inline void DontDestroyOnLoad(GameObject& object) { Engine::Get().Scenes().DontDestroyOnLoad(object); }

/// Visits every object of the open scenes (persistent last), depth first, skipping destroyed ones.
void ForEachObject(const std::function<void(GameObject&)>& visit);

template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
    ForEachObject([&](GameObject& object) {
        if (!includeInactive && !object.ActiveInHierarchy()) return;
        for (const auto& component : object.Components()) {
            T* match = ComponentCasts::To<T>(component.get());
            if (match && !component->IsDestroying()) out.push_back(match);
        }
    });
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    std::vector<T*> found;
    FindObjectsOfType<T>(found, includeInactive);
    return found.empty() ? nullptr : found.front();
}

/// First active object with the tag, or nullptr.
GameObject* FindWithTag(std::string_view tag);
void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);
/// First active object with the name, or nullptr.
GameObject* FindByName(std::string_view name);

}  // namespace tank

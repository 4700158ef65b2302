/*
 * Marks objects and components as destroying when they are queued and leaves the destruction to
 * Flush, which takes components first, then objects, then detached ones.
 */
#include "platform/scene/destroy_queue.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene_graph.h"

namespace tank {

void DestroyQueue::Add(GameObject& object) {
    if (object.IsDestroying()) return;
    SceneGraph::MarkDestroying(object);
    _objects.emplace_back(object);
}

void DestroyQueue::Add(Component& component) {
    // Also true when the component's object is already queued, since the component goes with it.
    if (component.IsDestroying()) return;
    SceneGraph::MarkDestroying(component);
    _components.emplace_back(component);
}

void DestroyQueue::AddOwned(std::unique_ptr<GameObject> object) {
    SceneGraph::MarkDestroying(*object);
    _owned.push_back(std::move(object));
}

void DestroyQueue::Flush() {
    while (!Empty()) {
        std::vector<Ref<Component>> components;
        // Swapped out because destroy hooks may queue more and would otherwise grow the vector
        // being walked; the outer loop picks up those additions.
        components.swap(_components);
        for (const Ref<Component>& ref : components)
            if (Component* component = ref.Get()) SceneGraph::DestroyNow(*component);

        std::vector<Ref<GameObject>> objects;
        objects.swap(_objects);
        for (const Ref<GameObject>& ref : objects)
            if (GameObject* object = ref.Get()) SceneGraph::DestroyNow(*object);

        std::vector<std::unique_ptr<GameObject>> owned;
        owned.swap(_owned);
        for (auto& object : owned) SceneGraph::DestroyDetached(std::move(object));
    }
}

}  // namespace tank

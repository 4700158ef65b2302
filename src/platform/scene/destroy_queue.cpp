/*
 * Collects what is to be destroyed and tears it down in Flush. Both Add calls mark the target
 * through SceneGraph and keep a Ref to it, while AddOwned takes ownership of the object. Flush
 * goes round until its three queues are empty, so whatever the hooks queue meanwhile goes in the
 * same call.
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
    if (component.IsDestroying()) return;
    SceneGraph::MarkDestroying(component);
    _components.emplace_back(component);
}

void DestroyQueue::AddOwned(std::unique_ptr<GameObject> object) {
    SceneGraph::MarkDestroying(*object);
    _owned.push_back(std::move(object));
}

void DestroyQueue::Flush() {
    // Asked again from a hook it runs: what that hook queued is already going to be handled by the loop below.
    if (_flushing) return;
    _flushing = true;
    while (!Empty()) {
        // The swap leaves hooks an empty vector to push into; growing the one being walked could
        // reallocate it and break the loop.
        _flushingComponents.swap(_components);
        for (const Ref<Component>& ref : _flushingComponents)
            if (Component* component = ref.Get()) SceneGraph::DestroyNow(*component);
        _flushingComponents.clear();

        _flushingObjects.swap(_objects);
        for (const Ref<GameObject>& ref : _flushingObjects)
            if (GameObject* object = ref.Get()) SceneGraph::DestroyNow(*object);
        _flushingObjects.clear();

        _flushingOwned.swap(_owned);
        for (auto& object : _flushingOwned) SceneGraph::DestroyDetached(std::move(object));
        _flushingOwned.clear();
    }
    _flushing = false;
}

}  // namespace tank

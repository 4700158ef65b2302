#pragma once
// Objects and components destroyed during a frame wait here and go at the end of the frame,
// so that code on the stack never runs on freed memory.
#include <memory>
#include <vector>

#include "platform/scene/object.h"

namespace tank {

class Component;
class GameObject;

class DestroyQueue {
public:
    void Add(GameObject& object);
    void Add(Component& component);
    /// Takes over objects already removed from their scene (an unloaded scene's roots).
    void AddOwned(std::unique_ptr<GameObject> object);
    /// Destroys everything queued, including what the destroy hooks queue meanwhile.
    void Flush();
    bool Empty() const { return _objects.empty() && _components.empty() && _owned.empty(); }

private:
    std::vector<Ref<GameObject>> _objects;
    std::vector<Ref<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _owned;
    // What Flush works through while the hooks it runs queue more; kept so that a frame allocates nothing.
    std::vector<Ref<GameObject>> _flushingObjects;
    std::vector<Ref<Component>> _flushingComponents;
    std::vector<std::unique_ptr<GameObject>> _flushingOwned;
    bool _flushing = false;
};

}  // namespace tank

#pragma once
// Calls the per-frame and per-step hooks of every live component, in the order the components were made.
// Components added during a pass wait for the next one; components removed during a pass are skipped.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/scene/object.h"

namespace tank {

class Component;

class ComponentLoop {
public:
    void Add(Component& component);
    void Remove(Component& component);
    /// The component went live without having started: Start runs before its first frame hook.
    void QueueStart(Component& component);

    void RunFixedUpdate();
    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    /// Calls `visit` for every live component (quit and pause notifications).
    void ForEachLive(const std::function<void(Component&)>& visit);

    size_t Count() const { return _components.size() - _holes; }

private:
    template <class Visit>
    void Pass(Visit&& visit);
    void Compact();

    std::vector<Component*> _components;
    size_t _holes = 0;
    int _passDepth = 0;
    std::vector<Ref<Component>> _pendingStart;
};

}  // namespace tank

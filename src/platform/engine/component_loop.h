#pragma once
// Calls the per-frame and per-step hooks of every live component, in the order the components were made.
// Components added during a pass wait for the next one; components removed during a pass are skipped.
//
// Each hook has its own list, holding only the components whose type overrides that hook (the component factory
// reads that off the type), so a pass never visits a component with nothing to do there. Removed components
// leave holes that are closed after a pass once there are enough of them to be worth a sweep.
#include <array>
#include <cstddef>
#include <cstdint>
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

    size_t Count() const { return _lists[kAll].Components.size() - _lists[kAll].Holes; }

    /// The lists: every component, and those of each hook.
    enum ListId : uint8_t { kAll, kFixedUpdate, kUpdate, kLateUpdate, kListCount };

private:
    struct List {
        std::vector<Component*> Components;
        size_t Holes = 0;
    };

    template <class Visit>
    void Pass(ListId list, Visit&& visit);
    void CompactAll();
    static void Compact(List& list, ListId id);

    std::array<List, kListCount> _lists;
    int _passDepth = 0;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<Component>> _starting;  // reused by RunStarts
};

}  // namespace tank

/*
 * Keeps the lists of components to call and runs each hook over its list. Add and Remove maintain
 * the lists through the index each component stores per list, so removal needs no search. Removal
 * only blanks an entry, which keeps positions stable for a running pass; blanks are squeezed out
 * when the outermost pass ends. New components wait in a start queue, and the hook passes skip
 * them until RunStarts has handled them.
 */
#include "platform/engine/component_loop.h"

#include "platform/scene/component.h"

namespace tank {

void ComponentLoop::Add(Component& component) {
    for (uint8_t id = kAll; id < kListCount; ++id) {
        // Bit `id` of the mask stands for list `id`: kUpdate is 2, so its bit is 4. kAll takes
        // every component whatever its mask.
        if (id != kAll && !(component._loopHooks & (1u << id))) continue;
        component._loopIndex[id] = static_cast<uint32_t>(_lists[id].Components.size());
        _lists[id].Components.push_back(&component);
    }
}

void ComponentLoop::Remove(Component& component) {
    for (uint8_t id = kAll; id < kListCount; ++id) {
        uint32_t& index = component._loopIndex[id];
        // Covers lists the component never joined, and makes a second Remove harmless.
        if (index == Component::kNotLooped) continue;
        _lists[id].Components[index] = nullptr;
        index = Component::kNotLooped;
        ++_lists[id].Holes;
    }
}

void ComponentLoop::QueueStart(Component& component) { _pendingStart.emplace_back(component); }

template <class Visit>
void ComponentLoop::Pass(ListId id, Visit&& visit) {
    ++_passDepth;
    // A reference to the vector, not iterators: a hook that adds a component may reallocate the
    // storage.
    const std::vector<Component*>& components = _lists[id].Components;
    // By index and up to today's count: hooks may add components (they wait) or remove them (they leave holes).
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        // Tested right before each call, since an earlier hook in the same pass may have stopped
        // or destroyed this component.
        if (component && component->_live && component->_started && !component->IsDestroying()) visit(*component);
    }
    --_passDepth;
    // Passes can nest, and compacting inside one would shift entries under the outer loop's index.
    if (_passDepth == 0) CompactAll();
}

void ComponentLoop::RunFixedUpdate() {
    Pass(kFixedUpdate, [](Component& component) { component.FixedUpdate(); });
}

void ComponentLoop::RunUpdate() {
    Pass(kUpdate, [](Component& component) { component.Update(); });
}

void ComponentLoop::RunLateUpdate() {
    Pass(kLateUpdate, [](Component& component) { component.LateUpdate(); });
}

void ComponentLoop::RunStarts() {
    // Starts queued by these Start hooks run in the next frame, before that frame's hooks.
    _starting.clear();
    // Swapping leaves `_pendingStart` free to grow while this batch runs, and both vectors keep
    // their capacity.
    _starting.swap(_pendingStart);
    for (const Ref<Component>& ref : _starting) {
        Component* component = ref.Get();
        // Entries skipped here are dropped, not kept for the next frame. A component queued twice
        // starts once, as its second entry finds `_started` set.
        if (!component || component->_started || !component->_live || component->IsDestroying()) continue;
        component->_started = true;
        component->Start();
    }
}

// Unlike Pass, this also reaches components that have not started or are being destroyed.
void ComponentLoop::ForEachLive(const std::function<void(Component&)>& visit) {
    ++_passDepth;
    const std::vector<Component*>& components = _lists[kAll].Components;
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* component = components[i]; component && component->_live) visit(*component);
    --_passDepth;
    if (_passDepth == 0) CompactAll();
}

// With 80 entries, 9 holes stay (72 is below 80) and 10 trigger a sweep.
void ComponentLoop::CompactAll() {
    // Closed once holes make up an eighth of a list: a sweep per pass would cost a crowd more than the holes do.
    for (uint8_t id = kAll; id < kListCount; ++id)
        if (_lists[id].Holes > 0 && _lists[id].Holes * 8 >= _lists[id].Components.size())
            Compact(_lists[id], static_cast<ListId>(id));
}

// Keeps the order and renumbers the survivors: in [a, null, c], c moves to index 1 and its stored
// index follows, or Remove would blank the wrong entry.
void ComponentLoop::Compact(List& list, ListId id) {
    size_t kept = 0;
    for (Component* component : list.Components) {
        if (!component) continue;
        component->_loopIndex[id] = static_cast<uint32_t>(kept);
        list.Components[kept++] = component;
    }
    list.Components.resize(kept);
    list.Holes = 0;
}

}  // namespace tank

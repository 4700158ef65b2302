/*
 * Keeps raw pointers to components in one vector and walks it for the fixed, frame and late hooks.
 * A component stores its own slot index, so removal needs no search: the slot is blanked, and the
 * gap closes once no walk is running, which a depth counter tracks because walks may nest. Start
 * hooks come from a separate queue drained by RunStarts, and the hook passes skip a component
 * until it has been through there.
 */
#include "platform/engine/component_loop.h"

#include "platform/scene/component.h"

namespace tank {

void ComponentLoop::Add(Component& component) {
    component._loopIndex = static_cast<uint32_t>(_components.size());
    _components.push_back(&component);
}

void ComponentLoop::Remove(Component& component) {
    // kNotLooped marks a component already removed, so a second call returns before it counts the
    // hole twice.
    if (component._loopIndex == Component::kNotLooped) return;
    _components[component._loopIndex] = nullptr;
    component._loopIndex = Component::kNotLooped;
    ++_holes;
    if (_passDepth == 0) Compact();
}

void ComponentLoop::QueueStart(Component& component) { _pendingStart.emplace_back(component); }

template <class Visit>
void ComponentLoop::Pass(Visit&& visit) {
    ++_passDepth;
    // Walked by index because a hook may call Add, and a reallocation in push_back would
    // invalidate iterators.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (component && component->_live && component->_started && !component->IsDestroying()) visit(*component);
    }
    --_passDepth;
    if (_passDepth == 0 && _holes > 0) Compact();
}

void ComponentLoop::RunFixedUpdate() {
    Pass([](Component& component) { component.FixedUpdate(); });
}

void ComponentLoop::RunUpdate() {
    Pass([](Component& component) { component.Update(); });
}

void ComponentLoop::RunLateUpdate() {
    Pass([](Component& component) { component.LateUpdate(); });
}

void ComponentLoop::RunStarts() {
    // Starts queued by these Start hooks run in the next frame, before that frame's hooks.
    std::vector<Ref<Component>> starting;
    starting.swap(_pendingStart);
    for (const Ref<Component>& ref : starting) {
        Component* component = ref.Get();
        // A component queued twice starts once. One that is not live now leaves the queue without
        // starting, so it needs another QueueStart.
        if (!component || component->_started || !component->_live || component->IsDestroying()) continue;
        component->_started = true;
        component->Start();
    }
}

void ComponentLoop::ForEachLive(const std::function<void(Component&)>& visit) {
    ++_passDepth;
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* component = _components[i]; component && component->_live) visit(*component);
    --_passDepth;
    if (_passDepth == 0 && _holes > 0) Compact();
}

// Closes the gaps and keeps the order: [A, null, C] becomes [A, C], with C's stored index going
// from 2 to 1. Must not run during a walk, since it moves components to slots already visited.
void ComponentLoop::Compact() {
    size_t kept = 0;
    for (Component* component : _components) {
        if (!component) continue;
        component->_loopIndex = static_cast<uint32_t>(kept);
        _components[kept++] = component;
    }
    _components.resize(kept);
    _holes = 0;
}

}  // namespace tank

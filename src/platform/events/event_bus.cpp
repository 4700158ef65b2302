/*
 * Stores a list of handlers per event name and calls them in registration order. Publishing may
 * nest, and handlers may change the list meanwhile, so removal only marks an entry while a publish
 * of that name is running. The outermost publish erases the marked entries when it finishes; with
 * none running, Remove erases at once.
 */
#include "platform/events/event_bus.h"

#include <algorithm>

namespace tank {

void EventBus::Add(std::string_view name, const HandlerKey& key, Handler handler) {
    // Duplicates are kept: a handler registered twice runs twice per publish and needs two Remove
    // calls, since each marks only the first match.
    _events[std::string(name)].Entries.push_back({key, std::move(handler)});
}

void EventBus::Remove(std::string_view name, const HandlerKey& key) {
    auto found = _events.find(std::string(name));
    if (found == _events.end()) return;
    Listeners& listeners = found->second;
    for (Entry& entry : listeners.Entries)
        if (!entry.Removed && entry.Key == key) {
            entry.Removed = true;
            listeners.HasRemoved = true;
            break;
        }
    if (listeners.PublishDepth == 0) {
        std::erase_if(listeners.Entries, [](const Entry& entry) { return entry.Removed; });
        listeners.HasRemoved = false;
    }
}

void EventBus::Register(std::string_view name, const void* owner, Handler handler) {
    HandlerKey key;
    // Method stays all zero, so handlers with the same owner under one name share a key, and
    // Unregister takes the earliest one still registered.
    key.Target = owner;
    Add(name, key, std::move(handler));
}

void EventBus::Unregister(std::string_view name, const void* owner) {
    HandlerKey key;
    key.Target = owner;
    Remove(name, key);
}

template <class F>
void EventBus::Run(std::string_view name, F&& call) {
    auto found = _events.find(std::string(name));
    if (found == _events.end()) return;
    // This reference survives a handler registering a new name, because unordered_map does not
    // move its elements when it rehashes.
    Listeners& listeners = found->second;
    ++listeners.PublishDepth;
    // Entries may be appended meanwhile: index, never hold a reference across a call.
    const size_t count = listeners.Entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (listeners.Entries[i].Removed) continue;
        // The copy keeps the function alive while it runs, even if the handler's own registration
        // makes Entries reallocate.
        Handler handler = listeners.Entries[i].Call;
        call(handler);
    }
    --listeners.PublishDepth;
    // A publish nested in another of the same name brings the depth from 2 to 1 here and erases
    // nothing, so the outer loop's indices still hold.
    if (listeners.PublishDepth == 0 && listeners.HasRemoved) {
        std::erase_if(listeners.Entries, [](const Entry& entry) { return entry.Removed; });
        listeners.HasRemoved = false;
    }
}

void EventBus::Publish(std::string_view name) {
    Run(name, [](Handler& handler) {
        // get_if gives null for a handler with another signature, which is skipped silently:
        // publishing a float reaches only float handlers.
        if (auto* call = std::get_if<std::function<void()>>(&handler)) (*call)();
    });
}

void EventBus::Publish(std::string_view name, float value) {
    Run(name, [value](Handler& handler) {
        if (auto* call = std::get_if<std::function<void(float)>>(&handler)) (*call)(value);
    });
}

void EventBus::Publish(std::string_view name, glm::vec2 value) {
    Run(name, [value](Handler& handler) {
        if (auto* call = std::get_if<std::function<void(glm::vec2)>>(&handler)) (*call)(value);
    });
}

size_t EventBus::HandlerCount(std::string_view name) const {
    auto found = _events.find(std::string(name));
    if (found == _events.end()) return 0;
    // Entries marked during a publish still sit in the vector, so 3 entries with 1 marked count as
    // 2.
    return static_cast<size_t>(std::count_if(found->second.Entries.begin(), found->second.Entries.end(),
                                             [](const Entry& entry) { return !entry.Removed; }));
}

}  // namespace tank

/*
 * Runs string-keyed handlers synchronously and lets the listener list change while it is being
 * walked. Subscribe appends an entry and hands back a Subscription that refers to the shared state
 * weakly; resetting or destroying it ends in State::Remove. The Publish overloads differ only in
 * the lambda they give Run, which picks out handlers of one argument type. PublishDepth ties Run
 * and Remove together: a removal during a publish only marks its entry, and the outermost Run
 * erases it. Nothing here locks, so callers must keep a bus and its subscriptions on one thread.
 */
#include "platform/events/event_bus.h"

#include <algorithm>

namespace tank {

EventBus::EventBus() : _state(std::make_shared<State>()) {}

EventBus::~EventBus() = default;

Subscription EventBus::Subscribe(std::string_view name, Handler handler) {
    // Ids count up from 1 across all names, because id 0 is how a Subscription says it is empty.
    const uint64_t id = _state->NextId++;
    _state->Events[std::string(name)].Entries.push_back({id, std::move(handler)});
    return Subscription(_state, std::string(name), id);
}

void EventBus::State::Remove(const std::string& name, uint64_t id) {
    auto found = Events.find(name);
    if (found == Events.end()) return;
    Listeners& listeners = found->second;
    for (Entry& entry : listeners.Entries)
        if (!entry.Removed && entry.Id == id) {
            entry.Removed = true;
            listeners.HasRemoved = true;
            break;
        }
    // Erasing during a publish would shift the indexes Run is walking and could destroy the very
    // function that is executing.
    if (listeners.PublishDepth == 0) {
        std::erase_if(listeners.Entries, [](const Entry& entry) { return entry.Removed; });
        listeners.HasRemoved = false;
    }
}

void EventBus::Clear() {
    // Subscriptions still held elsewhere find nothing to remove.
    _state->Events.clear();
}

template <class F>
void EventBus::Run(std::string_view name, F&& call) {
    // The map may grow meanwhile, but node-based maps keep the listeners where they are.
    auto found = _state->Events.find(name);
    if (found == _state->Events.end()) return;
    Listeners& listeners = found->second;
    ++listeners.PublishDepth;
    // Entries may be appended meanwhile (they wait for the next publish); removed ones stay until the end.
    const size_t count = listeners.Entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = listeners.Entries[i];
        if (!entry.Removed) call(entry.Call);
    }
    --listeners.PublishDepth;
    // A handler that publishes its own name raises the depth to 2; the inner Run leaves it at 1
    // and must not erase, as the outer loop still counts on its indexes.
    if (listeners.PublishDepth == 0 && listeners.HasRemoved) {
        std::erase_if(listeners.Entries, [](const Entry& entry) { return entry.Removed; });
        listeners.HasRemoved = false;
    }
}

void EventBus::Publish(std::string_view name) {
    Run(name, [](Handler& handler) {
        // A handler of another argument type is skipped silently: a publish without a value does
        // not reach one that takes a float.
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
    auto found = _state->Events.find(name);
    if (found == _state->Events.end()) return 0;
    return static_cast<size_t>(std::count_if(found->second.Entries.begin(), found->second.Entries.end(),
                                             [](const Entry& entry) { return !entry.Removed; }));
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this == &other) return *this;
    Reset();
    _state = std::move(other._state);
    _name = std::move(other._name);
    _id = other._id;
    // The source must end up empty, or its destructor would unsubscribe the handler just handed
    // over.
    other._id = 0;
    return *this;
}

void Subscription::Reset() {
    if (_id == 0) return;
    if (std::shared_ptr<EventBus::State> state = _state.lock()) state->Remove(_name, _id);
    _id = 0;
    _state.reset();
}

}  // namespace tank

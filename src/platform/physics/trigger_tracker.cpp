#include "platform/physics/trigger_tracker.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"

namespace tank {
namespace {

/// Calls the hook on every component of the object that is not on its way out.
void Notify(Collider& on, Collider& other, void (Component::*hook)(Collider&)) {
    GameObject& object = on.GetGameObject();
    // Handlers may add components: walk by index and read the size again each time.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsDestroying()) (component.*hook)(other);
    }
}

}  // namespace

void TriggerTracker::Touch(Collider& a, Collider& b) {
    const bool aFirst = a.Serial() < b.Serial();
    Collider& first = aFirst ? a : b;
    Collider& second = aFirst ? b : a;
    Pair pair;
    pair.Low = first.Serial();
    pair.High = second.Serial();
    pair.First = Ref<Collider>(first);
    pair.Second = Ref<Collider>(second);
    _touching.push_back(pair);
}

TriggerTracker::Pair* TriggerTracker::FindCurrent(const Pair& pair) {
    auto found = std::lower_bound(_current.begin(), _current.end(), pair, Before);
    return found != _current.end() && Same(*found, pair) ? &*found : nullptr;
}

void TriggerTracker::EndStep() {
    std::sort(_touching.begin(), _touching.end(), Before);
    _touching.erase(std::unique(_touching.begin(), _touching.end(), Same), _touching.end());

    // Both lists are sorted: one merge gives every pair's event, already in delivery order.
    _events.clear();
    auto exit = [this](const Pair& gone) {
        if (gone.Knows[0] || gone.Knows[1]) _events.push_back({gone, EventKind::Exit});
    };
    size_t old = 0;
    for (Pair& pair : _touching) {
        while (old < _current.size() && Before(_current[old], pair)) exit(_current[old++]);
        if (old < _current.size() && Same(_current[old], pair)) {
            pair.Knows[0] = _current[old].Knows[0];
            pair.Knows[1] = _current[old].Knows[1];
            ++old;
            _events.push_back({pair, EventKind::Stay});
        } else {
            _events.push_back({pair, EventKind::Enter});
        }
    }
    while (old < _current.size()) exit(_current[old++]);
    _current.swap(_touching);
}

void TriggerTracker::DeliverEnterOrStay(const Pair& pair, EventKind kind) {
    void (Component::*hook)(Collider&) =
        kind == EventKind::Enter ? &Component::OnTriggerEnter : &Component::OnTriggerStay;
    for (int side = 0; side < 2; ++side) {
        // A handler of the first side may have ended the pair (by disabling a collider): look it up again.
        Pair* current = FindCurrent(pair);
        Collider* first = pair.First.Get();
        Collider* second = pair.Second.Get();
        if (!current || !first || !second) return;
        if (kind == EventKind::Enter) {
            // Known before the handler runs, so that leaving from inside it still brings this side its exit.
            current->Knows[side] = true;
        } else if (!current->Knows[side]) {
            continue;
        }
        if (side == 0) Notify(*first, *second, hook);
        else Notify(*second, *first, hook);
    }
}

void TriggerTracker::DeliverExit(const Pair& pair) {
    for (int side = 0; side < 2; ++side) {
        Collider* first = pair.First.Get();
        Collider* second = pair.Second.Get();
        if (!first || !second) return;
        if (!pair.Knows[side]) continue;
        if (side == 0) Notify(*first, *second, &Component::OnTriggerExit);
        else Notify(*second, *first, &Component::OnTriggerExit);
    }
}

void TriggerTracker::Dispatch() {
    for (size_t i = 0; i < _events.size(); ++i) {
        const Event event = _events[i];
        if (event.Kind == EventKind::Dropped) continue;
        // Marked first, so that a Forget from inside a handler does not deliver this event again.
        _events[i].Kind = EventKind::Dropped;
        if (event.Kind == EventKind::Exit) DeliverExit(event.Between);
        else DeliverEnterOrStay(event.Between, event.Kind);
    }
    _events.clear();
}

void TriggerTracker::Forget(Collider& collider, bool quietly) {
    const uint64_t serial = collider.Serial();
    auto involves = [serial](const Pair& pair) { return pair.Low == serial || pair.High == serial; };
    // Taken out while in use: an exit handler may make a collider leave, which comes back here.
    std::vector<Pair> exits = std::move(_exits);
    exits.clear();
    for (Event& event : _events)
        if (event.Kind != EventKind::Dropped && involves(event.Between)) {
            // A queued exit is still owed; enters and stays die with the pair (its exit comes below).
            if (event.Kind == EventKind::Exit) exits.push_back(event.Between);
            event.Kind = EventKind::Dropped;
        }
    for (const Pair& pair : _current)
        if (involves(pair) && (pair.Knows[0] || pair.Knows[1])) exits.push_back(pair);
    std::erase_if(_current, involves);
    if (!quietly) {
        std::sort(exits.begin(), exits.end(), Before);
        for (const Pair& pair : exits) DeliverExit(pair);
    }
    exits.clear();
    if (exits.capacity() > _exits.capacity()) _exits = std::move(exits);
}

}  // namespace tank

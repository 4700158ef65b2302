#pragma once
// A list of handlers that a component raises for its listeners (a death, a trigger contact). Each
// listener adds its handler under its own address and removes it by that address when it is done.
// Handlers may add or remove handlers while the notification is raised: removals take effect at
// once, additions from the next raise. Copies start empty: a cloned component has no listeners yet.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tank::game {

template <class... Args>
class Notification {
public:
    using Handler = std::function<void(Args...)>;

    Notification() = default;
    Notification(const Notification&) {}
    Notification& operator=(const Notification&) { return *this; }

    /// Adds `handler`; `owner` is the key that Remove takes.
    void Add(const void* owner, Handler handler) { _entries.push_back({owner, std::move(handler)}); }

    /// Removes every handler that `owner` added.
    void Remove(const void* owner) {
        for (Entry& entry : _entries)
            if (entry.Owner == owner) {
                entry.Owner = nullptr;
                entry.Call = nullptr;
                _hasRemoved = true;
            }
        if (_raising == 0) Compact();
    }

    /// Calls every handler in the order they were added.
    void Raise(Args... args) {
        ++_raising;
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (!_entries[i].Call) continue;
            // A handler that adds another may move the list: call a copy, not the entry itself.
            const Handler call = _entries[i].Call;
            call(args...);
        }
        if (--_raising == 0) Compact();
    }

    /// Number of handlers in place.
    size_t Count() const {
        return static_cast<size_t>(
            std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return bool(entry.Call); }));
    }

private:
    struct Entry {
        const void* Owner;
        Handler Call;
    };

    void Compact() {
        if (!_hasRemoved) return;
        std::erase_if(_entries, [](const Entry& entry) { return !entry.Call; });
        _hasRemoved = false;
    }

    std::vector<Entry> _entries;
    int _raising = 0;
    bool _hasRemoved = false;
};

}  // namespace tank::game

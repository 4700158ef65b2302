#pragma once
// Code callbacks a widget calls (clicks, value changes), added and removed by id.
#include <functional>
#include <utility>
#include <vector>

namespace tank::ui {

template <class... Args>
class Listeners {
public:
    /// Adds `listener`; returns the id that removes it.
    int Add(std::function<void(Args...)> listener) {
        _entries.push_back({_nextId, std::move(listener)});
        return _nextId++;
    }
    void Remove(int id) {
        std::erase_if(_entries, [id](const Entry& entry) { return entry.Id == id; });
    }
    void Clear() { _entries.clear(); }
    size_t Count() const { return _entries.size(); }

    /// Calls every listener in the order added. Listeners added or removed meanwhile count from the next call,
    /// and the widget may be destroyed by one of them: the list called is a copy.
    void Invoke(Args... args) const {
        if (_entries.empty()) return;
        const std::vector<Entry> calling = _entries;
        for (const Entry& entry : calling) entry.Call(args...);
    }

private:
    struct Entry {
        int Id;
        std::function<void(Args...)> Call;
    };
    std::vector<Entry> _entries;
    int _nextId = 1;
};

}  // namespace tank::ui

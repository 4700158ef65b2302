#pragma once
// String-keyed events. Handlers take no argument, one float or one 2D vector; a publish runs every
// handler subscribed under the name at once, in the publisher's call. A handler stays subscribed as long
// as the Subscription that Subscribe returned lives: dropping it (or Reset) unsubscribes, so no handler
// outlives its owner. Handlers may subscribe or unsubscribe (themselves included) while a publish runs:
// removals take effect at once, additions from the next publish.
#include <glm/glm.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace tank {

class Subscription;

class EventBus {
public:
    using Handler = std::variant<std::function<void()>, std::function<void(float)>, std::function<void(glm::vec2)>>;

    EventBus();
    ~EventBus();
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    [[nodiscard]] Subscription Subscribe(std::string_view name, Handler handler);
    /// `method` of `target`, which must outlive the subscription (hold it as a member).
    template <class T, class... Args>
    [[nodiscard]] Subscription Subscribe(std::string_view name, T* target, void (T::*method)(Args...));

    void Publish(std::string_view name);
    void Publish(std::string_view name, float value);
    void Publish(std::string_view name, glm::vec2 value);

    size_t HandlerCount(std::string_view name) const;
    void Clear();

private:
    friend class Subscription;
    struct Entry {
        uint64_t Id = 0;
        Handler Call;
        bool Removed = false;
    };
    struct Listeners {
        // A deque keeps the entries where they are while handlers subscribe more, so a publish calls them in
        // place (copying a handler could allocate).
        std::deque<Entry> Entries;
        int PublishDepth = 0;
        bool HasRemoved = false;
    };
    /// Shared with the subscriptions, which may outlive the bus.
    /// Looks names up as they are given, without making a string of them.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    struct State {
        std::unordered_map<std::string, Listeners, NameHash, std::equal_to<>> Events;
        uint64_t NextId = 1;
        void Remove(const std::string& name, uint64_t id);
    };

    template <class F>
    void Run(std::string_view name, F&& call);

    std::shared_ptr<State> _state;
};

/// Keeps one handler subscribed while it lives; moving hands it over. A copy is empty, so that copying a
/// component (a template instance) leaves the copy to subscribe on its own.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription& other) {
        if (this != &other) Reset();
        return *this;
    }
    ~Subscription() { Reset(); }

    /// Unsubscribes now; nothing when already empty or the bus is gone.
    void Reset();
    bool Active() const { return _id != 0 && !_state.expired(); }

private:
    friend class EventBus;
    Subscription(std::weak_ptr<EventBus::State> state, std::string name, uint64_t id)
        : _state(std::move(state)), _name(std::move(name)), _id(id) {}

    std::weak_ptr<EventBus::State> _state;
    std::string _name;
    uint64_t _id = 0;
};

template <class T, class... Args>
Subscription EventBus::Subscribe(std::string_view name, T* target, void (T::*method)(Args...)) {
    if constexpr (sizeof...(Args) == 0)
        return Subscribe(name, std::function<void()>([target, method] { (target->*method)(); }));
    else
        return Subscribe(
            name, std::function<void(Args...)>([target, method](Args... value) { (target->*method)(value...); }));
}

}  // namespace tank

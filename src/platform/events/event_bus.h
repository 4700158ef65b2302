#pragma once
// String-keyed events. Handlers take no argument, one float or one 2D vector; a publish runs every
// handler registered under the name at once, in the publisher's call. A handler may register or
// unregister handlers (itself included) while a publish runs: removals take effect at once,
// additions from the next publish.
#include <glm/glm.hpp>

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace tank {

class EventBus {
public:
    /// Identity of a handler: the object and member function it calls, so that unregistering with the
    /// same pair finds it.
    struct HandlerKey {
        const void* Target = nullptr;
        unsigned char Method[16] = {};
        friend bool operator==(const HandlerKey& a, const HandlerKey& b) {
            return a.Target == b.Target && std::memcmp(a.Method, b.Method, sizeof a.Method) == 0;
        }
    };
    using Handler = std::variant<std::function<void()>, std::function<void(float)>, std::function<void(glm::vec2)>>;

    template <class T, class... Args>
    void Register(std::string_view name, T* target, void (T::*method)(Args...)) {
        Add(name, KeyOf(target, method), Bind(target, method));
    }
    template <class T, class... Args>
    void Unregister(std::string_view name, T* target, void (T::*method)(Args...)) {
        Remove(name, KeyOf(target, method));
    }
    /// A free handler, identified by `owner` for Unregister.
    void Register(std::string_view name, const void* owner, Handler handler);
    void Unregister(std::string_view name, const void* owner);

    void Publish(std::string_view name);
    void Publish(std::string_view name, float value);
    void Publish(std::string_view name, glm::vec2 value);

    size_t HandlerCount(std::string_view name) const;
    void Clear() { _events.clear(); }

private:
    struct Entry {
        HandlerKey Key;
        Handler Call;
        bool Removed = false;
    };
    struct Listeners {
        std::vector<Entry> Entries;
        int PublishDepth = 0;
        bool HasRemoved = false;
    };

    template <class T, class M>
    static HandlerKey KeyOf(T* target, M method) {
        static_assert(sizeof(M) <= sizeof(HandlerKey::Method), "member function pointer too large");
        HandlerKey key;
        key.Target = target;
        std::memcpy(key.Method, &method, sizeof(M));
        return key;
    }
    template <class T>
    static Handler Bind(T* target, void (T::*method)()) {
        return std::function<void()>([target, method] { (target->*method)(); });
    }
    template <class T>
    static Handler Bind(T* target, void (T::*method)(float)) {
        return std::function<void(float)>([target, method](float value) { (target->*method)(value); });
    }
    template <class T>
    static Handler Bind(T* target, void (T::*method)(glm::vec2)) {
        return std::function<void(glm::vec2)>([target, method](glm::vec2 value) { (target->*method)(value); });
    }

    void Add(std::string_view name, const HandlerKey& key, Handler handler);
    void Remove(std::string_view name, const HandlerKey& key);
    template <class F>
    void Run(std::string_view name, F&& call);

    std::unordered_map<std::string, Listeners> _events;
};

}  // namespace tank

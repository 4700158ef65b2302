#pragma once
// Routines: C++20 coroutines owned by a component, stepped once per frame by the RoutineScheduler.
//
//   Routine Blink() { while (true) { Toggle(); co_await Wait::Seconds(0.5f); } }
//   StartRoutine(Blink());
//
// A routine is lazy until started; its first step runs inside StartRoutine. It ends with its owner
// (destroyed or deactivated). Every wait resumes on a later frame, never the frame it began.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace tank {

/// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

class Routine;

namespace detail {

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Until, Child };

struct RoutinePromise {
    WaitKind Wait = WaitKind::None;
    double WaitEnd = 0.0;  // clock value that ends a timed wait
    int64_t WaitFrame = 0;  // frame in which the wait began
    std::function<bool()> Condition;
    RoutineHandle Child;
    bool Done = false;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        Done = true;
        return {};
    }
    void return_void() {}
    void unhandled_exception();

    // Frames come from free lists by size: a routine started every frame (a destroy one frame later) costs the
    // heap nothing once the lists hold enough frames of its size.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
};

}  // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Gives up ownership of the coroutine frame (to the scheduler).
    Handle Release() { return std::exchange(_handle, {}); }

    /// `co_await Child()` inside a routine runs the child (first step at once) and resumes when it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    Handle _handle;
};

namespace detail {
inline Routine RoutinePromise::get_return_object() {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

/// The awaitable behind every Wait:: helper.
struct WaitAwaiter {
    WaitKind Kind;
    double Seconds = 0.0;
    std::function<bool()> Condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> handle);
    void await_resume() const noexcept {}
};
}  // namespace detail

namespace Wait {
/// Resumes on the next frame.
inline detail::WaitAwaiter NextFrame() { return {detail::WaitKind::NextFrame, 0.0, {}}; }
/// Resumes once `seconds` of scaled time have passed (never while the engine time scale is 0).
inline detail::WaitAwaiter Seconds(double seconds) { return {detail::WaitKind::ScaledSeconds, seconds, {}}; }
/// Resumes once `seconds` of real time have passed, whatever the time scale.
inline detail::WaitAwaiter RealSeconds(double seconds) { return {detail::WaitKind::RealSeconds, seconds, {}}; }
/// Resumes on the first later frame on which `condition` holds.
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {detail::WaitKind::Until, 0.0, std::move(condition)};
}
}  // namespace Wait

}  // namespace tank

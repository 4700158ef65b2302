/*
 * Connects co_await in a routine to the engine: a wait is written into the routine's promise,
 * where the scheduler later reads it, and an awaited child goes straight to the scheduler.
 */
#include "platform/routines/routine.h"

#include <exception>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/routines/routine_scheduler.h"

namespace tank {

void detail::RoutinePromise::unhandled_exception() {
    // Nothing throws through the frame loop: the routine ends here and the game goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error("A routine ended with an error: {}", error.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown error");
    }
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> handle) {
    const Clock& clock = Engine::Get().GetClock();
    RoutinePromise& promise = handle.promise();
    promise.Wait = Kind;
    promise.WaitFrame = clock.FrameCount();
    // RealSeconds(2) begun at unscaled time 10 ends at 12. IsReady ignores this value for
    // NextFrame and Until.
    promise.WaitEnd = Kind == WaitKind::RealSeconds ? clock.UnscaledTime() + Seconds : clock.Time() + Seconds;
    promise.Condition = std::move(Condition);
}

// False lets the parent go on at once, true leaves it suspended.
bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    return Engine::Get().Routines().StartChild(parent, std::move(*this));
}

}  // namespace tank

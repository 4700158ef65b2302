#include "platform/routines/routine.h"

#include <exception>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/routines/routine_scheduler.h"

namespace tank {
namespace {

constexpr std::size_t kFrameGrain = 64;
// Frames up to 4 KiB are kept; larger ones (rare) go straight back to the heap.
constexpr std::size_t kFrameClasses = 64;
// New frames are cut from blocks this large: more routines alive at once than ever before (a crowd all aiming)
// seldom needs the heap.
constexpr std::size_t kFrameChunk = 64 * 1024;

/// Freed frames of each size class, linked through their own first bytes. Never destroyed: frames may still be
/// freed while the program exits.
struct FramePool {
    struct FreeFrame {
        FreeFrame* Next;
    };
    FreeFrame* Free[kFrameClasses] = {};
    char* Next = nullptr;
    std::size_t Left = 0;

    /// A new frame from the block in use, or from a new block (what is left of the old one stays unused).
    void* Cut(std::size_t bytes) {
        if (Left < bytes) {
            Next = static_cast<char*>(::operator new(kFrameChunk));
            Left = kFrameChunk;
        }
        void* frame = Next;
        Next += bytes;
        Left -= bytes;
        return frame;
    }
};

FramePool& Frames() {
    static FramePool pool;
    return pool;
}

std::size_t FrameClass(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }

}  // namespace

void* detail::RoutinePromise::operator new(std::size_t size) {
    const std::size_t sizeClass = FrameClass(size);
    if (sizeClass >= kFrameClasses) return ::operator new(size);
    FramePool::FreeFrame*& head = Frames().Free[sizeClass];
    if (FramePool::FreeFrame* reused = head) {
        head = reused->Next;
        return reused;
    }
    return Frames().Cut(sizeClass * kFrameGrain);
}

void detail::RoutinePromise::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = FrameClass(size);
    if (sizeClass >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    auto* freed = static_cast<FramePool::FreeFrame*>(frame);
    freed->Next = Frames().Free[sizeClass];
    Frames().Free[sizeClass] = freed;
}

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

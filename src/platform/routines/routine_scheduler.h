#pragma once
// Steps the running routines once per frame, after the frame hooks.
#include <cstdint>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/object.h"

namespace tank {

class Clock;
class Component;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : _clock(clock) {}
    ~RoutineScheduler();

    /// Takes the routine and runs its first step now.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    /// Resumes every routine whose wait is over.
    void Step();
    size_t Count() const;

    /// Used by `co_await child` inside a running routine.
    bool StartChild(Routine::Handle parent, Routine child);
    const Clock& GetClock() const { return _clock; }

private:
    struct Entry {
        uint64_t Id;
        Ref<Component> Owner;
        Routine::Handle Frame;
        uint64_t ParentId = 0;
        bool Stopped = false;
    };

    Entry* Find(uint64_t id);
    /// Resumes one routine; when it ends its waiting parent resumes too.
    void Resume(uint64_t id);
    bool IsReady(const detail::RoutinePromise& promise) const;
    void RemoveStopped();

    const Clock& _clock;
    std::vector<Entry> _entries;  // by id, ascending
    std::vector<uint64_t> _ready;  // reused by Step
    uint64_t _nextId = 1;
    uint64_t _running = 0;
    int _resumeDepth = 0;
};

}  // namespace tank

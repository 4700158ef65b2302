/*
 * Keeps pending calls in an unsorted list and makes the due ones from Step, choosing the earliest
 * afresh before every call. Names are resolved to registered methods when a call is scheduled.
 * Cancelling only marks an entry; the end of Step removes it.
 */
#include "platform/routines/invoke_scheduler.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/component_type.h"
#include "platform/scene/game_object.h"

namespace tank {
namespace {
// Lets a call run when rounding leaves the clock a hair short of its due time.
constexpr double kInvokeTimeTolerance = 1e-6;

// Null when the target has no type, the type lacks the method, or the method has nothing to call.
const MethodInfo* FindCallable(const Component& target, std::string_view method) {
    const ComponentType* type = target.Type();
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    return info && info->Call ? info : nullptr;
}
}  // namespace

bool InvokeScheduler::CallByName(Component& target, std::string_view method) {
    const MethodInfo* info = FindCallable(target, method);
    if (!info) return false;
    info->Call(target);
    return true;
}

void InvokeScheduler::Schedule(Component& owner, std::string_view method, double delaySeconds, double periodSeconds) {
    const MethodInfo* info = FindCallable(owner, method);
    if (!info) {
        Log::Error("Trying to Invoke method: {}.{} couldn't be called.",
                   owner.Type() ? owner.Type()->Name() : std::string("?"), method);
        return;
    }
    _entries.push_back(
        {Ref<Component>(owner), owner.Id(), info, _clock.Time() + delaySeconds, periodSeconds, _nextOrder++});
}

void InvokeScheduler::Cancel(const Component& owner, std::string_view method) {
    // An empty name matches every method of the owner. A call cancelled during Step is skipped,
    // since the next scan sees the mark.
    for (Entry& entry : _entries)
        if (entry.OwnerId == owner.Id() && (method.empty() || entry.Method->Name == method)) entry.Cancelled = true;
}

void InvokeScheduler::CancelAll(const Component& owner) { Cancel(owner, {}); }

bool InvokeScheduler::IsPending(const Component& owner, std::string_view method) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return !entry.Cancelled && entry.OwnerId == owner.Id() && (method.empty() || entry.Method->Name == method);
    });
}

void InvokeScheduler::Step() {
    const double now = _clock.Time() + kInvokeTimeTolerance;
    // Calls scheduled by these calls wait for the next step, so a method that re-invokes itself cannot spin.
    const uint64_t scheduledBefore = _nextOrder;
    for (;;) {
        Entry* next = nullptr;
        // Equal due times run in the order they were scheduled.
        for (Entry& entry : _entries)
            if (!entry.Cancelled && entry.Order < scheduledBefore && entry.Due <= now &&
                (!next || entry.Due < next->Due || (entry.Due == next->Due && entry.Order < next->Order)))
                next = &entry;
        if (!next) break;
        Component* owner = next->Owner.Get();
        const MethodInfo* method = next->Method;  // the call may add entries, which can move them
        // Updated before the call, while the pointer is still valid. The next due time builds on
        // the last one, not on the clock, so repeats do not drift: due at 1.0 with period 0.5, a
        // step at 2.1 calls for 1.0, 1.5 and 2.0 and leaves 2.5.
        if (next->Period > 0.0) {
            next->Due += next->Period;
        } else {
            next->Cancelled = true;
        }
        if (!owner) {
            // The owner is gone, so a repeating entry ends here too.
            next->Cancelled = true;
            continue;
        }
        method->Call(*owner);
    }
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.Cancelled; }),
                   _entries.end());
}

}  // namespace tank

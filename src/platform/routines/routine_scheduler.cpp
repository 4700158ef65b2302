/*
 * Owns the coroutine frames of started routines and resumes them when their waits are over. Start
 * and StartChild add an entry and run its first step at once; Step later resumes whatever is
 * ready, and a finished child hands control back to its parent. Entries are found by id because
 * any resume may grow the list and move them. Stopping only sets a mark, and frames are destroyed
 * when no routine is being resumed.
 */
#include "platform/routines/routine_scheduler.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/component.h"

namespace tank {
namespace {
// Frame times are summed floats: a wait may end a hair early rather than a whole frame late.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : _entries)
        if (entry.Frame) entry.Frame.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle frame = routine.Release();
    // An empty routine gets the "none" handle and no entry.
    if (!frame) return {};
    const uint64_t id = _nextId++;
    _entries.push_back({id, Ref<Component>(owner), frame});
    // The first step may already finish the routine, so the returned handle can name one that no
    // longer runs.
    Resume(id);
    return {id};
}

// The result answers the parent's co_await: true leaves it suspended, false lets it carry on at
// once.
bool RoutineScheduler::StartChild(Routine::Handle parent, Routine child) {
    Entry* parentEntry = nullptr;
    for (Entry& entry : _entries)
        if (entry.Frame == parent) parentEntry = &entry;
    Routine::Handle frame = child.Release();
    if (!parentEntry || !frame) {
        if (frame) frame.destroy();
        return false;
    }
    // Parent id and owner are read before the push, which may move the entries and leave
    // parentEntry dangling.
    const uint64_t parentId = parentEntry->Id;
    Component* owner = parentEntry->Owner.Get();
    const uint64_t id = _nextId++;
    _entries.push_back({id, Ref<Component>(owner), frame, parentId});
    Resume(id);
    // Finished at once: the parent goes on without suspending.
    if (!IsRunning({id})) return false;
    // Set only after the child's first step. A child that ends during that step finds a parent not
    // yet waiting for it, so Resume does not resume a parent that is still running.
    parent.promise().Wait = detail::WaitKind::Child;
    parent.promise().Child = {id};
    return true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = Find(handle.Id)) entry->Stopped = true;
    // A routine may stop itself or one that is resuming it, and a running frame must not be
    // destroyed. Inside a resume the mark is enough; the outermost Resume sweeps.
    if (_resumeDepth == 0) RemoveStopped();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Entry& entry : _entries)
        if (entry.Owner.Id() == owner.Id()) entry.Stopped = true;
    if (_resumeDepth == 0) RemoveStopped();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto found = std::lower_bound(_entries.begin(), _entries.end(), handle.Id,
                                  [](const Entry& entry, uint64_t wanted) { return entry.Id < wanted; });
    // A stopped entry counts as ended even while its frame still waits to be destroyed.
    return found != _entries.end() && found->Id == handle.Id && !found->Stopped;
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.Stopped; }));
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
    // Ids only grow and removal keeps the order, so the entries stay sorted by id.
    auto found = std::lower_bound(_entries.begin(), _entries.end(), id,
                                  [](const Entry& entry, uint64_t wanted) { return entry.Id < wanted; });
    return found != _entries.end() && found->Id == id ? &*found : nullptr;
}

bool RoutineScheduler::IsReady(const detail::RoutinePromise& promise) const {
    // A wait begun in frame 10 is not ready before frame 11, even one of zero seconds.
    const bool laterFrame = _clock.FrameCount() > promise.WaitFrame;
    switch (promise.Wait) {
        case detail::WaitKind::None: return true;
        case detail::WaitKind::NextFrame: return laterFrame;
        // With an end at 0.5, a clock at 0.4999995 is already enough.
        case detail::WaitKind::ScaledSeconds: return laterFrame && _clock.Time() + kTimeTolerance >= promise.WaitEnd;
        case detail::WaitKind::RealSeconds:
            return laterFrame && _clock.UnscaledTime() + kTimeTolerance >= promise.WaitEnd;
        case detail::WaitKind::Until: return laterFrame && promise.Condition && promise.Condition();
        // Step does not wake a parent; the end of its child does, in Resume.
        case detail::WaitKind::Child: return false;
    }
    return false;
}

void RoutineScheduler::Resume(uint64_t id) {
    Entry* entry = Find(id);
    if (!entry || entry->Stopped) return;
    if (!entry->Owner) {
        entry->Stopped = true;
        return;
    }
    // The handle is copied because the entry may move during the step, while the coroutine frame
    // stays where it is.
    Routine::Handle frame = entry->Frame;
    ++_resumeDepth;
    frame.resume();
    --_resumeDepth;
    // The entry still exists, since nothing is removed while the depth is above zero.
    entry = Find(id);  // the step may have started routines and moved the entries
    // Done is set at the final suspend, which a routine that threw reaches too, so its parent also
    // goes on.
    if (!frame.promise().Done) {
        if (_resumeDepth == 0) RemoveStopped();
        return;
    }
    const uint64_t parentId = entry->ParentId;
    entry->Stopped = true;
    if (Entry* parent = Find(parentId); parent && !parent->Stopped &&
                                        parent->Frame.promise().Wait == detail::WaitKind::Child &&
                                        parent->Frame.promise().Child.Id == id) {
        // The parent goes on in the same frame its child ended. If that finishes it as well, the
        // nested call wakes its own parent, and so on up the chain.
        parent->Frame.promise().Wait = detail::WaitKind::None;
        Resume(parentId);
    }
    if (_resumeDepth == 0) RemoveStopped();
}

// Ids are gathered first because resuming can change the list. Routines started during the pass
// are not among them, as they have had their first step already.
void RoutineScheduler::Step() {
    // Never re-entered (what it resumes does not step the scheduler), so the list can be kept.
    std::vector<uint64_t>& ready = _ready;
    ready.clear();
    for (Entry& entry : _entries) {
        if (!entry.Owner) entry.Stopped = true;
        else if (!entry.Stopped && IsReady(entry.Frame.promise())) ready.push_back(entry.Id);
    }
    for (uint64_t id : ready) {
        Entry* entry = Find(id);
        // An earlier routine of this pass may have stopped it or reset its wait.
        if (entry && !entry->Stopped && IsReady(entry->Frame.promise())) Resume(id);
    }
    RemoveStopped();
}

void RoutineScheduler::RemoveStopped() {
    auto end = std::remove_if(_entries.begin(), _entries.end(), [](Entry& entry) {
        if (!entry.Stopped) return false;
        // The entry's handle does not own the frame, so it has to be destroyed before the entry is
        // overwritten or erased.
        if (entry.Frame) entry.Frame.destroy();
        return true;
    });
    _entries.erase(end, _entries.end());
}

}  // namespace tank

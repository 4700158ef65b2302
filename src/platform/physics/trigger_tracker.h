#pragma once
// Turns the trigger overlaps seen after each physics step into enter, stay and exit events, and delivers
// them later, outside the physics library. Each pair gets at most one event per step; events go out in the
// order of the pair's collider serials, the lower serial's object first. A collider that leaves the world
// (disabled, deactivated, destroyed) gets exits for the pairs whose enter was delivered, at once.
#include <cstdint>
#include <vector>

#include "platform/scene/object.h"

namespace tank {

class Collider;

class TriggerTracker {
public:
    /// Starts collecting the overlaps of a step.
    void BeginStep() { _touching.clear(); }
    /// One overlap seen in this step (either order; repeats are merged).
    void Touch(Collider& a, Collider& b);
    /// Compares the step's overlaps with the previous step's and queues the events.
    void EndStep();
    /// Delivers the queued events. Handlers may disable, deactivate or destroy colliders meanwhile.
    void Dispatch();
    /// The collider leaves: every side that heard a pair's enter hears its exit now, unless `quietly`
    /// (for a collider already being torn down, which must not be handed to anyone).
    void Forget(Collider& collider, bool quietly = false);
    bool Empty() const { return _current.empty() && _events.empty(); }

private:
    enum class EventKind { Enter, Stay, Exit, Dropped };
    struct Pair {
        uint64_t Low = 0;  // serial of the first collider
        uint64_t High = 0;  // serial of the second
        Ref<Collider> First;
        Ref<Collider> Second;
        bool Knows[2] = {false, false};  // each side has heard the pair's enter
    };
    struct Event {
        Pair Between;
        EventKind Kind;
    };

    static bool Before(const Pair& a, const Pair& b) { return a.Low != b.Low ? a.Low < b.Low : a.High < b.High; }
    static bool Same(const Pair& a, const Pair& b) { return a.Low == b.Low && a.High == b.High; }
    Pair* FindCurrent(const Pair& pair);
    void DeliverEnterOrStay(const Pair& pair, EventKind kind);
    static void DeliverExit(const Pair& pair);

    std::vector<Pair> _current;  // pairs overlapping after the last step, sorted
    std::vector<Pair> _touching;  // pairs seen in the step being collected
    std::vector<Event> _events;  // queued for Dispatch
    std::vector<Pair> _exits;  // Forget's list, kept between calls
};

}  // namespace tank

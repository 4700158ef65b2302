#pragma once
// Delayed and repeated calls of a component's method by name, in scaled time.
// A call stops with its owner's destruction, not with its deactivation.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace tank {

class Clock;
class Component;
struct MethodInfo;

class InvokeScheduler {
public:
    explicit InvokeScheduler(const Clock& clock) : _clock(clock) {}

    /// Calls `method` after `delaySeconds`; then every `periodSeconds` when that is positive.
    /// A method the component's type does not register is a logged error and schedules nothing.
    void Schedule(Component& owner, std::string_view method, double delaySeconds, double periodSeconds);
    void Cancel(const Component& owner, std::string_view method);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view method) const;
    /// Makes the calls that are due, earliest first.
    void Step();

    /// Calls a registered method by name now; false when the type has none of that name.
    static bool CallByName(Component& target, std::string_view method);

private:
    struct Entry {
        Ref<Component> Owner;
        ObjectId OwnerId;
        const MethodInfo* Method;  // the owner's type's, so a call due makes no string
        double Due;
        double Period;
        uint64_t Order;
        bool Cancelled = false;
    };

    const Clock& _clock;
    std::vector<Entry> _entries;
    uint64_t _nextOrder = 0;
};

}  // namespace tank

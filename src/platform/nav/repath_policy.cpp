/*
 * Decides when a moving destination calls for a new path search. ShouldRecalculatePath only
 * answers; the caller must report each search through DidRecalculatePath, or the time and
 * destination it compares with stay old.
 */
#include "platform/nav/repath_policy.h"

#include <algorithm>

#include "platform/data/type_builder.h"
#include "platform/nav/movement_plane.h"

namespace tank {

template <>
struct EnumNames<RepathPolicy::Mode> {
    static constexpr EnumName<RepathPolicy::Mode> Values[] = {{"Never", RepathPolicy::Mode::Never},
                                                              {"EveryNSeconds", RepathPolicy::Mode::EveryNSeconds},
                                                              {"Dynamic", RepathPolicy::Mode::Dynamic}};
};

void RepathPolicy::Describe(TypeBuilder<RepathPolicy>& type) {
    type.Field("Kind", &RepathPolicy::Kind)
        .Field("Interval", &RepathPolicy::Interval)
        .Field("Sensitivity", &RepathPolicy::Sensitivity);
}

bool RepathPolicy::ShouldRecalculatePath(glm::vec3 position, float radius, glm::vec3 destination, double time) const {
    switch (Kind) {
        case Mode::Never: return false;
        case Mode::EveryNSeconds: return !_searched || time - _lastTime >= Interval;
        case Mode::Dynamic: {
            if (!_searched) return true;
            const double waited = time - _lastTime;
            // Tested before the minimum wait, so an Interval below kMinimumInterval still takes
            // effect.
            if (waited >= Interval) return true;
            if (waited < kMinimumInterval) return false;
            const float moved = MovementPlane::Distance(destination, _lastDestination);
            // With radius 0.5 and the destination 20 m off, away is 19.5, so at Sensitivity 10 a
            // move of 2 m searches and 1.9 m does not. Close in, the radius is the floor, which
            // keeps tiny moves from triggering searches.
            const float away = std::max(MovementPlane::Distance(position, destination) - radius, radius);
            return moved * Sensitivity > away;
        }
    }
    return false;
}

void RepathPolicy::DidRecalculatePath(glm::vec3 destination, double time) {
    _searched = true;
    _lastTime = time;
    _lastDestination = destination;
}

}  // namespace tank

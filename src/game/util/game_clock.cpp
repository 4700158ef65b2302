#include "game/util/game_clock.h"

namespace tank::game::GameClock {
namespace {
std::optional<TimePoint>& Pinned() {
    static std::optional<TimePoint> pinned;
    return pinned;
}
}  // namespace

TimePoint Now() { return Pinned().value_or(std::chrono::system_clock::now()); }

void Pin(std::optional<TimePoint> moment) { Pinned() = moment; }

}  // namespace tank::game::GameClock

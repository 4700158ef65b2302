#pragma once
// The wall clock as the game reads it: the system's, unless a test has pinned it to a moment.
#include <chrono>
#include <optional>

namespace tank::game::GameClock {

using TimePoint = std::chrono::system_clock::time_point;

/// The current moment: the pinned one when set, else the system clock.
TimePoint Now();
/// Pins the clock to `moment`, or lets it follow the system again with nullopt.
void Pin(std::optional<TimePoint> moment);

}  // namespace tank::game::GameClock

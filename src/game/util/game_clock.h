#pragma once
// The game's one clock of dates and times: the system clock, the system clock started at another moment (a run
// told which day it is), or a moment that tests set and move on. Whatever counts days or stamina asks it, never the
// system clock, so that a test can play a new day in a line.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

namespace tank::game {

class GameClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// The current moment: the set one while a test holds it, the system's otherwise.
    static TimePoint Now();
    /// Milliseconds from 1970-01-01 00:00 to now, both read on the local clock (the local offset added).
    static int64_t LocalMilliseconds();
    /// Today's day of the month on the local clock, 1..31.
    static int DayOfMonth();

    /// From now on the clock reads `moment` plus the time the system clock has run since: days and stamina go on
    /// as usual, from another starting point.
    static void StartAt(TimePoint moment);
    /// Holds the clock at `moment` until Release.
    static void Set(TimePoint moment);
    /// Moves a held clock on (the system clock cannot be moved: nothing happens then).
    static void Advance(std::chrono::milliseconds by);
    /// Back to the system clock as it is, in the system's time zone.
    static void Release();

    /// How far local time is ahead of universal time at `moment`, in the zone in use.
    static std::chrono::seconds ZoneOffset(TimePoint moment);
    /// Local time from now on is universal time plus `eastOfUtc`, whatever the system's zone (until Release).
    static void HoldZone(std::chrono::seconds eastOfUtc);

private:
    static std::tm LocalTime(TimePoint moment);

    static inline std::optional<TimePoint> _held;
    static inline std::optional<std::chrono::seconds> _zone;
    /// Added to the system clock when not held.
    static inline std::chrono::system_clock::duration _offset{};
};

}  // namespace tank::game

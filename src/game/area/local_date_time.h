#pragma once
// A date and time as read on the device's own clock, counted in whole seconds from 1970-01-01 00:00:00 on that
// clock (no zone attached), with the calendar fields derived from it.
#include <cstdint>

#include "game/util/game_clock.h"

namespace tank::game {

class LocalDateTime {
public:
    explicit LocalDateTime(int64_t civilSeconds) : _civilSeconds(civilSeconds) {}
    static LocalDateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// `moment` read on the device's clock in its current time zone.
    static LocalDateTime At(GameClock::TimePoint moment);
    static LocalDateTime Now() { return At(GameClock::Now()); }

    int64_t CivilSeconds() const { return _civilSeconds; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 0 for Sunday through 6 for Saturday.
    int DayOfWeek() const;

    bool operator==(const LocalDateTime&) const = default;

private:
    int64_t _civilSeconds;
};

/// The device's offset from UTC in seconds at `moment`.
int64_t LocalUtcOffsetSeconds(GameClock::TimePoint moment);

}  // namespace tank::game

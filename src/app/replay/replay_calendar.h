#pragma once
// The calendar of a recorded or replayed run: it starts at the recording's moment and moves on with the run's
// frames, never with the wall clock, and in the recording's time zone, so that days and stamina come out the same
// when the run is played back on another day, at another speed or in another zone.
#include <cstdint>
#include <optional>

namespace tank::app {

class ReplayCalendar {
public:
    /// Holds the game's calendar clock at `startMilliseconds` (since 1970, universal time), in the zone
    /// `zoneSeconds` ahead of universal time when given (else the system's).
    ReplayCalendar(int64_t startMilliseconds, std::optional<int> zoneSeconds);
    /// Gives the clock back to the system.
    ~ReplayCalendar();
    ReplayCalendar(const ReplayCalendar&) = delete;
    ReplayCalendar& operator=(const ReplayCalendar&) = delete;

    /// Before each frame: the start plus the game time played so far, unscaled.
    void BeforeFrame(double playedSeconds) const;

private:
    int64_t _start;
};

}  // namespace tank::app

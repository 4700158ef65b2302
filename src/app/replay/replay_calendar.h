#pragma once
// The calendar of a recorded or replayed run: it starts at the recording's moment and moves on with the run's
// frames, never with the wall clock, so that days and stamina come out the same when the run is played back on
// another day or at another speed.
#include <cstdint>

namespace tank::app {

class ReplayCalendar {
public:
    /// Holds the game's calendar clock at `startMilliseconds` (since 1970, universal time).
    explicit ReplayCalendar(int64_t startMilliseconds);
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

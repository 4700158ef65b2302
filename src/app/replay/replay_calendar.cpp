/*
 * Holds the game's clock from construction to destruction and sets it anew before each frame.
 */
#include "app/replay/replay_calendar.h"

#include <chrono>
#include <cmath>

#include "game/util/game_clock.h"

namespace tank::app {
namespace {

void HoldAt(int64_t milliseconds) {
    game::GameClock::Set(game::GameClock::TimePoint(std::chrono::milliseconds(milliseconds)));
}

}  // namespace

ReplayCalendar::ReplayCalendar(int64_t startMilliseconds, std::optional<int> zoneSeconds) : _start(startMilliseconds) {
    HoldAt(_start);
    if (zoneSeconds) game::GameClock::HoldZone(std::chrono::seconds(*zoneSeconds));
}

ReplayCalendar::~ReplayCalendar() { game::GameClock::Release(); }

// Counted from the start each time, so rounding does not add up over frames: 1/60 s played gives
// the start plus 17 ms, 2/60 s plus 33 ms.
void ReplayCalendar::BeforeFrame(double playedSeconds) const { HoldAt(_start + std::llround(playedSeconds * 1000.0)); }

}  // namespace tank::app

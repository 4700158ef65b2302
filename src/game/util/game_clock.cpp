/*
 * Answers time questions from static state shared by the whole process: a held moment wins in Now
 * over the system clock plus an offset, and a held zone replaces the system's in LocalTime, which
 * the calendar methods go through.
 */
#include "game/util/game_clock.h"

#include <ctime>

namespace tank::game {

std::tm GameClock::LocalTime(TimePoint moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (!_zone) {
        localtime_r(&seconds, &local);
        return local;
    }
    // The moment is shifted first and then split as universal time: 23:30 UTC with a zone of 3600
    // s reads 00:30 the next day.
    const std::time_t shifted = seconds + static_cast<std::time_t>(_zone->count());
    gmtime_r(&shifted, &local);
    // gmtime_r leaves a zero offset here, but LocalMilliseconds and ZoneOffset read this field.
    local.tm_gmtoff = _zone->count();
    return local;
}

GameClock::TimePoint GameClock::Now() { return _held ? *_held : std::chrono::system_clock::now() + _offset; }

int64_t GameClock::LocalMilliseconds() {
    const TimePoint now = Now();
    const int64_t utc = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return utc + static_cast<int64_t>(LocalTime(now).tm_gmtoff) * 1000;
}

int GameClock::DayOfMonth() { return LocalTime(Now()).tm_mday; }

void GameClock::StartAt(TimePoint moment) {
    // A moment still held would hide the new offset in Now.
    _held.reset();
    _offset = moment - std::chrono::system_clock::now();
}

void GameClock::Set(TimePoint moment) { _held = moment; }

void GameClock::Advance(std::chrono::milliseconds by) {
    if (_held) *_held += by;
}

std::chrono::seconds GameClock::ZoneOffset(TimePoint moment) {
    return std::chrono::seconds(LocalTime(moment).tm_gmtoff);
}

void GameClock::HoldZone(std::chrono::seconds eastOfUtc) { _zone = eastOfUtc; }

void GameClock::Release() {
    _held.reset();
    _zone.reset();
    _offset = {};
}

}  // namespace tank::game

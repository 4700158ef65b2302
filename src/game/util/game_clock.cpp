#include "game/util/game_clock.h"

#include <ctime>

namespace tank::game {
namespace {

std::tm LocalTime(GameClock::TimePoint moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

GameClock::TimePoint GameClock::Now() { return _held ? *_held : std::chrono::system_clock::now() + _offset; }

int64_t GameClock::LocalMilliseconds() {
    const TimePoint now = Now();
    const int64_t utc = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return utc + static_cast<int64_t>(LocalTime(now).tm_gmtoff) * 1000;
}

int GameClock::DayOfMonth() { return LocalTime(Now()).tm_mday; }

void GameClock::StartAt(TimePoint moment) {
    _held.reset();
    _offset = moment - std::chrono::system_clock::now();
}

void GameClock::Set(TimePoint moment) { _held = moment; }

void GameClock::Advance(std::chrono::milliseconds by) {
    if (_held) *_held += by;
}

void GameClock::Release() {
    _held.reset();
    _offset = {};
}

}  // namespace tank::game

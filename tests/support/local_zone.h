#pragma once
// Sets the process's time zone (a POSIX TZ text such as "CST-8") and pins the game clock for one test; both are
// put back when it goes.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "game/util/game_clock.h"

namespace tank::testing {

class LocalZone {
public:
    explicit LocalZone(const char* zone) {
        if (const char* before = std::getenv("TZ")) _before = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalZone() {
        if (_before) setenv("TZ", _before->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        game::GameClock::Release();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

    /// Pins the clock to `unixSeconds`.
    static void PinClock(int64_t unixSeconds) {
        game::GameClock::Set(game::GameClock::TimePoint(std::chrono::seconds(unixSeconds)));
    }

private:
    std::optional<std::string> _before;
};

}  // namespace tank::testing

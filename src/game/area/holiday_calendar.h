#pragma once
// The special-day calendar built into the game: one JSON text mapping "MM-DD" to an entry of that day.
#include <string_view>

namespace tank::game {

extern const std::string_view kHolidayCalendar2024;

}  // namespace tank::game

// The time stamps and the free-time and working-day rules of the area checks.
#include <algorithm>
#include <charconv>
#include <limits>

#include "game/area/area_ad_mgr.h"

namespace tank::game {
namespace {
// 1970-01-01 08:00:00: the origin of the "Beijing" time stamps.
constexpr int64_t kStampOriginSeconds = 8 * 3600;
}  // namespace

int32_t AreaAdMgr::GetTimeStamp(const LocalDateTime& dateTime) {
    const int64_t seconds = dateTime.CivilSeconds() - kStampOriginSeconds;
    // Dates past 2038 do not fit the 32-bit stamp; they stay at its ends rather than wrap round.
    return static_cast<int32_t>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t AreaAdMgr::bjNow() { return GetTimeStamp(LocalDateTime::Now()); }

LocalDateTime AreaAdMgr::GetDateTime(int64_t timeStamp) {
    return LocalDateTime(LocalUtcOffsetSeconds(GameClock::TimePoint{}) + timeStamp);
}

std::optional<LocalDateTime> AreaAdMgr::GetDateTime(std::string_view timeStamp) {
    int64_t seconds = 0;
    const auto [end, error] = std::from_chars(timeStamp.data(), timeStamp.data() + timeStamp.size(), seconds);
    if (error != std::errc() || end != timeStamp.data() + timeStamp.size()) return std::nullopt;
    // The text is read as a count of 100-nanosecond ticks after seven zeros are written after it.
    constexpr int64_t kTicksPerSecond = 10'000'000;
    if (seconds > std::numeric_limits<int64_t>::max() / kTicksPerSecond ||
        seconds < std::numeric_limits<int64_t>::min() / kTicksPerSecond)
        return std::nullopt;
    return GetDateTime(seconds);
}

bool AreaAdMgr::IsFreeTime(const LocalDateTime& dateTime) { return dateTime.Hour() < 7 || dateTime.Hour() >= 20; }

bool AreaAdMgr::IsWeekendIn(const LocalDateTime& dateTime) {
    return dateTime.DayOfWeek() == 0 || dateTime.DayOfWeek() == 6;
}

bool AreaAdMgr::InFreeTime() {
    const int64_t now = bjNow();
    if (now == 0) return false;
    return IsFreeTime(now) || IsWeekendIn(now);
}

bool AreaAdMgr::IsWeekend() {
    const int64_t now = bjNow();
    return now != 0 && IsWeekendIn(now);
}

bool AreaAdMgr::IsWorkDay() const {
    const int64_t now = bjNow();
    if (now == 0) return true;
    if (std::optional<SpecialDay> today = specialDayList.FindInfo(GetDateTime(now)))
        return !IsFreeTime(now) && !today->holiday;
    return !InFreeTime();
}

}  // namespace tank::game

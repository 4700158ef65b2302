/*
 * Holds a local date and time as one count of seconds from 1970-01-01 00:00 on the local clock.
 * FromFields and At build that count, and the getters work each field out again on demand. The
 * time zone comes in only through LocalUtcOffsetSeconds; after that the arithmetic knows nothing
 * of zones.
 */
#include "game/area/local_date_time.h"

#include <ctime>

namespace tank::game {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil calendar algorithms).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March, which puts the leap day last; February 2024 therefore belongs
    // to year 2023 here.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Day 0 is 1 March, so 1 January is day 306: (153 * 10 + 2) / 5.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years or 146097 days, and 719468 moves day 0 to 1970-01-01: that date gives 4
    // * 146097 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // The corrections take out leap days before dividing, so the era's last day, 146096, gives
    // year 399 and not 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

// Plain division rounds towards zero, which would put times before 1970 on the wrong day. For -1
// and 86400 this gives -1, so that second reads as 23:59:59 of the day before. The divisor must be
// positive.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

}  // namespace

LocalDateTime LocalDateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
    return LocalDateTime(DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

LocalDateTime LocalDateTime::At(GameClock::TimePoint moment) {
    const int64_t unix = std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
    return LocalDateTime(unix + LocalUtcOffsetSeconds(moment));
}

int64_t LocalUtcOffsetSeconds(GameClock::TimePoint moment) {
    const std::time_t time = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (!localtime_r(&time, &local)) return 0;
    // The offset in force at that moment, so daylight saving time is included.
    return local.tm_gmtoff;
}

int LocalDateTime::Year() const {
    return static_cast<int>(CivilFromDays(FloorDiv(_civilSeconds, kSecondsPerDay)).year);
}
int LocalDateTime::Month() const { return CivilFromDays(FloorDiv(_civilSeconds, kSecondsPerDay)).month; }
int LocalDateTime::Day() const { return CivilFromDays(FloorDiv(_civilSeconds, kSecondsPerDay)).day; }
int LocalDateTime::Hour() const {
    return static_cast<int>((_civilSeconds - FloorDiv(_civilSeconds, kSecondsPerDay) * kSecondsPerDay) / 3600);
}
int LocalDateTime::Minute() const {
    return static_cast<int>((_civilSeconds - FloorDiv(_civilSeconds, 3600) * 3600) / 60);
}
int LocalDateTime::Second() const { return static_cast<int>(_civilSeconds - FloorDiv(_civilSeconds, 60) * 60); }
int LocalDateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const int64_t days = FloorDiv(_civilSeconds, kSecondsPerDay);
    // Sunday is 0. Day 0 gives 4, Thursday; the extra + 7 keeps earlier days in range, so day -5
    // gives 6, Saturday.
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

}  // namespace tank::game

#pragma once
// Days of the special-day calendar: public holidays and the weekend days worked in their place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/area/local_date_time.h"
#include "platform/core/result.h"

namespace tank::game {

struct SpecialDay {
    /// True for a day off, false for a weekend day worked in place of one.
    bool holiday = false;
    std::string name;
    int wage = 0;
    bool after = false;
    /// "YYYY-MM-DD".
    std::string date;
    int rest = 0;
};

struct SpecialDayList {
    std::vector<SpecialDay> specialDays;

    /// The entry of the date of `dateTime`, or none.
    std::optional<SpecialDay> FindInfo(const LocalDateTime& dateTime) const;

    /// Every day entry of a calendar text ({"holiday": {"MM-DD": {"holiday": ...}, ...}}), taken out of the text one
    /// by one and read as a list; other keys of an entry are ignored.
    static Result<SpecialDayList> Parse(std::string_view calendarText);
};

}  // namespace tank::game

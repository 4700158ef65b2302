/*
 * Cuts day entries out of calendar text with a regular expression, rebuilds them as one JSON array
 * and reads that into a list, which is then searched by date string.
 */
#include "game/area/special_day_list.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace tank::game {

std::optional<SpecialDay> SpecialDayList::FindInfo(const LocalDateTime& dateTime) const {
    // Zero padding matters because the match is on text: 5 March 2024 gives "2024-03-05". The time
    // of day plays no part.
    const std::string key = fmt::format("{}-{:02}-{:02}", dateTime.Year(), dateTime.Month(), dateTime.Day());
    for (const SpecialDay& day : specialDays)
        if (day.date == key) return day;
    return std::nullopt;
}

Result<SpecialDayList> SpecialDayList::Parse(std::string_view calendarText) {
    // Each match is one whole day entry with the comma after it, if any.
    static const std::regex kEntry(R"(\{"holiday"[^}]*\},?)");
    std::string list = R"({"specialDays":[)";
    const std::string text(calendarText);
    // Each match brings its own trailing comma, which separates the array's elements. With no
    // match the array stays empty and the result is an empty list, not an error.
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kEntry); match != std::sregex_iterator(); ++match)
        list += match->str();
    list += "]}";

    try {
        const nlohmann::json parsed = nlohmann::json::parse(list);
        SpecialDayList days;
        for (const nlohmann::json& entry : parsed.at("specialDays")) {
            SpecialDay day;
            // A missing required key throws, so one bad entry fails the whole calendar.
            day.holiday = entry.at("holiday").get<bool>();
            day.name = entry.at("name").get<std::string>();
            day.wage = entry.at("wage").get<int>();
            day.after = entry.value("after", false);
            day.date = entry.at("date").get<std::string>();
            day.rest = entry.value("rest", 0);
            days.specialDays.push_back(std::move(day));
        }
        return days;
    } catch (const nlohmann::json::exception& error) {
        return Error{std::string("the special-day calendar does not read: ") + error.what()};
    }
}

}  // namespace tank::game

// The area checks' calendar, time stamps and free-time and working-day rules, on a clock set to UTC+8.
#include <gtest/gtest.h>

#include "game/area/area_ad_mgr.h"
#include "game/area/local_date_time.h"
#include "support/local_zone.h"
#include "support/scene_fixture.h"

namespace tank::game {
namespace {

// Checks the area manager's date rules against its built-in calendar, in a zone fixed eight hours
// ahead of UTC. SetUp requests the special days into a static list that the tests then read
// directly or through the manager. The rules that ask for the current time see whatever SetNow
// last pinned, so a test pins the clock before it calls them. The zone is a member, so it is in
// place before SetUp runs.
class AreaCalendarTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        manager = &AreaAdMgr::Ins();
        manager->RequestSpecialDay();
    }
    // The list is static and would outlive the test, so it is emptied here rather than left for
    // the next one.
    void TearDown() override {
        AreaAdMgr::specialDayList = {};
        SceneFixture::TearDown();
    }
    /// Pins the clock to a local date and time of the zone.
    static void SetNow(const LocalDateTime& local) {
        // CivilSeconds counts the fields as if they were UTC, so the zone's lead comes off:
        // 2024-02-04 10:00 is 1707040800, less 28800 gives the Unix time 1707012000.
        testing::LocalZone::PinClock(local.CivilSeconds() - kOffsetSeconds);
    }

    static constexpr int64_t kOffsetSeconds = 8 * 3600;
    // POSIX zone strings count hours west of Greenwich, so minus eight means UTC+8. It has to
    // agree with kOffsetSeconds.
    testing::LocalZone zone{"CST-8"};
    AreaAdMgr* manager = nullptr;
};

TEST_F(AreaCalendarTest, TheBuiltInCalendarReadsAsThirtyEightDaysOf2024) {
    EXPECT_TRUE(manager->gotSpecialDayInfo);
    const std::vector<SpecialDay>& days = AreaAdMgr::specialDayList.specialDays;
    // Fatal on a mismatch, because front() and back() below must not be called on an empty list.
    ASSERT_EQ(days.size(), 38u);
    EXPECT_EQ(days.front().date, "2024-01-01");
    EXPECT_EQ(days.front().name, "元旦");
    EXPECT_EQ(days.back().date, "2024-10-12");
    EXPECT_FALSE(days.back().holiday);
    for (const SpecialDay& day : days) EXPECT_EQ(day.date.substr(0, 5), "2024-") << day.name;
}

TEST_F(AreaCalendarTest, FindInfoFindsTheEntryOfTheDate) {
    struct Case {
        int month, day;
        const char* name;  // nullptr: no entry
        bool holiday;
    };
    const Case cases[] = {
        {1, 1, "元旦", true},           {2, 4, "春节前补班", false},  {2, 10, "初一", true},
        {2, 17, "初八", true},          {2, 18, "春节后补班", false}, {4, 6, "清明节", true},
        {5, 11, "劳动节后补班", false}, {6, 10, "端午节", true},      {9, 14, "中秋节前补班", false},
        {10, 7, "国庆节", true},        {2, 9, nullptr, false},       {10, 8, nullptr, false},
    };
    for (const Case& c : cases) {
        // Asked at noon although the entries hold only a date: the time of day must not keep an
        // entry from being found.
        std::optional<SpecialDay> found =
            AreaAdMgr::specialDayList.FindInfo(LocalDateTime::FromFields(2024, c.month, c.day, 12));
        SCOPED_TRACE(::testing::Message() << c.month << "-" << c.day);
        ASSERT_EQ(found.has_value(), c.name != nullptr);
        if (!found) continue;
        EXPECT_EQ(found->name, c.name);
        EXPECT_EQ(found->holiday, c.holiday);
    }
    EXPECT_FALSE(AreaAdMgr::specialDayList.FindInfo(LocalDateTime::FromFields(2025, 1, 1)))
        << "another year's date has no entry";
}

TEST_F(AreaCalendarTest, TheParseTakesEveryEntryObjectAndIgnoresOtherKeys) {
    Result<SpecialDayList> parsed = SpecialDayList::Parse(
        R"({"code":0,"holiday":{"03-01":{"holiday":true,"name":"a","wage":2,"after":true,"target":"x",)"
        R"("date":"2030-03-01","rest":4},"03-02":{"holiday":false,"name":"b","wage":1,"date":"2030-03-02"}}})");
    ASSERT_TRUE(parsed) << parsed.Message();
    ASSERT_EQ(parsed->specialDays.size(), 2u);
    EXPECT_TRUE(parsed->specialDays[0].after);
    EXPECT_EQ(parsed->specialDays[0].rest, 4);
    EXPECT_EQ(parsed->specialDays[1].wage, 1);
    // The second entry has no "after" key, which reads as false; optional keys may be absent.
    EXPECT_FALSE(parsed->specialDays[1].after);

    EXPECT_FALSE(SpecialDayList::Parse(R"({"holiday":{"01-01":{"holiday":true,"date":"2030-01-01"}}})"))
        << "an entry without its name is an error, not a default";
}

TEST_F(AreaCalendarTest, WorkDayAndFreeTimeFollowTheCalendarAndTheHour) {
    struct Case {
        LocalDateTime now;
        bool workDay, freeTime, weekend;
    };
    // Working hours run from 7:00 up to but not including 20:00: 6:59 and 20:00 are free time,
    // 7:00 and 19:59:59 are not. Free time looks at the hour and the weekday, not the calendar, so
    // it is not the opposite of a working day. The Sunday worked at 10:00 is both, and the
    // Thursday off at 10:00 is neither.
    const Case cases[] = {
        {LocalDateTime::FromFields(2024, 2, 4, 10), true, true, true},  // a Sunday worked in place of a holiday
        {LocalDateTime::FromFields(2024, 2, 4, 21), false, true, true},
        {LocalDateTime::FromFields(2024, 10, 3, 10), false, false, false},  // a Thursday off
        {LocalDateTime::FromFields(2024, 3, 13, 6, 59), false, true, false},  // an ordinary Wednesday
        {LocalDateTime::FromFields(2024, 3, 13, 7, 0), true, false, false},
        {LocalDateTime::FromFields(2024, 3, 13, 19, 59, 59), true, false, false},
        {LocalDateTime::FromFields(2024, 3, 13, 20, 0), false, true, false},
        {LocalDateTime::FromFields(2024, 3, 16, 10), false, true, true},  // an ordinary Saturday
    };
    for (const Case& c : cases) {
        SetNow(c.now);
        SCOPED_TRACE(::testing::Message() << c.now.Year() << "-" << c.now.Month() << "-" << c.now.Day() << " "
                                          << c.now.Hour() << ":" << c.now.Minute());
        EXPECT_EQ(manager->IsWorkDay(), c.workDay);
        EXPECT_EQ(AreaAdMgr::InFreeTime(), c.freeTime);
        EXPECT_EQ(AreaAdMgr::IsWeekend(), c.weekend);
    }
}

TEST_F(AreaCalendarTest, TimeStampsAreUnixTimeOnAClockSetToUtcPlusEight) {
    const LocalDateTime sunday = LocalDateTime::FromFields(2024, 2, 4, 10);
    EXPECT_EQ(AreaAdMgr::GetTimeStamp(sunday), 1707012000);
    SetNow(sunday);
    EXPECT_EQ(AreaAdMgr::bjNow(), 1707012000);
    EXPECT_EQ(AreaAdMgr::GetDateTime(int64_t{1707012000}), sunday);
    EXPECT_EQ(AreaAdMgr::GetDateTime(std::string_view("1707012000")), sunday);
    EXPECT_TRUE(AreaAdMgr::IsWeekendIn(int64_t{1707012000}));
    // The stamp form follows a different rule from InFreeTime, which counts this same Sunday at
    // 10:00 as free time.
    EXPECT_FALSE(AreaAdMgr::IsFreeTime(int64_t{1707012000}));

    // The last text is a whole number that fits 64 bits and is still refused, so passing the
    // number parse is not enough.
    for (const char* text : {"", "12x", "1.5", "99999999999999"})
        EXPECT_FALSE(AreaAdMgr::GetDateTime(std::string_view(text))) << text;
}

TEST(AreaTimeStampTest, OnAUtcClockTheStampRunsFromEightInTheMorning) {
    testing::LocalZone zone("UTC0");
    // The stamp takes a fixed eight hours off the date's fields whatever the clock's zone: 08:00
    // is 28800 seconds, less 28800 gives 0.
    EXPECT_EQ(AreaAdMgr::GetTimeStamp(LocalDateTime::FromFields(1970, 1, 1, 8)), 0);
    // Reading a stamp back goes through the clock's zone instead, so on UTC stamp 0 is midnight,
    // not eight o'clock. The two calls undo each other only on a UTC+8 clock.
    EXPECT_EQ(AreaAdMgr::GetDateTime(int64_t{0}), LocalDateTime::FromFields(1970, 1, 1));

    // At the stamp's origin "now" reads as unknown: a working day, not free time.
    testing::LocalZone::PinClock(8 * 3600);
    EXPECT_EQ(AreaAdMgr::bjNow(), 0);
    EXPECT_FALSE(AreaAdMgr::InFreeTime());
    EXPECT_FALSE(AreaAdMgr::IsWeekend());
}

}  // namespace
}  // namespace tank::game

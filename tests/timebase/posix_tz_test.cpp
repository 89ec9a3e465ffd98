#include "timebase/posix_tz.h"

#include "timebase/date_value.h"
#include "timebase/daylight_rules.h"
#include "timebase/tz_data.h"
#include "timebase/zone_year.h"

#include <gtest/gtest.h>

namespace kd::tz {
namespace {

struct ParseCase {
    const char* text;
    const char* stdName;
    int stdOffset;
    bool hasDst;
    int dstOffset;
};

TEST(PosixTz, ParsesWhatTheTzDatabaseHolds) {
    const ParseCase table[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", "CET", 3600, true, 7200},
        {"EST5EDT,M3.2.0,M11.1.0", "EST", -5 * 3600, true, -4 * 3600},
        {"JST-9", "JST", 9 * 3600, false, 9 * 3600},
        {"<+0530>-5:30", "+0530", 5 * 3600 + 1800, false, 5 * 3600 + 1800},
        {"<-03>3", "-03", -3 * 3600, false, -3 * 3600},
        {"NST3:30NDT,M3.2.0,M11.1.0", "NST", -(3 * 3600 + 1800), true, -(2 * 3600 + 1800)},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", "+1030", 10 * 3600 + 1800, true, 11 * 3600},
        {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", "+1245", 12 * 3600 + 2700, true,
         13 * 3600 + 2700},
        {"IST-1GMT0,M10.5.0,M3.5.0/1", "IST", 3600, true, 0},
        {"IST-2IDT,M3.4.4/26,M10.5.0", "IST", 7200, true, 10800},
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", "-02", -7200, true, -3600},
        {"UTC0", "UTC", 0, false, 0},
        {"EST5EDT", "EST", -5 * 3600, true, -4 * 3600},  // rules left out: the United States ones
    };
    for (const ParseCase& c : table) {
        SCOPED_TRACE(c.text);
        const auto tz = parsePosixTz(c.text);
        ASSERT_TRUE(tz);
        EXPECT_EQ(tz->stdName, c.stdName);
        EXPECT_EQ(tz->stdOffset, c.stdOffset);
        EXPECT_EQ(tz->hasDst, c.hasDst);
        EXPECT_EQ(tz->dstOffset, c.dstOffset);
    }
}

TEST(PosixTz, RuleTimesMayLeaveTheDay) {
    const auto jerusalem = parsePosixTz("IST-2IDT,M3.4.4/26,M10.5.0");
    ASSERT_TRUE(jerusalem);
    // The 4th Thursday of March 2026 is the 26th; 26 hours later is Friday 02:00.
    EXPECT_EQ(ruleLocalSeconds(jerusalem->start, 2026), toSeconds(makeDateValue(2026, 3, 27, 2)));
    const auto nuuk = parsePosixTz("<-02>2<-01>,M3.5.0/-1,M10.5.0/0");
    ASSERT_TRUE(nuuk);
    EXPECT_EQ(ruleLocalSeconds(nuuk->start, 2026), toSeconds(makeDateValue(2026, 3, 28, 23)));
    const auto julian = parsePosixTz("XST3XDT,J60/2,300");
    ASSERT_TRUE(julian);
    EXPECT_EQ(ruleLocalSeconds(julian->start, 2024),
              toSeconds(makeDateValue(2024, 3, 1, 2)));  // Jn skips 29 Feb
    EXPECT_EQ(ruleLocalSeconds(julian->end, 2024),
              toSeconds(makeDateValue(2024, 10, 27, 2)));  // n counts it
}

TEST(PosixTz, RejectsMalformedStrings) {
    for (const char* bad : {"", "CE", "CET", "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0",
                            "CET-1CEST,M3.6.0,M10.5.0", "CET-1CEST,M3.5.7,M10.5.0", "<+05", "<>5",
                            "CET-1CEST,M3.5.0,M10.5.0/3x", "CET-99", "CET-1CEST,J0,J365",
                            "Europe/Berlin", "CET-1:60"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parsePosixTz(bad));
    }
}

struct FormCase {
    const char* what;
    const char* tz;
    bool startRule;
    int year;
    SystemTime expected;
};

SystemTime form(int month, int dayOfWeek, int day, int hour) {
    SystemTime t;
    t.wMonth = month;
    t.wDayOfWeek = dayOfWeek;
    t.wDay = day;
    t.wHour = hour;
    return t;
}

TEST(RecurringForm, SwitchTimesOutsideTheDayMoveToAnotherWeekday) {
    const FormCase table[] = {
        {"Jerusalem: Friday before the last Sunday", "IST-2IDT,M3.4.4/26,M10.5.0", true, 2026,
         form(3, 5, 4, 2)},
        {"Jerusalem 2024: only the last Friday fits", "IST-2IDT,M3.4.4/26,M10.5.0", true, 2024,
         form(3, 5, 5, 2)},
        {"Nuuk: Saturday before the last Sunday", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0", true, 2026,
         form(3, 6, 5, 23)},
        {"Nuuk's end stays as it is", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0", false, 2026,
         form(10, 0, 5, 0)},
        {"Santiago: Sunday after the first Saturday", "<-04>4<-03>,M9.1.6/24,M4.1.6/24", true, 2026,
         form(9, 0, 1, 0)},
        {"Santiago 2024: September begins on a Sunday", "<-04>4<-03>,M9.1.6/24,M4.1.6/24", true,
         2024, form(9, 0, 2, 0)},
        {"Berlin as it stands", "CET-1CEST,M3.5.0,M10.5.0/3", false, 2026, form(10, 0, 5, 3)},
    };
    for (const FormCase& c : table) {
        SCOPED_TRACE(c.what);
        const auto tz = parsePosixTz(c.tz);
        ASSERT_TRUE(tz);
        const PosixRule& r = c.startRule ? tz->start : tz->end;
        const SystemTime got = recurringFormOf(r, c.year);
        EXPECT_EQ(got.wMonth, c.expected.wMonth);
        EXPECT_EQ(got.wDayOfWeek, c.expected.wDayOfWeek);
        EXPECT_EQ(got.wDay, c.expected.wDay);
        EXPECT_EQ(got.wHour, c.expected.wHour);
        // Whatever form is chosen, it is exact in the year it was made for.
        EXPECT_EQ(transitionLocalSeconds(got, c.year), ruleLocalSeconds(r, c.year));
    }
}

TEST(RecurringForm, ExactInMostYearsAroundIt) {
    // The Jerusalem start as 4th Friday misses only when March 29 is a Friday (2024, 2030, ...).
    const auto tz = parsePosixTz("IST-2IDT,M3.4.4/26,M10.5.0");
    const SystemTime f = recurringFormOf(tz->start, 2026);
    int misses = 0;
    for (int y = 2000; y < 2100; ++y)
        misses += transitionLocalSeconds(f, y) != ruleLocalSeconds(tz->start, y);
    EXPECT_LE(misses, 100 / 7 + 2);
    EXPECT_NE(transitionLocalSeconds(f, 2024), ruleLocalSeconds(tz->start, 2024));
}

TEST(ZoneYear, DublinReadsAsASummerTimeRecord) {
    const ZoneData dublin = zoneOfPosix(*parsePosixTz("IST-1GMT0,M10.5.0,M3.5.0/1"));
    const ZoneYear y = buildZoneYear(dublin, 2026);
    EXPECT_EQ(y.record.Bias, 0);
    EXPECT_EQ(y.record.StandardBias, 0);
    EXPECT_EQ(y.record.DaylightBias, -60);
    EXPECT_EQ(y.record.StandardName, "GMT");
    EXPECT_EQ(y.record.DaylightName, "IST");
    EXPECT_EQ(transitionLocalSeconds(y.record.DaylightDate, 2026),
              toSeconds(makeDateValue(2026, 3, 29, 1)));
    EXPECT_EQ(transitionLocalSeconds(y.record.StandardDate, 2026),
              toSeconds(makeDateValue(2026, 10, 25, 2)));
    EXPECT_TRUE(y.readingAt(toSeconds(makeDateValue(2026, 7, 1))).daylightNow);
    EXPECT_FALSE(y.readingAt(toSeconds(makeDateValue(2026, 12, 1))).daylightNow);
}

TEST(ZoneYear, BerlinRecordAsTheDesktopHasIt) {
    const ZoneData berlin = zoneOfPosix(*parsePosixTz("CET-1CEST,M3.5.0,M10.5.0/3"));
    const ZoneYear y = buildZoneYear(berlin, 2026);
    EXPECT_EQ(y.record.Bias, -60);
    EXPECT_EQ(y.record.StandardBias, 0);
    EXPECT_EQ(y.record.DaylightBias, -60);
    EXPECT_EQ(y.record.DaylightDate.wMonth, 3);
    EXPECT_EQ(y.record.DaylightDate.wDayOfWeek, 0);
    EXPECT_EQ(y.record.DaylightDate.wDay, 5);
    EXPECT_EQ(y.record.DaylightDate.wHour, 2);
    EXPECT_EQ(y.record.StandardDate.wMonth, 10);
    EXPECT_EQ(y.record.StandardDate.wDay, 5);
    EXPECT_EQ(y.record.StandardDate.wDayOfWeek, 0);
    EXPECT_EQ(y.record.StandardDate.wHour, 3);
}

TEST(Tzif, RejectsDamagedFiles) {
    EXPECT_FALSE(parseTzif(""));
    EXPECT_FALSE(parseTzif("TZif2"));
    std::string header(44, '\0');
    header.replace(0, 5, "TZif2");
    header[39] = 1;  // one type, but no data follows
    header[43] = 4;
    EXPECT_FALSE(parseTzif(header));
}

}  // namespace
}  // namespace kd::tz

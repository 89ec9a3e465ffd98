#include "timebase/date_value.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

struct KnownDay {
    int year, month, day;
    double value;
    int weekday;  // 1 = Monday
};

TEST(DateValue, KnownDaysCountFrom18991230) {
    const KnownDay table[] = {
        {1899, 12, 30, 0, 6},    {1899, 12, 31, 1, 7},    {1900, 3, 1, 61, 4},
        {1970, 1, 1, 25569, 4},  {2000, 1, 1, 36526, 6},  {2000, 2, 29, 36585, 2},
        {2024, 2, 29, 45351, 4}, {2026, 3, 1, 46082, 7},  {2026, 12, 16, 46372, 3},
        {1899, 12, 29, -1, 5},   {1800, 1, 1, -36522, 3}, {2100, 3, 1, 73110, 1},
    };
    for (const KnownDay& k : table) {
        SCOPED_TRACE(testing::Message() << k.year << "-" << k.month << "-" << k.day);
        EXPECT_EQ(makeDateValue(k.year, k.month, k.day), k.value);
        const DateFields f = splitDateValue(k.value);
        EXPECT_EQ(f.year, k.year);
        EXPECT_EQ(f.month, k.month);
        EXPECT_EQ(f.day, k.day);
        EXPECT_EQ(isoWeekday(qint64(k.value)), k.weekday);
    }
}

TEST(DateValue, SplitRoundsToTheNearestSecond) {
    const double base = makeDateValue(2026, 12, 31, 23, 59, 59);
    struct Case {
        double offsetSeconds;
        int year, month, day, hour, minute, second;
    } table[] = {
        {0.4, 2026, 12, 31, 23, 59, 59},
        {0.6, 2027, 1, 1, 0, 0, 0},  // rounding carries through the year end
        {-0.4, 2026, 12, 31, 23, 59, 59},
        {-0.6, 2026, 12, 31, 23, 59, 58},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.offsetSeconds);
        const DateFields f = splitDateValue(base + c.offsetSeconds / 86400.0);
        EXPECT_EQ(f.year, c.year);
        EXPECT_EQ(f.month, c.month);
        EXPECT_EQ(f.day, c.day);
        EXPECT_EQ(f.hour, c.hour);
        EXPECT_EQ(f.minute, c.minute);
        EXPECT_EQ(f.second, c.second);
    }
}

TEST(DateValue, BeforeTheEpochTheCountRunsOnEvenly) {
    // 1899-12-28 18:00 lies 1.25 days before the epoch.
    const DateFields f = splitDateValue(-1.25);
    EXPECT_EQ(f.year, 1899);
    EXPECT_EQ(f.month, 12);
    EXPECT_EQ(f.day, 28);
    EXPECT_EQ(f.hour, 18);
    EXPECT_EQ(makeDateValue(1899, 12, 28, 18), -1.25);
}

TEST(DateValue, EverySecondOfADayRoundTrips) {
    const double day = makeDateValue(2025, 3, 30);
    for (int s = 0; s < 86400; ++s) {
        const double v = addSeconds(day, s);
        ASSERT_EQ(toSeconds(v), toSeconds(day) + s);
        const DateFields f = splitDateValue(v);
        ASSERT_EQ(f.hour * 3600 + f.minute * 60 + f.second, s);
        ASSERT_EQ(makeDateValue(f.year, f.month, f.day, f.hour, f.minute, f.second), v);
    }
}

TEST(DateValue, QDateTimeCarriesTheWallClockFields) {
    const double v = makeDateValue(2026, 12, 16, 9, 5, 7);
    const QDateTime dt = toQDateTime(v);
    EXPECT_EQ(dt.date(), QDate(2026, 12, 16));
    EXPECT_EQ(dt.time(), QTime(9, 5, 7));
    EXPECT_EQ(fromQDateTime(dt), v);
    // The zone of the QDateTime does not matter, only its fields.
    EXPECT_EQ(fromQDateTime(QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7), Qt::LocalTime)), v);
}

TEST(DateValue, MonthLengthsAndLeapYears) {
    EXPECT_EQ(daysInMonth(2024, 2), 29);
    EXPECT_EQ(daysInMonth(2025, 2), 28);
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(daysInMonth(2026, 4), 30);
    EXPECT_EQ(daysInMonth(2026, 12), 31);
    EXPECT_EQ(daysInMonth(2026, 13), 0);
}

TEST(DateValue, FieldsOutOfRangeCarryOver) {
    EXPECT_EQ(makeDateValue(2026, 13, 1), makeDateValue(2027, 1, 1));
    EXPECT_EQ(makeDateValue(2026, 0, 1), makeDateValue(2025, 12, 1));
    EXPECT_EQ(makeDateValue(2026, 2, 29), makeDateValue(2026, 3, 1));
    EXPECT_EQ(makeDateValue(2026, 1, 1, 24), makeDateValue(2026, 1, 2));
}

}  // namespace
}  // namespace kd

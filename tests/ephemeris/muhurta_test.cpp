// The day's windows from given sun moments: the parts each window takes, the choghadiya names of
// every weekday, the rounding of each boundary to the whole second, and the vara at sunrise.

#include <gtest/gtest.h>

#include "ephemeris/muhurta.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace kd::test {
namespace {

constexpr double kJdOfSecondZero = 2415018.5;  // 1899-12-30 00:00 UT
const QDateTime kSecondZero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);

// 2026-03-01 is a Sunday; the fixtures' days are that day plus the weekday index.
qint64 secondOn(int dayAfter, int hour, int minute, int second = 0) {
    return kSecondZero.secsTo(
        QDateTime(QDate(2026, 3, 1).addDays(dayAfter), QTime(hour, minute, second), Qt::UTC));
}

double jdOf(qint64 second, double fraction = 0) {
    return kJdOfSecondZero + (double(second) + fraction) / 86400.0;
}

// A day of twelve hours from 06:00 to 18:00 UT and nights as long, each moment a quarter second
// before the whole second so that every boundary rounds up to the clock times the tables read.
SunDayMoments evenDay(int weekday) {
    return {jdOf(secondOn(weekday - 1, 18, 0), -0.25), jdOf(secondOn(weekday, 6, 0), -0.25),
            jdOf(secondOn(weekday, 18, 0), -0.25), jdOf(secondOn(weekday + 1, 6, 0), -0.25)};
}

struct ClockSpan {
    int fromHour, fromMinute, toHour, toMinute;
};

void expectSpan(const MuhurtaWindow& w, int weekday, const ClockSpan& c, const char* what) {
    EXPECT_EQ(w.start, secondOn(weekday, c.fromHour, c.fromMinute)) << what << " day " << weekday;
    EXPECT_EQ(w.end, secondOn(weekday, c.toHour, c.toMinute)) << what << " day " << weekday;
}

TEST(Muhurta, WindowsOfATwelveHourDayFallOnTheUsualClockTimes) {
    // The panchang's familiar times for a day from 06:00 to 18:00, Sunday to Saturday.
    const std::array<ClockSpan, 7> rahu = {{{16, 30, 18, 0},
                                            {7, 30, 9, 0},
                                            {15, 0, 16, 30},
                                            {12, 0, 13, 30},
                                            {13, 30, 15, 0},
                                            {10, 30, 12, 0},
                                            {9, 0, 10, 30}}};
    const std::array<ClockSpan, 7> yamaganda = {{{12, 0, 13, 30},
                                                 {10, 30, 12, 0},
                                                 {9, 0, 10, 30},
                                                 {7, 30, 9, 0},
                                                 {6, 0, 7, 30},
                                                 {15, 0, 16, 30},
                                                 {13, 30, 15, 0}}};
    const std::array<ClockSpan, 7> gulika = {{{15, 0, 16, 30},
                                              {13, 30, 15, 0},
                                              {12, 0, 13, 30},
                                              {10, 30, 12, 0},
                                              {9, 0, 10, 30},
                                              {7, 30, 9, 0},
                                              {6, 0, 7, 30}}};
    for (int weekday = 0; weekday < 7; ++weekday) {
        const MuhurtaDay day = muhurtaDayOf(evenDay(weekday), weekday);
        expectSpan(day.rahuKalam, weekday, rahu[size_t(weekday)], "rahu");
        expectSpan(day.yamaganda, weekday, yamaganda[size_t(weekday)], "yamaganda");
        expectSpan(day.gulikaKalam, weekday, gulika[size_t(weekday)], "gulika");
        // 48 minutes around noon, the eighth of fifteen.
        expectSpan(day.abhijit, weekday, {11, 36, 12, 24}, "abhijit");
        // The fourteenth 48 minutes of the night from 18:00 before.
        expectSpan(day.brahma, weekday, {4, 24, 5, 12}, "brahma");
        EXPECT_EQ(&day.window(MuhurtaWindowKind::rahuKalam), &day.rahuKalam);
        EXPECT_EQ(&day.window(MuhurtaWindowKind::brahma), &day.brahma);
    }
}

TEST(Muhurta, ChoghadiyaNamesOfEveryWeekday) {
    // Day's eight then night's eight, Sunday to Saturday, as the panchang tables print them.
    const std::array<std::vector<std::string>, 7> names = {{
        {"udveg", "char", "labh", "amrit", "kaal", "shubh", "rog", "udveg",  //
         "shubh", "amrit", "char", "rog", "kaal", "labh", "udveg", "shubh"},
        {"amrit", "kaal", "shubh", "rog", "udveg", "char", "labh", "amrit",  //
         "char", "rog", "kaal", "labh", "udveg", "shubh", "amrit", "char"},
        {"rog", "udveg", "char", "labh", "amrit", "kaal", "shubh", "rog",  //
         "kaal", "labh", "udveg", "shubh", "amrit", "char", "rog", "kaal"},
        {"labh", "amrit", "kaal", "shubh", "rog", "udveg", "char", "labh",  //
         "udveg", "shubh", "amrit", "char", "rog", "kaal", "labh", "udveg"},
        {"shubh", "rog", "udveg", "char", "labh", "amrit", "kaal", "shubh",  //
         "amrit", "char", "rog", "kaal", "labh", "udveg", "shubh", "amrit"},
        {"char", "labh", "amrit", "kaal", "shubh", "rog", "udveg", "char",  //
         "rog", "kaal", "labh", "udveg", "shubh", "amrit", "char", "rog"},
        {"kaal", "shubh", "rog", "udveg", "char", "labh", "amrit", "kaal",  //
         "labh", "udveg", "shubh", "amrit", "char", "rog", "kaal", "labh"},
    }};
    const std::vector<std::string> inauspicious = {"udveg", "kaal", "rog"};
    for (int weekday = 0; weekday < 7; ++weekday) {
        const MuhurtaDay day = muhurtaDayOf(evenDay(weekday), weekday);
        for (size_t i = 0; i < 16; ++i) {
            const ChoghadiyaWindow& c = day.choghadiya[i];
            const std::string key(choghadiyaKey(c.name));
            EXPECT_EQ(key, names[size_t(weekday)][i]) << "day " << weekday << " #" << i;
            const bool bad =
                std::find(inauspicious.begin(), inauspicious.end(), key) != inauspicious.end();
            EXPECT_EQ(isAuspicious(c.name), !bad) << key;
            EXPECT_EQ(c.daytime, i < 8);
            // Ninety minutes each, from 06:00 on.
            EXPECT_EQ(c.start, secondOn(weekday, 6, 0) + qint64(i) * 5400);
            EXPECT_EQ(c.end, c.start + 5400);
        }
    }
}

TEST(Muhurta, UnevenDayAndNightRoundEachBoundaryUpToTheWholeSecond) {
    // A short winter day and a long night, each moment with a fraction of a second.
    const qint64 rise = secondOn(0, 7, 58, 13);
    const qint64 set = secondOn(0, 15, 31, 47);
    const qint64 nextRise = secondOn(1, 7, 56, 59);
    const qint64 previousSet = secondOn(-1, 15, 30, 2);
    const SunDayMoments sun{jdOf(previousSet, 0.6), jdOf(rise, 0.3), jdOf(set, 0.9),
                            jdOf(nextRise, 0.1)};
    const MuhurtaDay day = muhurtaDayOf(sun, 0);
    // Day 27214.6 s: an eighth 3401.825 s, a fifteenth 1814.30666 s; night 15.5 h + 0.2 s less.
    const double dayLength = double(set - rise) + 0.6;
    const double nightBefore = double(rise - previousSet) - 0.3;
    auto up = [](double s) { return qint64(std::ceil(s)); };
    EXPECT_EQ(day.rahuKalam.start, up(double(rise) + 0.3 + dayLength * 7 / 8));
    EXPECT_EQ(day.rahuKalam.end, set + 1);
    EXPECT_EQ(day.abhijit.start, up(double(rise) + 0.3 + dayLength * 7 / 15));
    EXPECT_EQ(day.abhijit.end, up(double(rise) + 0.3 + dayLength * 8 / 15));
    EXPECT_EQ(day.brahma.start, up(double(previousSet) + 0.6 + nightBefore * 13 / 15));
    EXPECT_EQ(day.brahma.end, up(double(previousSet) + 0.6 + nightBefore * 14 / 15));
    EXPECT_EQ(day.choghadiya.front().start, rise + 1);
    EXPECT_EQ(day.choghadiya[7].end, set + 1);
    EXPECT_EQ(day.choghadiya[8].start, set + 1);
    EXPECT_EQ(day.choghadiya.back().end, nextRise + 1);
    for (size_t i = 0; i + 1 < 16; ++i)
        EXPECT_EQ(day.choghadiya[i].end, day.choghadiya[i + 1].start);
}

TEST(Muhurta, VaraChangesAtSunriseNotAtMidnight) {
    const qint64 sunrise = secondOn(0, 6, 12, 5);
    struct Case {
        qint64 second;
        int sunriseWeekday;
        int vara;
        Body ruler;
    };
    const Case cases[] = {
        {sunrise - 1, 0, 6, Body::saturn},  // Sunday before sunrise is still Saturday
        {sunrise, 0, 0, Body::sonne},       {sunrise - 1, 1, 0, Body::sonne},
        {sunrise + 3600, 1, 1, Body::mond}, {sunrise, 2, 2, Body::mars},
        {sunrise, 3, 3, Body::merkur},      {sunrise, 4, 4, Body::jupiter},
        {sunrise, 5, 5, Body::venus},       {sunrise - 7200, 6, 5, Body::venus},
        {sunrise, 6, 6, Body::saturn},
    };
    for (const Case& c : cases) {
        const Vara v = varaAt(c.second, sunrise, c.sunriseWeekday);
        EXPECT_EQ(v.index, c.vara) << c.second - sunrise << " on " << c.sunriseWeekday;
        EXPECT_EQ(v.ruler, c.ruler) << c.second - sunrise << " on " << c.sunriseWeekday;
    }
    EXPECT_EQ(varaIndexOfIsoWeekday(7), 0);
    EXPECT_EQ(varaIndexOfIsoWeekday(1), 1);
    EXPECT_EQ(varaIndexOfIsoWeekday(6), 6);
}

}  // namespace
}  // namespace kd::test

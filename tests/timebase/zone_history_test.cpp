// Chosen moments read at the zone's offset of their own time, checked against the C library's
// reading of the same tz database (localtime_r under TZ), from 1900 to 2100.
#include "tests/common/test_support.h"
#include "tests/timebase/timebase_fixtures.h"
#include "timebase/chosen_time.h"
#include "timebase/date_texts.h"
#include "timebase/date_value.h"
#include "timebase/daylight_rules.h"
#include "timebase/tz_zone_source.h"
#include "timebase/ut_moment_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kd {
namespace {

using test::ScopedTz;

constexpr qint64 kUnixEpoch = 25569 * kSecondsPerDay;

// What the C library says of an instant (seconds since 1899-12-30, UT).
struct CReading {
    qint64 local = 0;
    int offset = 0;
    bool isDst = false;
};

CReading cLibraryAt(qint64 ut) {
    const std::time_t t = std::time_t(ut - kUnixEpoch);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {ut + tm.tm_gmtoff, int(tm.tm_gmtoff), tm.tm_isdst > 0};
}

// The UT of a local reading by the C library's offsets alone: among the offsets in force within
// a day and a half of the moment, those that carry the UT back to the reading; of them the
// earliest UT (the first pass of a repeated hour). With none the reading lies in a gap, and the
// period in force before the gap applies (as mktime reads it): its offset and its flag.
struct CLocal {
    qint64 ut = 0;
    bool isDst = false;
};

CLocal cLibraryUtOfLocal(qint64 local) {
    std::set<int> offsets;
    for (int h = -36; h <= 36; h += 2) offsets.insert(cLibraryAt(local + h * 3600).offset);
    std::optional<qint64> first;
    for (int o : offsets)
        if (cLibraryAt(local - o).offset == o)
            first = std::min(first.value_or(local - o), local - o);
    if (first) return {*first, cLibraryAt(*first).isDst};
    const CReading before = cLibraryAt(local - *offsets.rbegin());
    return {local - before.offset, before.isDst};
}

// The instants (UT) at which the C library's offset or daylight flag changes, 1900 to 2100.
std::vector<qint64> cLibrarySwitches() {
    std::vector<qint64> out;
    const qint64 end = daysFromCivil(2100, 12, 31) * kSecondsPerDay;
    qint64 t = daysFromCivil(1900, 1, 1) * kSecondsPerDay;
    CReading before = cLibraryAt(t);
    for (; t < end; t += 6 * 3600) {
        const CReading next = cLibraryAt(t + 6 * 3600);
        if (next.offset == before.offset && next.isDst == before.isDst) continue;
        qint64 lo = t, hi = t + 6 * 3600;  // before at lo, changed at hi
        while (hi - lo > 1) {
            const qint64 mid = lo + (hi - lo) / 2;
            const CReading m = cLibraryAt(mid);
            (m.offset == before.offset && m.isDst == before.isDst ? lo : hi) = mid;
        }
        out.push_back(hi);
        before = next;
    }
    return out;
}

QString text(qint64 seconds) {
    return generalDateText(fromSeconds(seconds));
}

const char* const kZones[] = {
    "Europe/Berlin", "America/New_York", "Australia/Sydney",    "Europe/Moscow",    "Asia/Tehran",
    "Pacific/Apia",  "Europe/Dublin",    "Australia/Lord_Howe", "America/St_Johns", "Asia/Kolkata"};

class ZoneHistoryTest : public testing::TestWithParam<const char*> {
  protected:
    ZoneHistoryTest() : tz(GetParam()) {}

    // Dublin flags its winter time as the daylight period; the verdict calls summer time
    // daylight time there, so the C library's flag is no measure of it.
    bool flagsDaylightTheUsualWay() const { return std::string(GetParam()) != "Europe/Dublin"; }

    // The local reading against the C library; at most a few failures are spelled out.
    void checkLocal(qint64 local) {
        if (failures > 8) return;
        const ZoneMoment m = zone.atLocal(local);
        const CLocal c = cLibraryUtOfLocal(local);
        const qint64 expected = c.ut;
        bool ok = local - m.offset == expected;
        if (ok && flagsDaylightTheUsualWay()) ok = (m.verdict == DaylightVerdict::Ja) == c.isDst;
        if (!ok) {
            ++failures;
            ADD_FAILURE() << GetParam() << " local " << qPrintable(text(local)) << ": UT "
                          << qPrintable(text(local - m.offset)) << " "
                          << qPrintable(verdictText(m.verdict)) << ", C library "
                          << qPrintable(text(expected));
        }
    }

    void checkUt(qint64 ut) {
        if (failures > 8) return;
        const CReading c = cLibraryAt(ut);
        const ZoneMoment m = zone.atUt(ut);
        if (ut + m.offset != c.local) {
            ++failures;
            ADD_FAILURE() << GetParam() << " UT " << qPrintable(text(ut)) << ": local "
                          << qPrintable(text(ut + m.offset)) << ", C library "
                          << qPrintable(text(c.local));
        }
    }

    test::ScopedLocale german{test::german()};
    ScopedTz tz;
    TzZoneSource zone;
    int failures = 0;
};

// Moments spread over two centuries, at odd times of day so that every hour is met.
TEST_P(ZoneHistoryTest, MomentsFrom1900To2100) {
    const qint64 from = daysFromCivil(1900, 1, 1) * kSecondsPerDay;
    const qint64 to = daysFromCivil(2100, 12, 31) * kSecondsPerDay;
    const qint64 step = 9 * kSecondsPerDay + 7 * 3600 + 13 * 60 + 17;
    for (qint64 t = from; t < to && failures <= 8; t += step) {
        checkLocal(t);
        checkUt(t);
    }
}

// Every switch of the zone in those two centuries: the local times from an hour and a half
// before to an hour and a half after it (the repeated hours and the gaps among them), and the
// seconds right at its edges; and the instants either side of it.
TEST_P(ZoneHistoryTest, AroundEverySwitch) {
    const std::vector<qint64> switches = cLibrarySwitches();
    ASSERT_FALSE(switches.empty());
    for (qint64 s : switches) {
        const CReading before = cLibraryAt(s - 1);
        const CReading after = cLibraryAt(s);
        const qint64 lo = s + std::min(before.offset, after.offset) - 90 * 60;
        const qint64 hi = s + std::max(before.offset, after.offset) + 90 * 60;
        for (qint64 local = lo; local <= hi; local += 10 * 60) checkLocal(local);
        for (qint64 edge : {s + before.offset, s + after.offset})
            for (qint64 d : {-1, 0, 1}) checkLocal(edge + d);
        for (qint64 d : {-3601, -1, 0, 1, 3600}) checkUt(s + d);
        if (failures > 8) break;
    }
}

INSTANTIATE_TEST_SUITE_P(TzDatabase, ZoneHistoryTest, testing::ValuesIn(kZones),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '/') c = '_';
                             return name;
                         });

// The timetable opened in December 2026 and stepped to moments of other years: each reads at
// the zone's offset of its own time.
struct ChosenCase {
    const char* zone;
    DateFields local;
    DateFields ut;
    const char* verdict;
};

TEST(ChosenMomentHistory, SteppedFromTheTimetableToOtherYears) {
    const ChosenCase cases[] = {
        // No summer time in Germany in 1975 (nor in 1978); it came back in 1980.
        {"Europe/Berlin", {1975, 7, 1, 12, 0, 0}, {1975, 7, 1, 11, 0, 0}, "Nein"},
        {"Europe/Berlin", {1980, 7, 1, 12, 0, 0}, {1980, 7, 1, 10, 0, 0}, "Ja"},
        // Before 2007 daylight time in the US began on the first Sunday of April.
        {"America/New_York", {2006, 3, 20, 12, 0, 0}, {2006, 3, 20, 17, 0, 0}, "Nein"},
        {"America/New_York", {2007, 3, 20, 12, 0, 0}, {2007, 3, 20, 16, 0, 0}, "Ja"},
        // New South Wales began daylight time on the last Sunday of October until 2007.
        {"Australia/Sydney", {2007, 10, 14, 12, 0, 0}, {2007, 10, 14, 2, 0, 0}, "Normalzeit"},
        {"Australia/Sydney", {2008, 10, 14, 12, 0, 0}, {2008, 10, 14, 1, 0, 0}, "Ja"},
        {"Australia/Sydney", {2026, 7, 1, 12, 0, 0}, {2026, 7, 1, 2, 0, 0}, "Normalzeit"},
        // Moscow kept +04 all year from 2011 to 2014.
        {"Europe/Moscow", {2012, 1, 15, 12, 0, 0}, {2012, 1, 15, 8, 0, 0}, "Nein"},
        {"Europe/Moscow", {2010, 1, 15, 12, 0, 0}, {2010, 1, 15, 9, 0, 0}, "Nein"},
        {"Europe/Moscow", {2010, 7, 15, 12, 0, 0}, {2010, 7, 15, 8, 0, 0}, "Ja"},
        // Iran kept daylight time (+04:30) until 2022.
        {"Asia/Tehran", {2021, 7, 1, 12, 0, 0}, {2021, 7, 1, 7, 30, 0}, "Ja"},
        {"Asia/Tehran", {2023, 7, 1, 12, 0, 0}, {2023, 7, 1, 8, 30, 0}, "Nein"},
        // Samoa moved across the date line by skipping 30 December 2011: a time of that day
        // reads with the offset before (-10, daylight time), as mktime gives it.
        {"Pacific/Apia", {2010, 7, 1, 12, 0, 0}, {2010, 7, 1, 23, 0, 0}, "Nein"},
        {"Pacific/Apia", {2011, 12, 29, 12, 0, 0}, {2011, 12, 29, 22, 0, 0}, "Ja"},
        {"Pacific/Apia", {2011, 12, 30, 12, 0, 0}, {2011, 12, 30, 22, 0, 0}, "Ja"},
        {"Pacific/Apia", {2011, 12, 31, 12, 0, 0}, {2011, 12, 30, 22, 0, 0}, "Ja"},
        // Dublin's summer time is daylight time, though the tz database flags the winter.
        {"Europe/Dublin", {2020, 7, 1, 12, 0, 0}, {2020, 7, 1, 11, 0, 0}, "Ja"},
        {"Europe/Dublin", {2020, 1, 15, 12, 0, 0}, {2020, 1, 15, 12, 0, 0}, "Nein"},
        // The repeated hour reads as its first pass, daylight time.
        {"Europe/Berlin", {2026, 10, 25, 2, 30, 0}, {2026, 10, 25, 0, 30, 0}, "Ja"},
        {"America/New_York", {2026, 11, 1, 1, 30, 0}, {2026, 11, 1, 5, 30, 0}, "Ja"},
        {"Australia/Sydney", {2026, 4, 5, 2, 30, 0}, {2026, 4, 4, 15, 30, 0}, "Ja"},
        {"Europe/Dublin", {2026, 10, 25, 1, 30, 0}, {2026, 10, 25, 0, 30, 0}, "Ja"},
        // A time the clock skips in spring reads with the offset before the switch.
        {"Europe/Berlin", {2026, 3, 29, 2, 30, 0}, {2026, 3, 29, 1, 30, 0}, "Nein"},
        {"America/New_York", {2026, 3, 8, 2, 30, 0}, {2026, 3, 8, 7, 30, 0}, "Nein"},
        {"Australia/Sydney", {2026, 10, 4, 2, 30, 0}, {2026, 10, 3, 16, 30, 0}, "Normalzeit"},
        // Far beyond the table the zone's rule goes on.
        {"Europe/Berlin", {2100, 7, 1, 12, 0, 0}, {2100, 7, 1, 10, 0, 0}, "Ja"},
        {"Australia/Sydney", {2100, 1, 1, 12, 0, 0}, {2100, 1, 1, 1, 0, 0}, "Ja"},
    };
    test::ScopedLocale german(test::german());
    for (const ChosenCase& c : cases) {
        ScopedTz tz(c.zone);
        AppState state;
        TzZoneSource zone;
        FixedClock clock(makeDateValue(2026, 12, 16, 13, 34, 56));
        test::RecordingChosenTimeView view;
        TimeZoneFacade facade(zone, clock);
        ChosenTime chosen(state, facade, clock, view);
        chosen.gmtPre();  // the timetable opens: the base moment is the present
        state.timetableOpen = true;
        state.offsets.years = c.local.year - 2026;
        state.offsets.months = c.local.month - 12;
        state.offsets.days = c.local.day - 16;
        state.offsets.hours = c.local.hour - 13;
        state.offsets.minutes = c.local.minute - 34;
        state.offsets.seconds = c.local.second - 56;
        chosen.gmtPre();
        const DateFields& l = c.local;
        const DateFields& u = c.ut;
        ASSERT_EQ(fromSeconds(state.chosenLocalSecond),
                  makeDateValue(l.year, l.month, l.day, l.hour, l.minute, l.second))
            << c.zone;
        EXPECT_EQ(
            generalDateText(utDateValueOf(state.chosenUtc)),
            generalDateText(makeDateValue(u.year, u.month, u.day, u.hour, u.minute, u.second)))
            << c.zone << " " << qPrintable(generalDateText(fromSeconds(state.chosenLocalSecond)));
        EXPECT_EQ(view.verdict(), QString::fromLatin1(c.verdict))
            << c.zone << " " << qPrintable(generalDateText(fromSeconds(state.chosenLocalSecond)));
    }
}

// UT to local wall time, as the moon event searches label what they find: both passes of a
// repeated hour, and the day Samoa skipped.
TEST(ChosenMomentHistory, LocalOfAnInstantUsesTheOffsetInForceThen) {
    struct Case {
        const char* zone;
        double ut;
        double local;
    };
    const Case cases[] = {
        {"Australia/Sydney", makeDateValue(2026, 4, 4, 15, 30), makeDateValue(2026, 4, 5, 2, 30)},
        {"Australia/Sydney", makeDateValue(2026, 4, 4, 16, 30), makeDateValue(2026, 4, 5, 2, 30)},
        {"Australia/Sydney", makeDateValue(2026, 4, 4, 15, 59, 59),
         makeDateValue(2026, 4, 5, 2, 59, 59)},
        {"Australia/Sydney", makeDateValue(2026, 4, 4, 16, 0, 0),
         makeDateValue(2026, 4, 5, 2, 0, 0)},
        {"Europe/Berlin", makeDateValue(2032, 10, 31, 0, 59, 59),
         makeDateValue(2032, 10, 31, 2, 59, 59)},
        {"Europe/Berlin", makeDateValue(2032, 10, 31, 1, 0, 0),
         makeDateValue(2032, 10, 31, 2, 0, 0)},
        {"Europe/Berlin", makeDateValue(1975, 7, 1, 11), makeDateValue(1975, 7, 1, 12)},
        {"Pacific/Apia", makeDateValue(2011, 12, 30, 9, 59, 59),
         makeDateValue(2011, 12, 29, 23, 59, 59)},
        {"Pacific/Apia", makeDateValue(2011, 12, 30, 10, 0, 0),
         makeDateValue(2011, 12, 31, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        ScopedTz tz(c.zone);
        AppState state;
        TzZoneSource zone;
        FixedClock clock(makeDateValue(2026, 12, 16, 12));
        TimeZoneFacade facade(zone, clock);
        EXPECT_EQ(facade.localOf(c.ut), c.local)
            << c.zone << " " << qPrintable(generalDateText(c.ut));
    }
}

// A record handed in (the desktop's own record elsewhere) has only its rules: UT to local
// applies them, both passes of the repeated hour included.
TEST(ChosenMomentHistory, LocalOfAnInstantWithARecordAppliesItsRules) {
    FixedZoneSource zone(test::berlinRecord());
    AppState state;
    FixedClock clock(makeDateValue(2026, 12, 16, 12));
    TimeZoneFacade facade(zone, clock);
    EXPECT_EQ(facade.localOf(makeDateValue(2026, 3, 29, 0, 59, 59)),
              makeDateValue(2026, 3, 29, 1, 59, 59));
    EXPECT_EQ(facade.localOf(makeDateValue(2026, 3, 29, 1, 0, 1)),
              makeDateValue(2026, 3, 29, 3, 0, 1));
    EXPECT_EQ(facade.localOf(makeDateValue(2026, 10, 25, 0, 30)),
              makeDateValue(2026, 10, 25, 2, 30));
    EXPECT_EQ(facade.localOf(makeDateValue(2026, 10, 25, 1, 30)),
              makeDateValue(2026, 10, 25, 2, 30));
    EXPECT_EQ(facade.localOf(makeDateValue(2026, 7, 1, 10)), makeDateValue(2026, 7, 1, 12));
    EXPECT_EQ(facade.localOf(makeDateValue(2026, 1, 1, 10)), makeDateValue(2026, 1, 1, 11));
}

}  // namespace
}  // namespace kd

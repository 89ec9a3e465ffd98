// The nakshatra search measures the sidereal Moon of the ayanamsa it is given: the second it
// reports lies at the crossing of the next nakshatra's first arcsecond as a bisection on the
// library's positions in that sidereal mode finds it, not at Lahiri's.
#include <gtest/gtest.h>

#include "ephemeris/ayanamsas.h"
#include "ephemeris/event_engine.h"
#include "ephemeris/lunar_tables.h"
#include "ephemeris/moon_change_finder.h"
#include "ephemeris/swe_api.h"
#include "tests/common/test_support.h"
#include "timebase/date_value.h"

#include <swephexp.h>

#include <cmath>

namespace kd::test {
namespace {

constexpr double kJdOfSecondZero = 2415018.5;  // 1899-12-30 00:00 UT

// The sidereal Moon (true positions) in the mode at a Julian day in UT, degrees.
double siderealMoon(double jdUt, std::int32_t mode) {
    swe_set_sid_mode(mode, 0, 0);
    double xx[6] = {0};
    char serr[AS_MAXCH] = {0};
    const std::int32_t flags = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_SIDEREAL;
    EXPECT_NE(swe_calc(jdUt + swe_deltat(jdUt), SE_MOON, flags, xx, serr), ERR) << serr;
    return xx[0];
}

// The UT Julian day at which the mode's sidereal Moon reaches the degrees, first after jdFrom:
// a bisection of its own within the next two days.
double crossing(double degrees, double jdFrom, std::int32_t mode) {
    auto past = [&](double jd) {
        return std::remainder(siderealMoon(jd, mode) - degrees, 360.0) >= 0;
    };
    double lo = jdFrom;
    double hi = jdFrom;
    while (!past(hi)) {
        lo = hi;
        hi += 1.0 / 24;
    }
    while (hi - lo > 1e-8) {
        const double mid = (lo + hi) / 2;
        (past(mid) ? hi : lo) = mid;
    }
    return hi;
}

TEST(NakshatraAyanamsa, TheSearchFollowsTheChosenAyanamsa) {
    ScopedLocale german(kd::test::german());
    swe::setEphePath(swe::epheFolder());
    const qint64 start = qint64(46000) * 86400 + 12345;  // 2025-12-09
    const double jdStart = kJdOfSecondZero + start / 86400.0;
    for (std::int32_t mode : {1, 0, 3, 5, 7, 17, 27, 28, 29}) {
        SCOPED_TRACE(mode);
        const MoonChangeFinder finder({.ayanamsa = mode});
        const auto quantity = finder.quantityAt(EventKind::Nakshatra, start);
        ASSERT_TRUE(quantity);
        const auto now = nakshatraOf(*quantity);
        ASSERT_TRUE(now);
        const MoonChangeFinder::Result found =
            finder.firstSecondAfter(EventKind::Nakshatra, now->end, start);
        ASSERT_EQ(found.status, MoonChangeFinder::Status::Found) << found.error.toStdString();
        const double boundary = nextRangeStart(EventKind::Nakshatra, now->end) / 3600.0;
        const double exact = crossing(boundary, jdStart, mode);
        const double offSeconds = (kJdOfSecondZero + found.second / 86400.0 - exact) * 86400.0;
        // The whole second at or just after the crossing of the next range's first arcsecond.
        EXPECT_GE(offSeconds, -1.0);
        EXPECT_LE(offSeconds, 2.0);
    }
    swe_close();
}

// The periods of a day are kept for the next request; those on the sidereal zodiac belong to their
// ayanamsa. Asked in turn for Lahiri, True Chitra and Lahiri again, the Moon's Purvabhadra of
// 16/17 December 2026 ends where swetest puts each ayanamsa's boundary: the first whole second at
// 333°20'01" (-sid1 -true: 10:00:57 UT; -sid27: 09:59:09 UT), from 320°00'01" (08:32:49 and
// 08:30:58 UT on the 16th).
TEST(NakshatraAyanamsa, KeptPeriodsBelongToTheirAyanamsa) {
    ScopedLocale german(kd::test::german());
    swe::setEphePath(swe::epheFolder());
    const qint64 from = toSeconds(makeDateValue(2026, 12, 17, 0, 0, 0));
    const struct {
        std::int32_t mode;
        double start;
        double end;
    } cases[] = {
        {1, makeDateValue(2026, 12, 16, 8, 32, 49), makeDateValue(2026, 12, 17, 10, 0, 57)},
        {27, makeDateValue(2026, 12, 16, 8, 30, 58), makeDateValue(2026, 12, 17, 9, 59, 9)},
        {1, makeDateValue(2026, 12, 16, 8, 32, 49), makeDateValue(2026, 12, 17, 10, 0, 57)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        std::vector<EventEntry> periods;
        QString error;
        ASSERT_TRUE(EventEngine({.ayanamsa = c.mode})
                        .periods(EventKind::Nakshatra, from, from + 3600, periods, &error))
            << error.toStdString();
        ASSERT_EQ(periods.size(), 1u);
        EXPECT_EQ(periods.front().index, 25);
        EXPECT_EQ(periods.front().start, toSeconds(c.start));
        EXPECT_EQ(periods.front().end, toSeconds(c.end));
    }
}

}  // namespace
}  // namespace kd::test

// The moon calendar for 2027 in Europe/Berlin, side by side with the ephemeris library alone
// finding the same changes: swe_mooncross_ut for every sign change, the same with the sidereal
// flag for every nakshatra change, and for every phase step a bisection of the Moon-minus-Sun
// elongation with swe_calc_ut to 0.1 s.
#include <benchmark/benchmark.h>

#include "bench/berlin_zone.h"

#include "ephemeris/day_calendar.h"
#include "ephemeris/swe_api.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"
#include "timebase/wall_time.h"

#include <swephexp.h>

#include <cmath>

namespace {

constexpr int kDays = 365;

void BM_CalendarYear(benchmark::State& bench) {
    kd::bench::BerlinZone berlin;
    kd::SystemClock clock;
    kd::TzZoneSource zone;
    const kd::TimeZoneFacade facade(zone, clock);
    const qint64 firstLocal = kd::daysFromCivil(2027, 1, 1) * kd::kSecondsPerDay;
    const qint64 fromUt = kd::utMomentOfWall(facade, firstLocal).ut.second;
    const qint64 toUt =
        kd::utMomentOfWall(facade, firstLocal + kDays * kd::kSecondsPerDay).ut.second;
    std::size_t changes = 0;
    for (auto _ : bench) {
        const kd::MoonCalendar calendar = kd::calendarOf(
            {.fromUt = fromUt, .toUt = toUt, .kinds = kd::defaultCalendarKinds()}, {},
            [&](qint64 ut) { return kd::wallTimeOf(facade, {.second = ut}).second; });
        if (!calendar.complete) bench.SkipWithError("the calendar is incomplete");
        changes = calendar.entries.size();
        benchmark::DoNotOptimize(calendar.entries.data());
    }
    bench.counters["changes"] = double(changes);
}
BENCHMARK(BM_CalendarYear)->Unit(benchmark::kMillisecond);

constexpr std::int32_t kFlags = SEFLG_SWIEPH | SEFLG_TRUEPOS;

// Every crossing of a multiple of stepDegrees by the Moon in [jdFrom, jdTo).
int crossings(double jdFrom, double jdTo, double stepDegrees, bool sidereal) {
    double xx[6];
    char serr[AS_MAXCH];
    const std::int32_t flags = kFlags | (sidereal ? SEFLG_SIDEREAL : 0);
    if (sidereal) swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
    swe_calc_ut(jdFrom, SE_MOON, flags, xx, serr);
    double target = std::fmod((std::floor(xx[0] / stepDegrees) + 1) * stepDegrees, 360.0);
    int n = 0;
    for (double jd = jdFrom;;) {
        jd = swe_mooncross_ut(target, jd, flags, serr);
        if (jd >= jdTo || jd < jdFrom) return n;
        ++n;
        target = std::fmod(target + stepDegrees, 360.0);
    }
}

double elongationAt(double jd) {
    double moon[6];
    double sun[6];
    char serr[AS_MAXCH];
    swe_calc_ut(jd, SE_MOON, kFlags, moon, serr);
    swe_calc_ut(jd, SE_SUN, kFlags, sun, serr);
    return std::fmod(moon[0] - sun[0] + 360.0, 360.0);
}

// Degrees the elongation still lacks to reach the target, the short way round.
double shortfall(double target, double jd) {
    double r = target - elongationAt(jd);
    while (r > 180) r -= 360;
    while (r <= -180) r += 360;
    return r;
}

// Every end of a 12-degree phase step in [jdFrom, jdTo), each bisected to 0.1 s inside the
// 1.25 days after the one before (a step takes 0.83 to 1.11 days).
int phaseSteps(double jdFrom, double jdTo) {
    constexpr double kBracket = 1.25;
    constexpr double kTenthSecond = 0.1 / 86400.0;
    double target = std::fmod((std::floor(elongationAt(jdFrom) / 12.0) + 1) * 12.0, 360.0);
    int n = 0;
    for (double from = jdFrom;;) {
        double lo = from;
        double hi = from + kBracket;
        while (hi - lo > kTenthSecond) {
            const double mid = (lo + hi) / 2;
            (shortfall(target, mid) > 0 ? lo : hi) = mid;
        }
        if (hi >= jdTo) return n;
        ++n;
        from = hi;
        target = std::fmod(target + 12.0, 360.0);
    }
}

void BM_CalendarYearBareLibrary(benchmark::State& bench) {
    kd::swe::setEphePath(kd::swe::epheFolder());
    // 2027-01-01 00:00 CET is 2026-12-31 23:00 UT.
    const double jdFrom = swe_julday(2026, 12, 31, 23.0, SE_GREG_CAL);
    const double jdTo = jdFrom + kDays;
    int changes = 0;
    for (auto _ : bench) {
        changes = crossings(jdFrom, jdTo, 30.0, false) + crossings(jdFrom, jdTo, 40.0 / 3.0, true) +
                  phaseSteps(jdFrom, jdTo);
        benchmark::DoNotOptimize(changes);
    }
    bench.counters["changes"] = changes;
}
BENCHMARK(BM_CalendarYearBareLibrary)->Unit(benchmark::kMillisecond);

}  // namespace

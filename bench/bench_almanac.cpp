// The almanac for every day of 2027 in Hamburg (every kind: rises and sets, planetary hours,
// tithi, nakshatra, yoga, karana, the void-of-course Moon), side by side with the ephemeris
// library's own searches for the same year: four swe_rise_trans a day and the year's Moon sign
// crossings with swe_mooncross_ut.
#include <benchmark/benchmark.h>

#include "bench/berlin_zone.h"

#include "ephemeris/almanac.h"
#include "ephemeris/swe_api.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"

#include <swephexp.h>

#include <QDate>

#include <cmath>

namespace {

// Used only by the library benchmark; 2027 has 365 days, so both benchmarks cover the same year.
constexpr int kDays = 365;
constexpr double kLat = 53.55;
// Hamburg in degrees, north and east positive.
constexpr double kLon = 9.99;

void BM_AlmanacYear(benchmark::State& bench) {
    kd::bench::BerlinZone berlin;
    kd::SystemClock clock;
    kd::TzZoneSource zone;
    const kd::TimeZoneFacade facade(zone, clock);
    kd::swe::setEphePath(kd::swe::epheFolder());
    std::size_t hours = 0;
    for (auto _ : bench) {
        // Reset on each iteration, so the counter reports the planetary hours of one year, not a
        // sum over iterations.
        hours = 0;
        for (QDate d(2027, 1, 1); d.year() == 2027; d = d.addDays(1)) {
            const kd::Almanac a =
                kd::almanacOfDay(kd::CalculationOptions{}, kd::GeoPosition{kLat, kLon}, facade,
                                 d.year(), d.month(), d.day());
            // An incomplete day marks the run as failed, but the loop still runs to the end of the
            // year.
            if (!a.ok) bench.SkipWithError("the almanac is incomplete");
            hours += a.planetaryHours.size();
            // Keeps the result in use so the almanac call is not optimised away.
            benchmark::DoNotOptimize(a.voidOfCourse.data());
        }
    }
    bench.counters["hours"] = double(hours);
}
BENCHMARK(BM_AlmanacYear)->Unit(benchmark::kMillisecond);

void BM_AlmanacYearLibrarySearches(benchmark::State& bench) {
    kd::swe::setEphePath(kd::swe::epheFolder());
    // The library wants longitude, latitude and height in metres, in that order.
    double geopos[3] = {kLon, kLat, 0};
    char serr[AS_MAXCH];
    // Each of the 365 days starts its search one day later from this moment.
    const double jdFrom = swe_julday(2026, 12, 31, 23, SE_GREG_CAL);  // local midnight, CET
    const double jdTo = jdFrom + kDays;
    std::size_t found = 0;
    for (auto _ : bench) {
        found = 0;
        for (int day = 0; day < kDays; ++day) {
            for (const int body : {SE_SUN, SE_MOON}) {
                for (const int which : {SE_CALC_RISE, SE_CALC_SET}) {
                    double tret[10];
                    // 1013.25 hPa and 15 °C are the pressure and temperature used for refraction.
                    // A return of 0 means the event was found, so each day adds up to four.
                    if (swe_rise_trans(jdFrom + day, body, nullptr, SEFLG_SWIEPH, which, geopos,
                                       1013.25, 15, tret, serr) == 0)
                        ++found;
                }
            }
        }
        double xx[6];
        swe_calc_ut(jdFrom, SE_MOON, SEFLG_SWIEPH | SEFLG_TRUEPOS, xx, serr);
        // The first sign boundary ahead of the Moon's start longitude: at 47° it is
        // (floor(47/30)+1)*30 = 60°, and at 350° the result 360 wraps to 0.
        double target = std::fmod((std::floor(xx[0] / 30) + 1) * 30, 360.0);
        for (double jd = jdFrom;;) {
            jd = swe_mooncross_ut(target, jd, SEFLG_SWIEPH | SEFLG_TRUEPOS, serr);
            // A crossing past the end of the year, or a result before the start, ends the search.
            // Each crossing found advances the target by one sign, wrapping at 360.
            if (jd >= jdTo || jd < jdFrom) break;
            ++found;
            target = std::fmod(target + 30, 360.0);
        }
    }
    // The rises and sets found plus the Moon's sign crossings, counted in the last iteration.
    bench.counters["found"] = double(found);
}
BENCHMARK(BM_AlmanacYearLibrarySearches)->Unit(benchmark::kMillisecond);

}  // namespace

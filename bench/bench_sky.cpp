// A year of every sky event for Hamburg (ingresses, stations, perigees, apogees and the eclipses
// seen there), as the calendar computes it and writes its JSON, side by side with the plain way:
// sample every body every 6 hours (12 hours for Jupiter to Pluto and Chiron, and for every
// station), bisect each change to 1e-8 days, and ask the library's two local eclipse searches.
#include <benchmark/benchmark.h>

#include "bench/berlin_zone.h"

#include "app/cli/moon_calendar_json.h"
#include "ephemeris/day_calendar.h"
#include "ephemeris/swe_api.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"
#include "timebase/wall_time.h"

#include <swephexp.h>

#include <cmath>
#include <functional>

namespace {

constexpr int kDays = 365;
constexpr double kLatitude = 53.55;
constexpr double kLongitude = 10.0;

void BM_SkyYear(benchmark::State& bench) {
    kd::bench::BerlinZone berlin;
    kd::SystemClock clock;
    kd::TzZoneSource zone;
    const kd::TimeZoneFacade facade(zone, clock);
    kd::swe::setEphePath(kd::swe::epheFolder());
    const qint64 firstLocal = kd::daysFromCivil(2027, 1, 1) * kd::kSecondsPerDay;
    const qint64 fromUt = kd::utMomentOfWall(facade, firstLocal).ut.second;
    const qint64 toUt =
        kd::utMomentOfWall(facade, firstLocal + kDays * kd::kSecondsPerDay).ut.second;
    const std::vector<kd::EventKind> kinds = {kd::EventKind::Ingress, kd::EventKind::Station,
                                              kd::EventKind::Perigee, kd::EventKind::Apogee,
                                              kd::EventKind::Eclipse};
    std::size_t events = 0;
    for (auto _ : bench) {
        const kd::MoonCalendar calendar = kd::calendarOf(
            {.fromUt = fromUt, .toUt = toUt, .kinds = kinds, .place = {kLatitude, kLongitude}}, {},
            [&](qint64 ut) { return kd::wallTimeOf(facade, {.second = ut}).second; });
        if (!calendar.complete) bench.SkipWithError("the calendar is incomplete");
        const QByteArray json = kd::moonCalendarJson(calendar.entries);
        events = calendar.entries.size();
        benchmark::DoNotOptimize(json.data());
    }
    bench.counters["events"] = double(events);
}
BENCHMARK(BM_SkyYear)->Unit(benchmark::kMillisecond);

constexpr std::int32_t kFlags = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_SPEED;
constexpr double kPrecisionDays = 1e-8;

// The position and speeds of a body; the library's failure ends the run.
void calcOrFail(double jd, int body, double* xx) {
    char serr[AS_MAXCH];
    if (swe_calc_ut(jd, body, kFlags, xx, serr) < 0) throw std::runtime_error(serr);
}

// Every change of a quantity sampled every stepDays in [jdFrom, jdTo), bisected to 1e-8 days.
int changesOf(double jdFrom, double jdTo, double stepDays,
              const std::function<long(double)>& quantity) {
    int n = 0;
    double before = jdFrom;
    long valueBefore = quantity(jdFrom);
    for (double jd = jdFrom + stepDays; before < jdTo; jd += stepDays) {
        const long value = quantity(jd);
        if (value != valueBefore) {
            double lo = before;
            double hi = jd;
            while (hi - lo > kPrecisionDays) {
                const double mid = (lo + hi) / 2;
                (quantity(mid) == valueBefore ? lo : hi) = mid;
            }
            if (hi >= jdFrom && hi < jdTo) ++n;
        }
        before = jd;
        valueBefore = value;
    }
    return n;
}

bool slowBody(int body) {
    return body == SE_JUPITER || body == SE_SATURN || body == SE_URANUS || body == SE_NEPTUNE ||
           body == SE_PLUTO || body == SE_CHIRON;
}

int scanIngresses(double jdFrom, double jdTo) {
    int n = 0;
    for (const int body : {SE_SUN, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS,
                           SE_NEPTUNE, SE_PLUTO, SE_CHIRON, SE_TRUE_NODE}) {
        n += changesOf(jdFrom, jdTo, slowBody(body) ? 0.5 : 0.25, [body](double jd) {
            double xx[6];
            calcOrFail(jd, body, xx);
            return long(std::floor(xx[0] / 30.0));
        });
    }
    return n;
}

int scanStations(double jdFrom, double jdTo) {
    int n = 0;
    for (const int body : {SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS,
                           SE_NEPTUNE, SE_PLUTO, SE_CHIRON}) {
        n += changesOf(jdFrom, jdTo, 0.5, [body](double jd) {
            double xx[6];
            calcOrFail(jd, body, xx);
            return long(xx[3] < 0);
        });
    }
    return n;
}

// Perigees and apogees: the sign changes of the Moon's distance speed.
int scanMoonDistance(double jdFrom, double jdTo) {
    return changesOf(jdFrom, jdTo, 0.25, [](double jd) {
        double xx[6];
        calcOrFail(jd, SE_MOON, xx);
        return long(xx[5] < 0);
    });
}

int scanEclipses(double jdFrom, double jdTo) {
    double geopos[3] = {kLongitude, kLatitude, 0};
    double tret[10];
    double attr[20];
    char serr[AS_MAXCH];
    int n = 0;
    for (double jd = jdFrom;;) {
        if (swe_sol_eclipse_when_loc(jd, SEFLG_SWIEPH, geopos, tret, attr, 0, serr) < 0)
            throw std::runtime_error(serr);
        if (tret[0] >= jdTo) break;
        ++n;
        jd = tret[0] + 1;
    }
    for (double jd = jdFrom;;) {
        if (swe_lun_eclipse_when_loc(jd, SEFLG_SWIEPH, geopos, tret, attr, 0, serr) < 0)
            throw std::runtime_error(serr);
        if (tret[0] >= jdTo) break;
        ++n;
        jd = tret[0] + 1;
    }
    return n;
}

void BM_SkyYearScan(benchmark::State& bench) {
    kd::swe::setEphePath(kd::swe::epheFolder());
    // 2027-01-01 00:00 CET is 2026-12-31 23:00 UT.
    const double jdFrom = swe_julday(2026, 12, 31, 23.0, SE_GREG_CAL);
    const double jdTo = jdFrom + kDays;
    int events = 0;
    for (auto _ : bench) {
        try {
            events = scanIngresses(jdFrom, jdTo) + scanStations(jdFrom, jdTo) +
                     scanMoonDistance(jdFrom, jdTo) + scanEclipses(jdFrom, jdTo);
        } catch (const std::exception& e) {
            bench.SkipWithError(e.what());
            break;
        }
        benchmark::DoNotOptimize(events);
    }
    bench.counters["events"] = events;
}
BENCHMARK(BM_SkyYearScan)->Unit(benchmark::kMillisecond);

}  // namespace

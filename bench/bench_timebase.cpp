// The cost of rebuilding the chosen moment, which the moon event searches do hundreds of times
// per search, side by side with what it is made of.
#include <benchmark/benchmark.h>

#include "base/app_state.h"
#include "base/recording_display.h"
#include "engine/chosen_time_presenter.h"
#include "tests/common/zones.h"
#include "timebase/chosen_time.h"
#include "timebase/date_value.h"
#include "timebase/tz_zone_source.h"

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

namespace {

void useBerlin() {
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
}

// Zone sources built the way each benchmark needs them.
struct TzDatabaseZone : kd::TzZoneSource {
    TzDatabaseZone() { useBerlin(); }
};
struct BerlinFixedZone : kd::FixedZoneSource {
    BerlinFixedZone() : kd::FixedZoneSource(kd::test::berlinRecord()) {}
};

// One rebuild as a search makes it: step one second on, rebuild.
template <class Zone>
void rebuilds(benchmark::State& bench, int offsetYears = 0) {
    kd::AppState state;
    state.offsets.years = offsetYears;
    Zone zone;
    kd::FixedClock clock(kd::makeDateValue(2026, 3, 28, 20));
    kd::RecordingDisplay display;
    kd::ChosenTimePresenter view(display);
    kd::TimeZoneFacade facade(zone, clock);
    kd::ChosenTime chosen(state, facade, clock, view);
    for (auto _ : bench) {
        ++state.offsets.seconds;
        chosen.gmtPre();
        benchmark::DoNotOptimize(state.chosenUtc);
    }
}

// With the zone from the tz database (TZ compared and the zone file's watch asked at every read).
void BM_GmtPre(benchmark::State& bench) {
    rebuilds<TzDatabaseZone>(bench);
}
BENCHMARK(BM_GmtPre);

// The same in 1975, where the zone's own transitions of that year decide, not its rule.
void BM_GmtPrePastYear(benchmark::State& bench) {
    rebuilds<TzDatabaseZone>(bench, -51);
}
BENCHMARK(BM_GmtPrePastYear);

// Baseline: the same rebuild with a record handed in, no zone source work at all.
void BM_GmtPreFixedRecord(benchmark::State& bench) {
    rebuilds<BerlinFixedZone>(bench);
}
BENCHMARK(BM_GmtPreFixedRecord);

// One read of the cached zone: TZ compared, the zone file's watch asked, the year looked up.
void BM_TzZoneRead(benchmark::State& bench) {
    useBerlin();
    kd::TzZoneSource zone;
    const double now = kd::makeDateValue(2026, 3, 28, 20);
    for (auto _ : bench) benchmark::DoNotOptimize(zone.read(now));
}
BENCHMARK(BM_TzZoneRead);

// UT to local wall time at the offset of the instant, as the searches label what they find.
void BM_LocalOf(benchmark::State& bench) {
    kd::AppState state;
    TzDatabaseZone zone;
    kd::FixedClock clock(kd::makeDateValue(2026, 3, 28, 20));
    kd::TimeZoneFacade facade(zone, clock);
    double ut = kd::makeDateValue(2026, 3, 28, 20);
    for (auto _ : bench) {
        ut = kd::addSeconds(ut, 1);
        benchmark::DoNotOptimize(facade.localOf(ut));
    }
}
BENCHMARK(BM_LocalOf);

// The floor of a read: the one stat of the zone file that every read makes.
void BM_StatZoneFile(benchmark::State& bench) {
    struct stat st {};
    for (auto _ : bench) benchmark::DoNotOptimize(::stat("/usr/share/zoneinfo/Europe/Berlin", &st));
}
BENCHMARK(BM_StatZoneFile);

// What a read would cost without the cache: the zone file parsed afresh.
void BM_TzZoneReadUncached(benchmark::State& bench) {
    useBerlin();
    const double now = kd::makeDateValue(2026, 3, 28, 20);
    for (auto _ : bench) {
        kd::TzZoneSource zone;
        benchmark::DoNotOptimize(zone.read(now));
    }
}
BENCHMARK(BM_TzZoneReadUncached);

// The C library's own local-to-UT conversion under the same TZ, for scale.
void BM_Mktime(benchmark::State& bench) {
    useBerlin();
    for (auto _ : bench) {
        std::tm tm{};
        tm.tm_year = 126;
        tm.tm_mon = 2;
        tm.tm_mday = 28;
        tm.tm_hour = 20;
        tm.tm_isdst = -1;
        benchmark::DoNotOptimize(std::mktime(&tm));
    }
}
BENCHMARK(BM_Mktime);

}  // namespace

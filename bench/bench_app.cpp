// The main window's steady state without widgets: what the clock, the scheduler, the weekday and
// the location mirror add to the calculation pass they drive, every three seconds.
#include <benchmark/benchmark.h>

#include "base/app_state.h"
#include "base/recording_display.h"
#include "engine/daily_engine.h"
#include "engine/moon_event_searches.h"
#include "engine/pass_presenter.h"
#include "engine/pass_runner.h"
#include "tests/common/hamburg.h"
#include "tests/common/zones.h"
#include "timebase/clock.h"
#include "timebase/clock_tick.h"
#include "timebase/date_value.h"
#include "timebase/ut_moment_fields.h"
#include "timebase/zone_record.h"

#include <memory>

namespace {

const double kStart = kd::makeDateValue(2026, 3, 15, 14, 30, 5);

// One steady-state scheduler period: the clock moves three seconds, the clock tick writes the
// labels and the moment to compute, the scheduler runs the pass and the weekday, the mirror copies
// the place.
void BM_SteadyPeriod(benchmark::State& bench) {
    kd::AppState state;
    kd::FixedClock clock(kStart);
    kd::FixedZoneSource zone(kd::test::berlinRecord());
    kd::RecordingDisplay display;
    kd::DailyEngine engine(state, clock, zone, display, [](kd::DailyEngine&) {
        return std::make_unique<kd::NoMoonEventSearches>();
    });
    state.currentLocation = kd::test::hamburg();
    state.location.latitude = 53.58;
    state.location.longitude = 10.01;
    state.liveMode = true;
    state.calcStep = 5;
    int interval = kd::Scheduler::kSteadyIntervalMs;
    for (auto _ : bench) {
        clock.advanceSeconds(3);
        engine.clockTick().tick();
        interval = engine.scheduler().tick(interval);
        engine.mirror().tick();
    }
    benchmark::DoNotOptimize(interval);
}
BENCHMARK(BM_SteadyPeriod);

// The baseline: the same moments through the calculation pass alone.
void BM_SteadyPeriodPassOnly(benchmark::State& bench) {
    kd::AppState state;
    kd::RecordingDisplay display;
    kd::NoMoonEventSearches none;
    kd::EventEnds ends;
    kd::PassPresenter presenter(display);
    kd::PassRunner pass(state, presenter, none, ends);
    state.location.latitude = 53.58;
    state.location.longitude = 10.01;
    state.liveMode = true;
    state.calcStep = 5;
    double local = kStart;
    for (auto _ : bench) {
        local += 3.0 / 86400.0;
        state.calcTime = kd::utMomentOfDateValue(local - 1.0 / 24.0);  // UT in winter
        pass.berechnen({}, state.location);
    }
}
BENCHMARK(BM_SteadyPeriodPassOnly);

}  // namespace

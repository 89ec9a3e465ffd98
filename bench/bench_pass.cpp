// One calculation pass without widgets, side by side with the bare library calls it makes.
#include <benchmark/benchmark.h>

#include "base/app_state.h"
#include "base/recording_display.h"
#include "engine/pass_presenter.h"
#include "engine/pass_runner.h"
#include "ephemeris/swe_api.h"
#include "timebase/ut_moment_fields.h"

#include <swephexp.h>

namespace {

// Moments spread over a century so that the library cannot lean on one cached file segment.
kd::DateFields momentOf(int i) {
    return {1950 + (i * 7) % 100, 1 + (i * 5) % 12, 1 + (i * 11) % 28, i % 24,
            (i * 13) % 60,        (i * 17) % 60};
}

void BM_Pass(benchmark::State& bench) {
    kd::AppState state;
    state.liveMode = true;
    state.location.latitude = 53.55;
    state.location.longitude = 9.99;
    kd::RecordingDisplay display;
    kd::NoMoonEventSearches searches;
    kd::EventEnds ends;
    kd::PassPresenter presenter(display);
    kd::PassRunner pass(state, presenter, searches, ends);
    int i = 0;
    for (auto _ : bench) {
        const kd::DateFields t = momentOf(i++);
        state.calcTime = kd::utMomentOf(t.year, t.month, t.day, t.hour, t.minute, t.second);
        pass.berechnen({}, state.location);
    }
}
BENCHMARK(BM_Pass);

void BM_PassBareLibrary(benchmark::State& bench) {
    const QByteArray ephe = kd::swe::epheFolder().toLocal8Bit();
    static constexpr int kBodies[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 12, 11};
    // The pass keeps the library's files open from one pass to the next, as here.
    swe_set_ephe_path(const_cast<char*>(ephe.constData()));
    int i = 0;
    for (auto _ : bench) {
        const kd::DateFields t = momentOf(i++);
        double jd = 0;
        swe_date_conversion(t.year, t.month, t.day, t.hour + t.minute / 60.0 + t.second / 3600.0,
                            'g', &jd);
        const double et = jd + swe_deltat(jd);
        double xx[6];
        char serr[AS_MAXCH];
        for (int body : kBodies) swe_calc(et, body, 274, xx, serr);
        swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
        swe_calc(et, 1, 274 + SEFLG_SIDEREAL, xx, serr);
        double cusps[14], ascmc[11];
        swe_houses_ex(jd, 274, 53.55, 9.99, 'P', cusps, ascmc);
        benchmark::DoNotOptimize(cusps);
    }
}
BENCHMARK(BM_PassBareLibrary);

}  // namespace

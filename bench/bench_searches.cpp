// The three moon event searches from a spread of start moments in Europe/Berlin, side by side
// with the bare library calls they make: the same swe_deltat, swe_set_sid_mode and swe_calc calls
// on the very moments the searches sampled.
#include <benchmark/benchmark.h>

#include "bench/berlin_zone.h"

#include "base/app_state.h"
#include "base/program_locale.h"
#include "base/recording_display.h"
#include "engine/chosen_time_presenter.h"
#include "engine/moon_event_presenter.h"
#include "engine/moon_search_runner.h"
#include "engine/pass_presenter.h"
#include "ephemeris/compute_pass.h"
#include "ephemeris/moon_event_search.h"
#include "tests/common/zones.h"
#include "timebase/chosen_time.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"

#include <swephexp.h>

#include <memory>
#include <vector>

namespace {

constexpr int kStarts = 24;

// TZ set to Europe/Berlin and the German locale for as long as it lives.
class BerlinSetting {
  public:
    BerlinSetting() { kd::setProgramLocale(QLocale(QLocale::German, QLocale::Germany)); }
    ~BerlinSetting() { kd::resetProgramLocale(); }

  private:
    kd::bench::BerlinZone zone_;
};

struct BerlinFixedZone : kd::FixedZoneSource {
    BerlinFixedZone() : kd::FixedZoneSource(kd::test::berlinRecord()) {}
};

// A live main window without widgets: the clock, Berlin's zone, the chosen moment, the searches.
template <class Zone>
struct Rig {
    Rig()
        : chosenView(display),
          eventView(display),
          clock(0),
          facade(zone, clock),
          chosen(state, facade, clock, chosenView),
          search(state, chosen, eventView, options, ends) {}

    kd::AppState state;
    kd::RecordingDisplay display;
    kd::ChosenTimePresenter chosenView;
    kd::MoonEventPresenter eventView;
    kd::CalculationOptions options;
    kd::EventEnds ends;
    kd::FixedClock clock;
    Zone zone;
    kd::TimeZoneFacade facade;
    kd::ChosenTime chosen;
    kd::MoonSearchRunner search;
};

struct Start {
    double local = 0;
    std::int32_t moonSignEnd = 0;
    std::int32_t nakshatraEnd = 0;
    std::int32_t phaseEnd = 0;
};

double startLocal(int i) {
    return kd::makeDateValue(1950 + (i * 37) % 101, 1 + (i * 7) % 12, 1 + (i * 13) % 28,
                             (i * 5) % 24, (i * 17) % 60, (i * 29) % 60);
}

// The end values the calculation pass sets for each start moment.
template <class Zone>
std::vector<Start> starts(Rig<Zone>& rig) {
    std::vector<Start> list;
    for (int i = 0; i < kStarts; ++i) {
        rig.clock.set(startLocal(i));
        rig.chosen.voralleaufnull();
        rig.chosen.gmtPre();
        const kd::PassOutcome pass = kd::computePass(rig.state.chosenUtc, {}, rig.state.location);
        const kd::PassResult r = pass.result.value_or(kd::PassResult{});
        list.push_back({startLocal(i), r.moonSignEnd, r.nakshatraEnd, r.phaseEnd});
    }
    rig.state.liveMode = true;
    return list;
}

template <class Zone>
void runSearches(Rig<Zone>& rig, const Start& s) {
    rig.clock.set(s.local);
    rig.ends = {s.moonSignEnd, s.phaseEnd, s.nakshatraEnd};
    rig.search.mondphasenendeber();
    rig.search.mondwechselber();
    rig.search.konstellationwechselber();
}

template <class Zone>
void searchesFromEveryStart(benchmark::State& bench) {
    BerlinSetting berlin;
    Rig<Zone> rig;
    const std::vector<Start> list = starts(rig);
    // Every iteration runs the three searches from every start moment.
    for (auto _ : bench) {
        for (const Start& s : list) runSearches(rig, s);
    }
}

// The searches as the program runs them, with the user's zone from the tz database.
void BM_Searches(benchmark::State& bench) {
    searchesFromEveryStart<kd::TzZoneSource>(bench);
}
BENCHMARK(BM_Searches)->Unit(benchmark::kMillisecond);

// The same with the zone record held in memory: shows what the zone file check costs.
void BM_SearchesFixedZoneRecord(benchmark::State& bench) {
    searchesFromEveryStart<BerlinFixedZone>(bench);
}
BENCHMARK(BM_SearchesFixedZoneRecord)->Unit(benchmark::kMillisecond);

// What the searches ask of the library for one start moment, in order.
struct Recorded {
    std::vector<kd::SearchSample> phase, sign, nakshatra;
};

void replay(const std::vector<kd::SearchSample>& samples, bool withSun, bool sidereal) {
    const std::int32_t flags =
        SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_TRUEPOS | (sidereal ? SEFLG_SIDEREAL : 0);
    double xx[6];
    char serr[AS_MAXCH];
    for (const kd::SearchSample& s : samples) {
        const double et = s.jd + swe_deltat(s.jd);
        if (sidereal) swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
        swe_calc(et, SE_MOON, flags, xx, serr);
        if (withSun) swe_calc(et, SE_SUN, flags, xx, serr);
        benchmark::DoNotOptimize(xx);
    }
}

void BM_SearchesBareLibrary(benchmark::State& bench) {
    std::vector<Recorded> recorded(kStarts);
    {
        BerlinSetting berlin;
        Rig<kd::TzZoneSource> rig;
        const std::vector<Start> list = starts(rig);
        std::vector<kd::SearchSample>* into = nullptr;
        rig.search.setSampleObserver([&](const kd::SearchSample& s) { into->push_back(s); });
        for (int i = 0; i < kStarts; ++i) {
            rig.clock.set(list[i].local);
            rig.ends = {list[i].moonSignEnd, list[i].phaseEnd, list[i].nakshatraEnd};
            into = &recorded[i].phase;
            rig.search.mondphasenendeber();
            into = &recorded[i].sign;
            rig.search.mondwechselber();
            into = &recorded[i].nakshatra;
            rig.search.konstellationwechselber();
        }
    }
    std::size_t samples = 0;
    for (const Recorded& r : recorded)
        samples += r.phase.size() + r.sign.size() + r.nakshatra.size();
    for (auto _ : bench) {
        for (const Recorded& r : recorded) {
            replay(r.phase, true, false);
            replay(r.sign, false, false);
            replay(r.nakshatra, false, true);
        }
    }
    bench.counters["samples_per_start"] = double(samples) / kStarts;
}
BENCHMARK(BM_SearchesBareLibrary)->Unit(benchmark::kMillisecond);

}  // namespace

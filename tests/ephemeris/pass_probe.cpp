#include "tests/ephemeris/pass_probe.h"

#include "base/app_state.h"
#include "ephemeris/calculation_pass.h"
#include "ephemeris/moon_event_searches.h"
#include "timebase/clock_tick.h"
#include "timebase/ut_moment_fields.h"

namespace kd::test {
namespace {

// Nothing shown: the probe reads what the pass stored.
class SilentView : public PassView {
  public:
    void showPositions(const PassResult&) override {}
    void showHouses(const PassResult&) override {}
    void clearHouses() override {}
    void showMessage(const QString&) override {}
};

}  // namespace

std::int32_t passTargetAt(Event event, double jd, std::int32_t previous, Options options) {
    AppState state;
    SilentView view;
    NoMoonEventSearches none;
    state.liveMode = true;
    state.calcTime = utMomentOfDateValue(dateValueOfJd(jd));
    state.moonSignEnd = state.nakshatraEnd = state.phaseEnd = previous;
    CalculationPass pass(state, view, none);
    pass.berechnen({.apparent = options.apparent, .ephemerisTime = options.ephemerisTime},
                   state.location);
    switch (event) {
        case Event::SignChange:
            return state.moonSignEnd;
        case Event::NakshatraChange:
            return state.nakshatraEnd;
        case Event::PhaseEnd:
            return state.phaseEnd;
    }
    return 0;
}

std::int32_t nextTargetOf(Event event, std::int32_t endValue) {
    switch (event) {
        case Event::SignChange:  // 108001 .. 1188001, then 1295999 for Pisces
            if (endValue == 1295999) return 108001;
            return endValue == 1188001 ? 1295999 : endValue + 108000;
        case Event::NakshatraChange:  // 48000 .. 1248000, then 1295999 for Revati
            if (endValue == 1295999) return 48000;
            return endValue == 1248000 ? 1295999 : endValue + 48000;
        case Event::PhaseEnd:  // 43200 .. 1296000
            return endValue == 1296000 ? 43200 : endValue + 43200;
    }
    return 0;
}

bool passShowsNext(Event event, std::int32_t endValue, double jd, Options options) {
    return passTargetAt(event, jd, endValue, options) == nextTargetOf(event, endValue);
}

}  // namespace kd::test

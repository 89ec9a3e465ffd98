#pragma once

// A moon event search wired to a fixed clock and a fixed zone record, without windows.

#include "base/app_state.h"
#include "base/recording_display.h"
#include "ephemeris/moon_event_search.h"
#include "tests/common/zones.h"
#include "tests/ephemeris/search_reference.h"
#include "timebase/chosen_time.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"
#include "timebase/zone_record.h"

#include <vector>

namespace kd::test {

inline TimeZoneInformation utcRecord() {
    return {};
}

struct SearchRig {
    explicit SearchRig(double startLocal, TimeZoneInformation record = utcRecord())
        : clock(startLocal),
          zone(std::move(record)),
          facade(state, zone, clock),
          chosen(state, facade, clock, display),
          search(state, chosen, display, options) {
        state.liveMode = true;
        search.setSampleObserver([this](const SearchSample& s) { samples.push_back(s); });
    }

    void setOptions(Options given) {
        options = {.apparent = given.apparent, .ephemerisTime = given.ephemerisTime};
    }

    void run(Event event, std::int32_t endValue) {
        samples.clear();
        switch (event) {
            case Event::SignChange:
                state.moonSignEnd = endValue;
                search.mondwechselber();
                break;
            case Event::NakshatraChange:
                state.nakshatraEnd = endValue;
                search.konstellationwechselber();
                break;
            case Event::PhaseEnd:
                state.phaseEnd = endValue;
                search.mondphasenendeber();
                break;
        }
    }

    AppState state;
    RecordingDisplay display;
    CalculationOptions options;
    FixedClock clock;
    FixedZoneSource zone;
    TimeZoneFacade facade;
    ChosenTime chosen;
    MoonEventSearch search;
    std::vector<SearchSample> samples;
};

}  // namespace kd::test

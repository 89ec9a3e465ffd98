#pragma once

// A moon event search wired to a fixed clock and a fixed zone record, without windows.

#include "base/app_state.h"
#include "base/recording_display.h"
#include "ephemeris/moon_event_search.h"
#include "tests/ephemeris/search_reference.h"
#include "timebase/chosen_time.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"
#include "timebase/zone_record.h"

#include <vector>

namespace kd::test {

// Central European Time with the EU rules (since 1996): last Sunday of March 02:00 to last
// Sunday of October 03:00, one hour of daylight saving.
inline TimeZoneInformation berlinRecord() {
    TimeZoneInformation z;
    z.Bias = -60;
    z.StandardName = QStringLiteral("Mitteleuropäische Zeit");
    z.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
    z.StandardBias = 0;
    z.DaylightName = QStringLiteral("Mitteleuropäische Sommerzeit");
    z.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

// Eastern Time with the US rules (since 2007): second Sunday of March 02:00 to first Sunday of
// November 02:00.
inline TimeZoneInformation newYorkRecord() {
    TimeZoneInformation z;
    z.Bias = 300;
    z.StandardDate = {0, 11, 0, 1, 2, 0, 0, 0};
    z.DaylightDate = {0, 3, 0, 2, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

// Australian Eastern Time in New South Wales (since 2008): daylight saving from the first Sunday
// of October 02:00 to the first Sunday of April 03:00.
inline TimeZoneInformation sydneyRecord() {
    TimeZoneInformation z;
    z.Bias = -600;
    z.StandardDate = {0, 4, 0, 1, 3, 0, 0, 0};
    z.DaylightDate = {0, 10, 0, 1, 2, 0, 0, 0};
    z.DaylightBias = -60;
    return z;
}

inline TimeZoneInformation utcRecord() {
    return {};
}

struct SearchRig {
    explicit SearchRig(double startLocal, TimeZoneInformation record = utcRecord())
        : clock(startLocal),
          zone(std::move(record)),
          facade(state, zone, clock),
          chosen(state, facade, clock, display),
          search(state, chosen, display) {
        state.liveMode = true;
        search.setSampleObserver([this](const SearchSample& s) { samples.push_back(s); });
    }

    void setOptions(Options options) {
        display.setChecked("is_apparent", options.apparent);
        display.setChecked("et_flag", options.ephemerisTime);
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
    FixedClock clock;
    FixedZoneSource zone;
    TimeZoneFacade facade;
    ChosenTime chosen;
    MoonEventSearch search;
    std::vector<SearchSample> samples;
};

}  // namespace kd::test

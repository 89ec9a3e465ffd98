#pragma once

// The moon event search run from a fixed clock in a fixed zone, as the main window runs it: from
// the present second in UT, its found second read on the zone's wall clock and named in the label
// text. Nothing of the window is needed.

#include "ephemeris/calculation_options.h"
#include "ephemeris/moon_event_search.h"
#include "tests/common/zones.h"
#include "tests/ephemeris/search_reference.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/wall_time.h"
#include "timebase/when_text.h"
#include "timebase/zone_record.h"

#include <vector>

namespace kd::test {

inline TimeZoneInformation utcRecord() {
    return {};
}

struct SearchRig {
    explicit SearchRig(double startLocal, TimeZoneInformation record = utcRecord())
        : clock(startLocal), zone(std::move(record)), facade(zone, clock) {}

    static EventKind kindOf(Event event) {
        switch (event) {
            case Event::SignChange:
                return EventKind::Sign;
            case Event::NakshatraChange:
                return EventKind::Nakshatra;
            case Event::PhaseEnd:
                break;
        }
        return EventKind::Phase;
    }

    // The text the event's label would show after the last search (empty when it failed).
    QString shownText(Event) const { return foundText; }

    void run(Event event, std::int32_t endValue) {
        samples.clear();
        const double now = clock.nowLocal();
        const qint64 nowLocal = toSeconds(now);
        const qint64 fromUt = toSeconds(facade.GMTTimeAt(now));
        const MoonEventSearchResult result =
            searchMoonEvent(kindOf(event), endValue, fromUt, options,
                            [this](const SearchSample& s) { samples.push_back(s); });
        problem = result.problem;
        found = result.found.has_value();
        if (!found) {
            foundText.clear();
            return;
        }
        foundUt = *result.found;
        foundLocalSecond = wallTimeOf(facade, foundUt).second;
        foundText = whenTextOf(foundLocalSecond, nowLocal).value_or(QString());
    }

    CalculationOptions options;
    FixedClock clock;
    FixedZoneSource zone;
    TimeZoneFacade facade;
    std::vector<SearchSample> samples;
    // What the last search found: the second in UT and on the local wall clock, its label text;
    // or why nothing was found.
    bool found = false;
    UtMoment foundUt;
    qint64 foundLocalSecond = 0;
    QString foundText;
    QString problem;
};

}  // namespace kd::test

#pragma once

#include "base/geo_position.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/moon_calendar.h"
#include "ephemeris/sunrise_convention.h"

#include <functional>
#include <vector>

namespace kd {

struct CalendarRequest {
    qint64 fromUt = 0;  // the span fromUt <= s < toUt
    qint64 toUt = 0;
    std::vector<EventKind> kinds;
    GeoPosition place;          // for the kinds that need a place
    bool vocClassical = false;  // the void-of-course Moon by the Sun .. Saturn only
    SunriseConvention sunrise = SunriseConvention::limb;  // every rise and set, and the windows
};

// Every event of the kinds asked for that begins in the span, each found by its kind's own
// search, sorted by time and then in the order of kEventKinds. localOf turns a UT second into
// the user's wall clock.
MoonCalendar calendarOf(const CalendarRequest& request, const CalculationOptions& options,
                        const std::function<qint64(qint64)>& localOf);

}  // namespace kd

#pragma once

#include "base/geo_position.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/moon_calendar.h"

#include <functional>
#include <vector>

namespace kd {

struct CalendarRequest {
    qint64 fromUt = 0;  // the span fromUt <= s < toUt
    qint64 toUt = 0;
    std::vector<CalendarKind> kinds;
    GeoPosition place;          // for the rises and sets
    bool vocClassical = false;  // the void-of-course Moon by the Sun .. Saturn only
};

// Every change, void-of-course Moon (by its start) and rise or set of the kinds asked for in the
// span, sorted by time and then by kind. localOf turns a UT second into the user's wall clock.
MoonCalendar calendarOf(const CalendarRequest& request, const CalculationOptions& options,
                        const std::function<qint64(qint64)>& localOf);

}  // namespace kd

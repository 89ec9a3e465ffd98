#pragma once

#include "app/cli/given_options.h"
#include "base/geo_position.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/moon_calendar.h"
#include "ephemeris/sunrise_convention.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace kd {

// kalvora-daily --calendar --from YYYY-MM-DD --days N [--format ics|json] [--kinds a,b,...]
//                          [--lat DEG --lon DEG] [--sunrise limb|centre|hindu]
struct CalendarOptions {
    QDate from;
    int days = 0;
    bool json = false;  // else iCalendar
    std::vector<EventKind> kinds = defaultCalendarKinds();
    std::optional<GeoPosition> place;          // for the rises and sets; else the stored location
    CalculationOptions calculation;            // the ayanamsa of the sidereal Moon
    std::optional<SunriseConvention> sunrise;  // --sunrise; else the settings file's

    bool operator==(const CalendarOptions&) const = default;
};

inline constexpr int kMaxCalendarDays = 3660;

// The calendar's request from the options given, or the one-line German message of its refusal
// in *error.
std::optional<CalendarOptions> readCalendarOptions(const GivenOptions& line, QString* error);

}  // namespace kd

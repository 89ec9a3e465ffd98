#pragma once

#include "base/geo_position.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/event_engine.h"
#include "ephemeris/muhurta.h"
#include "ephemeris/planetary_hours.h"
#include "ephemeris/rise_set.h"
#include "ephemeris/void_of_course.h"
#include "timebase/time_zone_facade.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace kd {

struct AlmanacSettings {
    bool vocClassical = false;  // void-of-course Moon by the Sun .. Saturn only
    SunriseConvention sunrise = SunriseConvention::limb;  // every rise and set, and what follows

    bool operator==(const AlmanacSettings&) const = default;
};

// Everything of one local day, in UT seconds since 1899-12-30 00:00.
struct Almanac {
    bool ok = false;
    QString error;        // the library's text when it gave no position
    qint64 dayStart = 0;  // local midnight
    qint64 dayEnd = 0;    // the next local midnight (23 or 25 hours later on the switch days)
    RiseSet sun;
    RiseSet moon;
    SunriseConvention sunrise = SunriseConvention::limb;  // what the rises and sets are
    std::vector<PlanetaryHour> planetaryHours;  // the planetary day from this day's sunrise
    // The vara and the windows of the day from this day's sunrise; none when a sunrise or sunset
    // is missing.
    std::optional<MuhurtaDay> muhurta;
    std::vector<EventEntry> tithi;  // each value in force during the day
    std::vector<EventEntry> nakshatra;
    std::vector<EventEntry> yoga;
    std::vector<EventEntry> karana;
    std::vector<VoidPeriod> voidOfCourse;  // the periods that overlap the day
};

// The local day of a calendar date in the user's zone with its history, as UT seconds.
struct LocalDay {
    qint64 start = 0;
    qint64 end = 0;
};
LocalDay localDayOf(const TimeZoneFacade& zone, qint64 year, int month, int day);

// The local weekday of a UT second, 1 = Monday .. 7 = Sunday.
int localWeekdayOf(const TimeZoneFacade& zone, qint64 utSecond);

// The almanac of a calendar date at a place; the positions are the pass's (true unless the
// options ask for apparent ones), counted in UT whatever the options' time scale.
Almanac almanacOfDay(const CalculationOptions& options, const GeoPosition& place,
                     const TimeZoneFacade& zone, qint64 year, int month, int day,
                     AlmanacSettings settings = {});

}  // namespace kd

/*
 * Divides a planetary day into 24 hours, twelve equal parts of daylight and twelve of night, with
 * rulers stepping through the Chaldean order from the weekday's ruler. The planetaryDay overloads
 * chain: a span finds its sunrise, a sunrise finds its sunset and next sunrise, and the last
 * builds the hours, passing library errors up.
 */
#include "ephemeris/planetary_hours.h"

#include "ephemeris/rise_set.h"
#include "ephemeris/swe_api.h"

namespace kd {

namespace {

// Where a body stands in the Chaldean order; the weekday's ruler rules the day's first hour.
size_t chaldeanPlaceOf(Body ruler) {
    for (size_t i = 0; i < kChaldeanOrder.size(); ++i) {
        if (kChaldeanOrder[i] == ruler) return i;
    }
    return 0;
}

}  // namespace

std::vector<PlanetaryHour> planetaryHoursOf(double sunriseJd, double sunsetJd, double nextSunriseJd,
                                            int weekday) {
    std::vector<PlanetaryHour> hours;
    hours.reserve(24);
    const size_t first = chaldeanPlaceOf(rulerOfWeekday(weekday).body);
    auto boundary = [&](int i) {
        // The last boundary is the next sunrise itself, so the 24th hour ends exactly where the
        // next day's first hour begins.
        if (i >= 24) return secondAtOrAfter(nextSunriseJd);
        const double from = i < 12 ? sunriseJd : sunsetJd;
        const double to = i < 12 ? sunsetJd : nextSunriseJd;
        // For example, i = 13 gives sunset plus one twelfth of the night; rounding up to a whole
        // second makes each hour's end equal the next hour's start.
        return secondAtOrAfter(from + (to - from) * (i % 12) / 12.0);
    };
    for (int i = 0; i < 24; ++i) {
        // If the weekday's ruler is the Sun, first is 3: hour 1 is the Sun, hour 2 Venus, hour 8
        // the Sun again.
        hours.push_back({boundary(i), boundary(i + 1),
                         kChaldeanOrder[(first + size_t(i)) % kChaldeanOrder.size()]});
    }
    return hours;
}

PlanetaryDay planetaryDay(const GeoPosition& place, qint64 dayStart, qint64 dayEnd,
                          const std::function<int(qint64)>& weekdayOfUt,
                          SunriseConvention convention) {
    const RiseSetResult sun = riseSetIn(swe::kSun, place, dayStart, dayEnd, convention);
    if (!sun.ok) return {false, {}, sun.error};
    return planetaryDay(place, sun.times, weekdayOfUt, convention);
}

PlanetaryDay planetaryDay(const GeoPosition& place, const RiseSet& sun,
                          const std::function<int(qint64)>& weekdayOfUt,
                          SunriseConvention convention) {
    return planetaryDay(sun, sunDayAfter(place, sun, convention), weekdayOfUt);
}

PlanetaryDay planetaryDay(const RiseSet& sun, const SunDay& day,
                          const std::function<int(qint64)>& weekdayOfUt) {
    if (!day.ok) return {false, {}, day.error};
    PlanetaryDay hours;
    // Any missing moment gives an ok day with no hours.
    if (!sun.riseJd || !sun.rise || !day.sunsetJd || !day.nextSunriseJd) return hours;
    hours.hours =
        planetaryHoursOf(*sun.riseJd, *day.sunsetJd, *day.nextSunriseJd, weekdayOfUt(*sun.rise));
    return hours;
}

}  // namespace kd

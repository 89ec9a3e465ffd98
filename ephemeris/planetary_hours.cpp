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
        if (i >= 24) return secondAtOrAfter(nextSunriseJd);
        const double from = i < 12 ? sunriseJd : sunsetJd;
        const double to = i < 12 ? sunsetJd : nextSunriseJd;
        return secondAtOrAfter(from + (to - from) * (i % 12) / 12.0);
    };
    for (int i = 0; i < 24; ++i) {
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
    PlanetaryDay day;
    if (!sun.riseJd) return day;
    const double sunrise = *sun.riseJd;
    // The day's first sunset is the first after sunrise unless it came before it.
    NextCrossing sunset{true, sun.setJd, {}};
    if (!sun.setJd || *sun.setJd < sunrise)
        sunset = nextRiseOrSet(swe::kSun, false, place, sunrise, convention);
    if (!sunset.ok) return {false, {}, sunset.error};
    if (!sunset.jdUt || *sunset.jdUt - sunrise > 2) return day;
    const NextCrossing next = nextRiseOrSet(swe::kSun, true, place, *sunset.jdUt, convention);
    if (!next.ok) return {false, {}, next.error};
    if (!next.jdUt || *next.jdUt - sunrise > 2) return day;
    day.hours = planetaryHoursOf(sunrise, *sunset.jdUt, *next.jdUt, weekdayOfUt(*sun.rise));
    return day;
}

}  // namespace kd

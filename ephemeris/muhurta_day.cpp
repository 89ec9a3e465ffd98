#include "ephemeris/muhurta_day.h"

#include "ephemeris/swe_api.h"

namespace kd {
namespace {

// Farther apart than this the moments belong to no ordinary day: the polar day or night lies
// between them.
constexpr double kLongestSpanDays = 2.0;

// A search that starts on the moment found would find it again.
constexpr double kPastOneCrossingDays = 1.0 / 1440.0;

// The day before starts at the sunrise before: searched from three hours before the moment a
// day before this sunrise, it is found unless the sunrise moves by hours from day to day (at the
// edge of the polar day or night, which the walk below covers).
constexpr double kDayBeforeSearchDays = 1.0 + 3.0 / 24.0;

// The last sunset before the sunrise, when no other sunrise lies between them: found as the days
// before find their own sunset and next sunrise, so that a day asked alone gets the night the
// same day gets after the day before. (Searched from just after the sunset before, the library
// misses some next sunsets at the edge of the midnight sun that the day before finds from its
// sunrise.)
NextCrossing sunsetOfDayBefore(const GeoPosition& place, double sunrise,
                               SunriseConvention convention) {
    const NextCrossing first =
        nextRiseOrSet(swe::kSun, true, place, sunrise - kDayBeforeSearchDays, convention);
    if (!first.ok) return first;
    std::optional<double> dayStart = first.jdUt;
    while (dayStart && *dayStart < sunrise - kPastOneCrossingDays) {
        RiseSet dayBefore;
        dayBefore.riseJd = *dayStart;
        const SunDay d = sunDayAfter(place, dayBefore, convention);
        if (!d.ok) return {false, std::nullopt, d.error};
        if (!d.nextSunriseJd || *d.nextSunriseJd > sunrise + kPastOneCrossingDays) break;
        if (*d.nextSunriseJd >= sunrise - kPastOneCrossingDays) return {true, d.sunsetJd, {}};
        dayStart = d.nextSunriseJd;
    }
    return {true, std::nullopt, {}};
}

NextCrossing previousSunset(const GeoPosition& place, double sunrise,
                            SunriseConvention convention) {
    const NextCrossing ofDayBefore = sunsetOfDayBefore(place, sunrise, convention);
    if (!ofDayBefore.ok || ofDayBefore.jdUt) return ofDayBefore;
    // No day before ends at this sunrise: the last sunset within two days, when the next sunrise
    // after it is this one.
    NextCrossing last{true, std::nullopt, {}};
    double from = sunrise - kLongestSpanDays;
    while (true) {
        const NextCrossing set = nextRiseOrSet(swe::kSun, false, place, from, convention);
        if (!set.ok) return set;
        if (!set.jdUt || *set.jdUt >= sunrise) break;
        last = set;
        from = *set.jdUt + kPastOneCrossingDays;
    }
    if (!last.jdUt) return last;
    const NextCrossing rise = nextRiseOrSet(swe::kSun, true, place, *last.jdUt, convention);
    if (!rise.ok) return rise;
    if (!rise.jdUt || *rise.jdUt < sunrise - kPastOneCrossingDays) return {true, std::nullopt, {}};
    return last;
}

}  // namespace

MuhurtaSearch muhurtaDayAt(const GeoPosition& place, const RiseSet& sun,
                           const std::function<int(qint64)>& isoWeekdayOfUt,
                           SunriseConvention convention) {
    return muhurtaDayAt(place, sun, sunDayAfter(place, sun, convention), isoWeekdayOfUt,
                        convention);
}

MuhurtaSearch muhurtaDayAt(const GeoPosition& place, const RiseSet& sun, const SunDay& day,
                           const std::function<int(qint64)>& isoWeekdayOfUt,
                           SunriseConvention convention) {
    MuhurtaSearch search;
    if (!day.ok) return {false, std::nullopt, day.error};
    if (!sun.riseJd || !sun.rise || !day.sunsetJd || !day.nextSunriseJd) return search;
    const double sunrise = *sun.riseJd;
    const NextCrossing before = previousSunset(place, sunrise, convention);
    if (!before.ok) return {false, std::nullopt, before.error};
    if (!before.jdUt) return search;
    const SunDayMoments moments{*before.jdUt, sunrise, *day.sunsetJd, *day.nextSunriseJd};
    search.day = muhurtaDayOf(moments, varaIndexOfIsoWeekday(isoWeekdayOfUt(*sun.rise)));
    return search;
}

}  // namespace kd

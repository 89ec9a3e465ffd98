#include "ephemeris/muhurta_day.h"

#include "ephemeris/swe_api.h"

namespace kd {
namespace {

// Farther apart than this the moments belong to no ordinary day: the polar day or night lies
// between them.
constexpr double kLongestSpanDays = 2.0;

// A search that starts on the moment found would find it again.
constexpr double kPastOneCrossingDays = 1.0 / 1440.0;

// The last sunset before the sunrise, when no other sunrise lies between them.
NextCrossing previousSunset(const GeoPosition& place, double sunrise,
                            SunriseConvention convention) {
    // The day before, looked at a moment ago, ended at this sunrise: its sunset began the night.
    if (const std::optional<double> known = knownSunsetBefore(place, sunrise, convention))
        return {true, known, {}};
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

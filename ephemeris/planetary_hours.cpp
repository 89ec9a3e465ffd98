#include "ephemeris/planetary_hours.h"

#include "ephemeris/rise_set.h"
#include "ephemeris/swe_api.h"

namespace kd {

const char* hourRulerKey(HourRuler ruler) {
    switch (ruler) {
        case HourRuler::Saturn:
            return "saturn";
        case HourRuler::Jupiter:
            return "jupiter";
        case HourRuler::Mars:
            return "mars";
        case HourRuler::Sun:
            return "sun";
        case HourRuler::Venus:
            return "venus";
        case HourRuler::Mercury:
            return "mercury";
        case HourRuler::Moon:
            return "moon";
    }
    return "";
}

HourRuler weekdayRuler(int weekday) {
    constexpr HourRuler kRulers[7] = {HourRuler::Moon,    HourRuler::Mars,  HourRuler::Mercury,
                                      HourRuler::Jupiter, HourRuler::Venus, HourRuler::Saturn,
                                      HourRuler::Sun};
    return kRulers[(weekday + 6) % 7];
}

std::vector<PlanetaryHour> planetaryHoursOf(double sunriseJd, double sunsetJd, double nextSunriseJd,
                                            int weekday) {
    std::vector<PlanetaryHour> hours;
    hours.reserve(24);
    const int first = static_cast<int>(weekdayRuler(weekday));
    auto boundary = [&](int i) {
        if (i >= 24) return secondAtOrAfter(nextSunriseJd);
        const double from = i < 12 ? sunriseJd : sunsetJd;
        const double to = i < 12 ? sunsetJd : nextSunriseJd;
        return secondAtOrAfter(from + (to - from) * (i % 12) / 12.0);
    };
    for (int i = 0; i < 24; ++i) {
        hours.push_back({boundary(i), boundary(i + 1), static_cast<HourRuler>((first + i) % 7)});
    }
    return hours;
}

PlanetaryDay planetaryDay(const GeoPosition& place, qint64 dayStart, qint64 dayEnd,
                          const std::function<int(qint64)>& weekdayOfUt) {
    const RiseSetResult sun = riseSetIn(swe::kSun, place, dayStart, dayEnd);
    if (!sun.ok) return {false, {}, sun.error};
    return planetaryDay(place, sun.times, weekdayOfUt);
}

PlanetaryDay planetaryDay(const GeoPosition& place, const RiseSet& sun,
                          const std::function<int(qint64)>& weekdayOfUt) {
    PlanetaryDay day;
    if (!sun.riseJd) return day;
    const double sunrise = *sun.riseJd;
    // The day's first sunset is the first after sunrise unless it came before it.
    NextCrossing sunset{true, sun.setJd, {}};
    if (!sun.setJd || *sun.setJd < sunrise)
        sunset = nextRiseOrSet(swe::kSun, false, place, sunrise);
    if (!sunset.ok) return {false, {}, sunset.error};
    if (!sunset.jdUt || *sunset.jdUt - sunrise > 2) return day;
    const NextCrossing next = nextRiseOrSet(swe::kSun, true, place, *sunset.jdUt);
    if (!next.ok) return {false, {}, next.error};
    if (!next.jdUt || *next.jdUt - sunrise > 2) return day;
    day.hours = planetaryHoursOf(sunrise, *sunset.jdUt, *next.jdUt, weekdayOfUt(*sun.rise));
    return day;
}

}  // namespace kd

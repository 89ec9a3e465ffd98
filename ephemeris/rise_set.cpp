#include "ephemeris/rise_set.h"

#include "ephemeris/moon_change_finder.h"
#include "ephemeris/swe_api.h"

#include <cmath>

namespace kd {
namespace {

constexpr double kJdOfSecondZero = 2415018.5;  // 1899-12-30 00:00

}  // namespace

qint64 secondAtOrAfter(double jdUt) {
    // A library moment a few microseconds past a whole second belongs to that second's next one;
    // one that lands on it to within the Julian day's rounding belongs to it.
    const double seconds = (jdUt - kJdOfSecondZero) * 86400.0;
    return static_cast<qint64>(std::ceil(seconds - 1e-6));
}

NextCrossing nextRiseOrSet(int body, bool rise, const GeoPosition& place, double jdUt) {
    const swe::RiseOutcome r = swe::riseOrSet(jdUt, body, rise, place.latitude, place.longitude);
    return {r.ok, r.jdUt, r.error};
}

RiseSetResult riseSetIn(int body, const GeoPosition& place, qint64 from, qint64 to) {
    RiseSetResult result;
    const double jdFrom = julianDayOfSecond(from);
    for (const bool rise : {true, false}) {
        const NextCrossing next = nextRiseOrSet(body, rise, place, jdFrom);
        if (!next.ok) {
            result.ok = false;
            result.error = next.error;
            return result;
        }
        if (!next.jdUt) continue;
        const qint64 second = secondAtOrAfter(*next.jdUt);
        if (second >= to) continue;
        (rise ? result.times.rise : result.times.set) = second;
        (rise ? result.times.riseJd : result.times.setJd) = *next.jdUt;
    }
    return result;
}

}  // namespace kd

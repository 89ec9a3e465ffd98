#include "ephemeris/rise_set.h"

#include "ephemeris/moon_change_finder.h"
#include "ephemeris/swe_api.h"

#include <cmath>
#include <mutex>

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

NextCrossing nextRiseOrSet(int body, bool rise, const GeoPosition& place, double jdUt,
                           SunriseConvention convention) {
    // The library's last answer for each body and direction: a search that starts between the
    // last one's start and what it found finds the same moment (nothing lies between them). The
    // planetary hours' next sunrise is the next day's sunrise, the Moon's rise after midnight
    // often the next day's.
    struct Last {
        GeoPosition place;
        SunriseConvention convention = SunriseConvention::limb;
        double from = 0;
        double found = 0;
        bool valid = false;
    };
    static std::mutex mutex;
    static Last last[2][2];
    Last& slot = last[body == swe::kSun ? 0 : 1][rise ? 0 : 1];
    {
        const std::lock_guard lock(mutex);
        if (slot.valid && slot.place == place && slot.convention == convention &&
            jdUt >= slot.from && jdUt < slot.found)
            return {true, slot.found, {}};
    }
    const swe::RiseOutcome r = swe::riseOrSet(jdUt, body, rise, place.latitude, place.longitude,
                                              riseSearchBits(convention));
    if (r.ok && r.jdUt && (body == swe::kSun || body == swe::kMoon)) {
        const std::lock_guard lock(mutex);
        slot = {place, convention, jdUt, *r.jdUt, true};
    }
    return {r.ok, r.jdUt, r.error};
}

RiseSetResult riseSetIn(int body, const GeoPosition& place, qint64 from, qint64 to,
                        SunriseConvention convention) {
    RiseSetResult result;
    const double jdFrom = julianDayOfSecond(from);
    for (const bool rise : {true, false}) {
        const NextCrossing next = nextRiseOrSet(body, rise, place, jdFrom, convention);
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

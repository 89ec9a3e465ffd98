#pragma once

#include "base/bodies.h"
#include "base/geo_position.h"
#include "ephemeris/rise_set.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <vector>

namespace kd {

// The seven rulers in the Chaldean order in which they follow each other hour by hour; their
// machine keys are the body table's ("saturn" ... "moon").
inline constexpr std::array<Body, 7> kChaldeanOrder = {
    Body::saturn, Body::jupiter, Body::mars, Body::sonne, Body::venus, Body::merkur, Body::mond};

struct PlanetaryHour {
    qint64 start = 0;  // UT seconds since 1899-12-30 00:00, at or after the exact boundary
    qint64 end = 0;    // the next hour's start
    Body ruler = Body::sonne;
};

// The 24 hours of a planetary day from its sunrise (Julian day UT) to the first sunset after it
// and on to the next sunrise; the first hour's ruler is the ruler of sunrise's local weekday
// (1 = Monday .. 7 = Sunday).
std::vector<PlanetaryHour> planetaryHoursOf(double sunriseJd, double sunsetJd, double nextSunriseJd,
                                            int weekday);

struct PlanetaryDay {
    bool ok = true;
    std::vector<PlanetaryHour> hours;  // 24, or none when a sunrise or sunset is missing
    QString error;
};

// The planetary day that begins at the first sunrise of the local day [dayStart, dayEnd) (UT
// seconds); weekdayOfUt gives the local weekday (1 = Monday .. 7 = Sunday) of a UT second. None
// when that day has no sunrise, or no sunset and next sunrise follow within two days.
PlanetaryDay planetaryDay(const GeoPosition& place, qint64 dayStart, qint64 dayEnd,
                          const std::function<int(qint64)>& weekdayOfUt,
                          SunriseConvention convention = SunriseConvention::limb);

// The same from the day's first sunrise and sunset (riseSetIn, by the same convention), when
// they are known already.
PlanetaryDay planetaryDay(const GeoPosition& place, const RiseSet& sun,
                          const std::function<int(qint64)>& weekdayOfUt,
                          SunriseConvention convention = SunriseConvention::limb);

// The same when the day's sunset and next sunrise (sunDayAfter) are known already.
PlanetaryDay planetaryDay(const RiseSet& sun, const SunDay& day,
                          const std::function<int(qint64)>& weekdayOfUt);

}  // namespace kd

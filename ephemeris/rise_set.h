#pragma once

#include "base/geo_position.h"
#include "ephemeris/sunrise_convention.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace kd {

// Seconds count UT from 1899-12-30 00:00. A rise or set lies at the first whole second at or
// after the library's moment: from that second on the body's upper limb is up (or down).
struct RiseSet {
    std::optional<qint64> rise;
    std::optional<qint64> set;
    // The library's exact moments (Julian days UT), for the planetary hours.
    std::optional<double> riseJd;
    std::optional<double> setJd;
};

struct RiseSetResult {
    bool ok = true;
    RiseSet times;
    QString error;
};

// The first rise and the first set of the Sun (body 0) or the Moon (body 1) at from <= s < to:
// none where the body does not rise or set in that span.
RiseSetResult riseSetIn(int body, const GeoPosition& place, qint64 from, qint64 to,
                        SunriseConvention convention = SunriseConvention::limb);

// The library's next rise (or set) after a Julian day UT by the convention; none when it finds
// none.
struct NextCrossing {
    bool ok = true;
    std::optional<double> jdUt;
    QString error;
};
NextCrossing nextRiseOrSet(int body, bool rise, const GeoPosition& place, double jdUt,
                           SunriseConvention convention = SunriseConvention::limb);

// The day that begins at a sunrise: its sunset and the sunrise after it (Julian days UT), as the
// planetary hours and the day's windows divide it. Both or neither: neither where the day has no
// sunrise, or its sunset or next sunrise lies more than two days after the sunrise.
struct SunDay {
    bool ok = true;
    std::optional<double> sunsetJd;
    std::optional<double> nextSunriseJd;
    QString error;
};

// The day of the local day's first sunrise (sun, found by riseSetIn with the same convention):
// the first sunset after that sunrise (the local day's own, unless it came before the sunrise)
// and the next sunrise after it. Searched once for all that divide the day.
SunDay sunDayAfter(const GeoPosition& place, const RiseSet& sun, SunriseConvention convention);

// The whole second at or after a Julian day UT.
qint64 secondAtOrAfter(double jdUt);

}  // namespace kd

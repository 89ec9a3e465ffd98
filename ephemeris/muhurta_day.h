#pragma once

#include "base/geo_position.h"
#include "ephemeris/muhurta.h"
#include "ephemeris/rise_set.h"
#include "ephemeris/sunrise_convention.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace kd {

struct MuhurtaSearch {
    bool ok = true;
    std::optional<MuhurtaDay> day;  // none when a sunrise or sunset is missing
    QString error;                  // the library's text when it failed
};

// The vara and the windows of the day that begins at the local day's first sunrise (sun, found
// by riseSetIn with the same convention): the sunset after it, the next sunrise and the sunset
// that began the night before, each within two days, or none. isoWeekdayOfUt gives the local
// weekday (1 = Monday .. 7 = Sunday) of a UT second.
MuhurtaSearch muhurtaDayAt(const GeoPosition& place, const RiseSet& sun,
                           const std::function<int(qint64)>& isoWeekdayOfUt,
                           SunriseConvention convention);

// The same when the day's sunset and next sunrise (sunDayAfter) are known already: only the
// sunset before the sunrise is searched.
MuhurtaSearch muhurtaDayAt(const GeoPosition& place, const RiseSet& sun, const SunDay& day,
                           const std::function<int(qint64)>& isoWeekdayOfUt,
                           SunriseConvention convention);

}  // namespace kd

#pragma once

#include "ephemeris/event_kinds.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace kd {

// Every perigee (or apogee, by the kind) of the Moon at from <= s < to (whole seconds of UT from
// 1899-12-30 00:00): the first whole second at or after the extreme of its true geocentric
// distance, with that distance in km. Appended in time order; false with the library's text
// when it gave no position.
bool findMoonDistanceExtremes(EventKind kind, qint64 from, qint64 to, std::vector<EventEntry>& out,
                              QString* error);

// Kilometres in one astronomical unit (IAU 2012).
inline constexpr double kKmPerAu = 149597870.7;

}  // namespace kd

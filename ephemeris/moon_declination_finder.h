#pragma once

#include "ephemeris/event_kinds.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace kd {

// Every turn of the Moon's declination at from <= s < to (whole seconds of UT from 1899-12-30
// 00:00): for Ascending its minima, from which it climbs, for Descending its maxima. The turn is
// where the library's declination speed (true positions on the true equator of date) changes
// sign, given as the first whole second at or after it. Appended in time order; false with the
// library's text when it gave no position.
bool findMoonDeclinationTurns(EventKind kind, qint64 from, qint64 to, std::vector<EventEntry>& out,
                              QString* error);

}  // namespace kd

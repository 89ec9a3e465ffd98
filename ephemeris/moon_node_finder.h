#pragma once

#include "ephemeris/event_kinds.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace kd {

// Every crossing of the ecliptic by the Moon at from <= s < to (whole seconds of UT from
// 1899-12-30 00:00): where its ecliptic latitude (true positions) changes sign, as the first
// whole second at or after it, with the node (north when the latitude turns positive). Appended
// in time order; false with the library's text when it gave no position.
bool findMoonNodeCrossings(qint64 from, qint64 to, std::vector<EventEntry>& out, QString* error);

}  // namespace kd

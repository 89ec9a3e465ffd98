#pragma once

#include "timebase/time_zone_facade.h"

#include <QtGlobal>

namespace kd {

// Whole-second forms of the wall-time view (timebase/wall_time.h).

// The user's local wall-clock second of a UT second (both counted from 1899-12-30 00:00), for
// the labels of the moon event searches and the moon calendar, with the offset the zone's
// history gives for that instant: inside the repeated autumn hour the second pass reads as
// standard time.
qint64 localSecondOfUt(const TimeZoneFacade& zone, qint64 utSecond);

// The UT second of a local wall-clock second, as a chosen moment reads it: in the repeated autumn
// hour its first pass, in the spring gap the reading with the offset before the switch.
qint64 utSecondOfLocal(const TimeZoneFacade& zone, qint64 localSecond);

}  // namespace kd

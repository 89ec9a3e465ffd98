#pragma once

#include "base/ut_moment.h"
#include "timebase/time_zone_facade.h"
#include "timebase/zone_record.h"

#include <QtGlobal>

namespace kd {

// The local wall clock's reading of a moment: the one view of local time made from a moment in
// UT, by the offset the zone's history gives for that instant. Inside a repeated autumn hour the
// second pass reads as standard time.
struct WallTime {
    qint64 second = 0;    // whole seconds since 1899-12-30 on the local wall clock
    double fraction = 0;  // of the next second, the UT moment's own
    ZoneMoment zone;      // the offset in force and the daylight verdict
};

WallTime wallTimeOf(const TimeZoneFacade& zone, UtMoment ut);

// The moment a local wall-clock reading names, as a chosen moment reads it: in a repeated autumn
// hour its first pass, in the spring gap the reading with the offset before the switch; with the
// zone at that reading.
struct ChosenInstant {
    UtMoment ut;
    ZoneMoment zone;
};

ChosenInstant utMomentOfWall(const TimeZoneFacade& zone, qint64 localSecond);

}  // namespace kd

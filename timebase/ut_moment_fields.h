#pragma once

#include "base/ut_moment.h"
#include "timebase/date_value.h"

namespace kd {

// The moment a UT calendar reading names, whole seconds; fields out of range carry over.
inline UtMoment utMomentOf(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0) {
    return {joinSeconds({year, month, day, hour, minute, second}), 0};
}

// The moment a date-time value in UT names, to the nearest second as every date-time value is read.
inline UtMoment utMomentOfDateValue(double value) {
    return {toSeconds(value), 0};
}

// The date-time value a moment's whole second reads as, for the texts that show it.
inline double utDateValueOf(UtMoment ut) {
    return fromSeconds(ut.second);
}

}  // namespace kd

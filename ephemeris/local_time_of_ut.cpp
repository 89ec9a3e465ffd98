/*
 * Thin wrappers over the wall-time view that keep only the second of its results.
 */
#include "ephemeris/local_time_of_ut.h"

#include "timebase/wall_time.h"

namespace kd {

qint64 localSecondOfUt(const TimeZoneFacade& zone, qint64 ut) {
    return wallTimeOf(zone, {.second = ut}).second;
}

qint64 utSecondOfLocal(const TimeZoneFacade& zone, qint64 local) {
    return utMomentOfWall(zone, local).ut.second;
}

}  // namespace kd

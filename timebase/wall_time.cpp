#include "timebase/wall_time.h"

namespace kd {

WallTime wallTimeOf(const TimeZoneFacade& zone, UtMoment ut) {
    const ZoneMoment at = zone.zoneAtUt(ut.second);
    return {ut.second + at.offset, ut.fraction, at};
}

ChosenInstant utMomentOfWall(const TimeZoneFacade& zone, qint64 localSecond) {
    const ZoneMoment at = zone.zoneAtLocal(localSecond);
    return {{.second = localSecond - at.offset}, at};
}

}  // namespace kd

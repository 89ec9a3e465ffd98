#include "ephemeris/local_time_of_ut.h"

#include "timebase/date_value.h"

namespace kd {

qint64 localSecondOfUt(const TimeZoneFacade& zone, qint64 ut) {
    return ut + zone.zoneAtUt(ut).offset;
}

qint64 utSecondOfLocal(const TimeZoneFacade& zone, qint64 local) {
    return local - zone.zoneAtLocal(local).offset;
}

}  // namespace kd

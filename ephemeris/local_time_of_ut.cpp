#include "ephemeris/local_time_of_ut.h"

#include "timebase/date_value.h"

namespace kd {

qint64 localSecondOfUt(const TimeZoneFacade& zone, AppState& state, qint64 ut) {
    // The rules of the UT moment's year: real zones switch nowhere near New Year, so the local
    // year, a few hours off at most, has the same answer. One reading of the record.
    state.chosenLocal = fromSeconds(ut);
    const ChosenZone z = zone.chosenZoneAt(zone.clock().nowLocal());
    const qint64 standard = ut + qint64(z.standardOffset) * 60;
    const qint64 daylight = ut + qint64(z.daylightOffset) * 60;
    if (!z.daylightExists) return standard;
    // The switches in UT: the daylight date is read on the standard clock, the standard date
    // on the daylight clock.
    const qint64 toDaylight = toSeconds(z.firstDaylight) - qint64(z.standardOffset) * 60;
    const qint64 toStandard = toSeconds(z.firstStandard) - qint64(z.daylightOffset) * 60;
    if (toDaylight < toStandard) return toDaylight <= ut && ut < toStandard ? daylight : standard;
    if (toStandard < toDaylight) return toStandard <= ut && ut < toDaylight ? standard : daylight;
    return standard;  // rules that yield no date, as the chosen moment reads them
}

qint64 utSecondOfLocal(const TimeZoneFacade& zone, AppState& state, qint64 local) {
    const ChosenZone z = zone.chosenZoneAt(zone.clock().nowLocal());
    const qint64 standard = local - qint64(z.standardOffset) * 60;
    const qint64 daylight = local - qint64(z.daylightOffset) * 60;
    // Daylight time first: it is the first pass of a repeated hour.
    if (localSecondOfUt(zone, state, daylight) == local) return daylight;
    if (localSecondOfUt(zone, state, standard) == local) return standard;
    // In the spring gap the clock still ran on the offset before the switch: standard time.
    return standard;
}

}  // namespace kd

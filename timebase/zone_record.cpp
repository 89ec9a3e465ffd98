#include "timebase/zone_record.h"

#include "timebase/date_value.h"
#include "timebase/daylight_rules.h"

namespace kd {
namespace {

int offsetOf(const TimeZoneInformation& r, bool daylight) {
    return -(r.Bias + (daylight ? r.DaylightBias : r.StandardBias)) * 60;
}

}  // namespace

ZoneMoment ZoneSource::atLocal(qint64 local) const {
    const TimeZoneInformation r = read(fromSeconds(local)).record;
    const DaylightVerdict verdict = decideDaylight(r, local);
    return {offsetOf(r, verdict == DaylightVerdict::Ja), verdict};
}

// Daylight time holds at an instant when its local reading is daylight time both by the
// standard and by the daylight offset: the first rules out the hour before the spring switch,
// the second the hour after the autumn one.
ZoneMoment ZoneSource::atUt(qint64 ut) const {
    const TimeZoneInformation r = read(fromSeconds(ut)).record;
    const DaylightVerdict asStandard = decideDaylight(r, ut + offsetOf(r, false));
    const DaylightVerdict asDaylight = decideDaylight(r, ut + offsetOf(r, true));
    if (asStandard == DaylightVerdict::Ja && asDaylight == DaylightVerdict::Ja)
        return {offsetOf(r, true), DaylightVerdict::Ja};
    const DaylightVerdict other = asStandard == DaylightVerdict::Ja ? asDaylight : asStandard;
    return {offsetOf(r, false), other};
}

ZoneReading FixedZoneSource::read(double presentLocal) const {
    return {record_, decideDaylight(record_, toSeconds(presentLocal)) == DaylightVerdict::Ja};
}

}  // namespace kd

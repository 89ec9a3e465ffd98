#include "timebase/zone_record.h"

#include "timebase/date_value.h"
#include "timebase/daylight_rules.h"

namespace kd {

ZoneReading FixedZoneSource::read(double presentLocal) const {
    return {record_, decideDaylight(record_, toSeconds(presentLocal)) == DaylightVerdict::Ja};
}

}  // namespace kd

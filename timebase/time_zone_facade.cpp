#include "timebase/time_zone_facade.h"

#include "timebase/date_value.h"
#include "timebase/wall_time.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace kd {
namespace {

// Minutes east of Greenwich from the record's west-counting biases. Real records always fit
// 16 bits; a hand-made one that does not is held at the limit rather than wrapped.
std::int16_t offsetEast(std::int32_t bias, std::int32_t periodBias) {
    const std::int64_t east = -(std::int64_t(bias) + periodBias);
    return std::int16_t(std::clamp<std::int64_t>(east, std::numeric_limits<std::int16_t>::min(),
                                                 std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

TimeZoneFacade::TimeZoneFacade(const ZoneSource& zone, const Clock& clock)
    : zone_(zone), clock_(clock) {}

double TimeZoneFacade::GMTTimeAt(double presentLocal) const {
    const ZoneReading r = zone_.read(presentLocal);
    const std::int16_t bias =
        offsetEast(r.record.Bias, r.daylightNow ? r.record.DaylightBias : r.record.StandardBias);
    // The record counts whole minutes; the zone's history also has offsets with seconds (local
    // mean time, Monrovia until 1972). Where it names the same offset to the minute, its exact
    // seconds count, so that the moment follows the tz database to the second.
    qint64 offsetSeconds = qint64(bias) * 60;
    const int exact = zone_.atLocal(toSeconds(presentLocal)).offset;
    if (std::abs(exact - offsetSeconds) < 60) offsetSeconds = exact;
    return addSeconds(presentLocal, -offsetSeconds);
}

double TimeZoneFacade::localOf(double utcDateValue) const {
    return fromSeconds(wallTimeOf(*this, {.second = toSeconds(utcDateValue)}).second);
}

}  // namespace kd

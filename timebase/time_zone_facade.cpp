#include "timebase/time_zone_facade.h"

#include "timebase/date_value.h"
#include "timebase/daylight_rules.h"
#include "timebase/wall_time.h"

#include <algorithm>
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

int yearOf(qint64 localSecond) {
    return splitSeconds(localSecond).year;
}

}  // namespace

double TransitionDate(const SystemTime& rule, int year) {
    return fromSeconds(transitionLocalSeconds(rule, year).value_or(0));
}

TimeZoneFacade::TimeZoneFacade(const AppState& state, const ZoneSource& zone, const Clock& clock)
    : state_(state), zone_(zone), clock_(clock) {}

TimeZoneInformation TimeZoneFacade::recordNow() const {
    return zone_.read(clock_.nowLocal()).record;
}

std::int16_t TimeZoneFacade::CurrentBias() const {
    const ZoneReading r = zone_.read(clock_.nowLocal());
    return offsetEast(r.record.Bias, r.daylightNow ? r.record.DaylightBias : r.record.StandardBias);
}

double TimeZoneFacade::GMTTime() const {
    return GMTTimeAt(clock_.nowLocal());
}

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

std::int16_t TimeZoneFacade::StandardBias2() const {
    const TimeZoneInformation r = recordNow();
    return offsetEast(r.Bias, r.StandardBias);
}

std::int16_t TimeZoneFacade::DaylightBias2() const {
    const TimeZoneInformation r = recordNow();
    return offsetEast(r.Bias, r.DaylightBias);
}

bool TimeZoneFacade::DaylightSavingExists2() const {
    return recordNow().DaylightDate.wMonth != 0;
}

double TimeZoneFacade::FirstDateDaylight2() const {
    return TransitionDate(recordNow().DaylightDate, yearOf(state_.chosenLocalSecond));
}

double TimeZoneFacade::FirstDateStandard2() const {
    return TransitionDate(recordNow().StandardDate, yearOf(state_.chosenLocalSecond));
}

double TimeZoneFacade::localOf(double utcDateValue) const {
    return fromSeconds(wallTimeOf(*this, {.second = toSeconds(utcDateValue)}).second);
}

ChosenZone TimeZoneFacade::chosenZoneAt(double presentLocal) const {
    const TimeZoneInformation r = zone_.read(presentLocal).record;
    const int year = yearOf(state_.chosenLocalSecond);
    return {offsetEast(r.Bias, r.StandardBias), offsetEast(r.Bias, r.DaylightBias),
            r.DaylightDate.wMonth != 0, TransitionDate(r.DaylightDate, year),
            TransitionDate(r.StandardDate, year)};
}

}  // namespace kd

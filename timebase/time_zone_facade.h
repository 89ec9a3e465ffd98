#pragma once

#include "timebase/clock.h"
#include "timebase/zone_record.h"

namespace kd {

// Local time to Universal Time in the user's zone, and back. It knows the zone and the clock
// only, nothing the user chose. Every call reads the zone afresh, so a change of the user's zone
// takes effect at the next call.
class TimeZoneFacade {
  public:
    TimeZoneFacade(const ZoneSource& zone, const Clock& clock);

    // The Universal Time (date-time value) of a local reading of the present the caller has
    // already taken, so that the clock labels show the local time and the UT of one and the same
    // second; the offset is the one the zone's record gives for the present.
    double GMTTimeAt(double presentLocal) const;

    // The zone at a chosen local wall-clock moment (seconds since 1899-12-30), from the zone's
    // history at that moment: the offset to subtract for UT and the daylight verdict. A local
    // time that occurs twice reads as its first pass (daylight time); one that the clock skips
    // reads with the offset before the switch.
    ZoneMoment zoneAtLocal(qint64 localSeconds) const { return zone_.atLocal(localSeconds); }
    // The same for an instant of Universal Time (seconds since 1899-12-30 00:00 UT).
    ZoneMoment zoneAtUt(qint64 utSeconds) const { return zone_.atUt(utSeconds); }

    // The local wall-clock time (date-time value) of an instant of Universal Time (date-time
    // value), with the offset in force at that instant. Whole seconds, as every date-time value.
    double localOf(double utcDateValue) const;

    const Clock& clock() const { return clock_; }
    const ZoneSource& zoneSource() const { return zone_; }

  private:
    const ZoneSource& zone_;
    const Clock& clock_;
};

}  // namespace kd

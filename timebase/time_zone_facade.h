#pragma once

#include "base/app_state.h"
#include "timebase/clock.h"
#include "timebase/zone_record.h"

#include <cstdint>

namespace kd {

// The date-time (local wall clock) of a recurring transition rule in a given year;
// 0 for a rule whose wDay is not 1..5.
double TransitionDate(const SystemTime& rule, int year);

// What the chosen moment needs of the zone, taken from one reading of the record: the values of
// StandardBias2, DaylightBias2, DaylightSavingExists2, FirstDateDaylight2 and FirstDateStandard2.
struct ChosenZone {
    std::int16_t standardOffset = 0;
    std::int16_t daylightOffset = 0;
    bool daylightExists = false;
    double firstDaylight = 0;
    double firstStandard = 0;
};

// Local time to Universal Time. Offsets are minutes east of Greenwich. Every property reads the
// zone record afresh, so a change of the user's zone takes effect at the next call.
class TimeZoneFacade {
  public:
    TimeZoneFacade(const AppState& state, const ZoneSource& zone, const Clock& clock);

    std::int16_t CurrentBias() const;
    double GMTTime() const;
    std::int16_t StandardBias2() const;
    std::int16_t DaylightBias2() const;
    bool DaylightSavingExists2() const;
    double FirstDateDaylight2() const;  // of the year of the chosen local time
    double FirstDateStandard2() const;

    // GMTTime for a local reading the caller has already taken, so that the clock labels show
    // the local time and the UT of one and the same second.
    double GMTTimeAt(double presentLocal) const;

    // The five "2" properties from one reading of the record made at presentLocal; the
    // transition dates are those of the year of the chosen local time. The chosen moment is rebuilt
    // hundreds of times per moon event search, so it reads the record once per rebuild.
    ChosenZone chosenZoneAt(double presentLocal) const;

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

  private:
    TimeZoneInformation recordNow() const;

    const AppState& state_;
    const ZoneSource& zone_;
    const Clock& clock_;
};

}  // namespace kd

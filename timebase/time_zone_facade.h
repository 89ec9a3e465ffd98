#pragma once

#include "app/state/app_state.h"
#include "timebase/clock.h"
#include "timebase/zone_record.h"

#include <cstdint>

namespace kd {

// The date-time (local wall clock) of a recurring transition rule in a given year;
// 0 for a rule whose wDay is not 1..5.
double TransitionDate(const SystemTime& rule, int year);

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
    double FirstDateDaylight2() const;  // of the year of chosenLocal
    double FirstDateStandard2() const;

    const Clock& clock() const { return clock_; }

private:
    const AppState& state_;
    const ZoneSource& zone_;
    const Clock& clock_;
};

}  // namespace kd

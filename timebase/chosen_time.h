#pragma once

#include "base/app_state.h"
#include "base/time_offsets.h"
#include "timebase/chosen_time_view.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"

#include <QString>

namespace kd {

// The chosen moment: a base moment plus six signed offsets, rebuilt by gmtPre with its own
// daylight-saving verdict, which goes to a view. The timetable and the moon event searches step
// it.
class ChosenTime {
  public:
    ChosenTime(AppState& state, const TimeZoneFacade& zone, const Clock& clock,
               ChosenTimeView& view);

    void gmtPre();
    void voralleaufnull();

    // Moves the offset of one unit by delta (stopping at the ends of int) and rebuilds the
    // chosen moment.
    void step(TimeUnit unit, int delta);

    // The timetable's twelve named steps.
    void vorJahr() { step(TimeUnit::Year, 1); }
    void zurückJahr() { step(TimeUnit::Year, -1); }
    void vorMonat() { step(TimeUnit::Month, 1); }
    void zurückMonat() { step(TimeUnit::Month, -1); }
    void vorTag() { step(TimeUnit::Day, 1); }
    void zurückTag() { step(TimeUnit::Day, -1); }
    void vorStunde() { step(TimeUnit::Hour, 1); }
    void zurückStunde() { step(TimeUnit::Hour, -1); }
    void vorMinute() { step(TimeUnit::Minute, 1); }
    void zurückMinute() { step(TimeUnit::Minute, -1); }
    void vorSekunde() { step(TimeUnit::Second, 1); }
    void zurückSekunde() { step(TimeUnit::Second, -1); }

    double baseTime() const { return baseTime_; }
    const TimeZoneFacade& zone() const { return zone_; }

  private:
    qint64 offsetMoment(qint64 base) const;

    AppState& state_;
    const TimeZoneFacade& zone_;
    const Clock& clock_;
    ChosenTimeView& view_;
    double baseTime_ = 0;
};

}  // namespace kd

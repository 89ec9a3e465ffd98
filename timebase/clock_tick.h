#pragma once

#include "base/app_state.h"
#include "timebase/clock.h"
#include "timebase/clock_view.h"
#include "timebase/time_zone_facade.h"

namespace kd {

// The main window's clock tick without its timer: computes the clock's texts from the present UT
// (live) or from the chosen moment (timetable), hands them to a view and sets the
// moment the pass computes.
// The caller enables the scheduler afterwards.
class ClockTick {
  public:
    // The texts of the last tick, as shown.
    using Shown = ClockShown;

    ClockTick(AppState& state, const TimeZoneFacade& zone, const Clock& clock, ClockView& view);
    void tick();
    const Shown& shown() const { return shown_; }

  private:
    AppState& state_;
    const TimeZoneFacade& zone_;
    const Clock& clock_;
    ClockView& view_;
    Shown shown_;
};

}  // namespace kd

#pragma once

#include "base/app_state.h"
#include "base/daily_display.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"

namespace kd {

// The main window's clock tick without its timer: writes LabelNowD, LabelNowT (blue in timetable
// mode), labelgmt and calcTime from the present UT (live) or from the chosen moment (timetable).
// The caller enables the scheduler afterwards.
class ClockTick {
public:
  // The three texts of the last tick, as shown.
  struct Shown {
      QString date;  // LabelNowD; empty in timetable mode
      QString time;  // LabelNowT
      QString gmt;   // labelgmt
  };

    ClockTick(AppState& state, const TimeZoneFacade& zone, const Clock& clock,
              DailyDisplay& display);
    void tick();
    const Shown& shown() const { return shown_; }

  private:
    void show();

    AppState& state_;
    const TimeZoneFacade& zone_;
    const Clock& clock_;
    DailyDisplay& display_;
    Shown shown_;
};

// The six CalcTime texts of a date-time value.
CalcTime calcTimeOf(double value);

}  // namespace kd

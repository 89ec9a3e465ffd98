#pragma once

#include "base/app_state.h"
#include "timebase/clock.h"
#include "timebase/weekday_view.h"

namespace kd {

// The weekday of the displayed moment and its ruling planet's picture, computed for the live clock
// or the chosen moment and handed to a view.
class Weekday {
  public:
    Weekday(const AppState& state, const Clock& clock, WeekdayView& view);

    void wochentagber();
    int lastWeekday() const { return lastWeekday_; }  // 1 = Monday .. 7 = Sunday; 0 before
    // The weekday of the last computation; weekday 0 and empty texts before the first.
    WeekdayShown shown() const;
    // The label's text for the last weekday ("Mo."); empty before the first.
    QString lastText() const;

  private:
    const AppState& state_;
    const Clock& clock_;
    WeekdayView& view_;
    int lastWeekday_ = 0;
};

}  // namespace kd

#pragma once

#include "base/app_state.h"
#include "base/daily_display.h"
#include "timebase/clock.h"

namespace kd {

// The weekday of the displayed moment ("LabelWochentag") and its ruling planet's picture
// ("imgwochentag").
class Weekday {
public:
    Weekday(const AppState& state, const Clock& clock, DailyDisplay& display);

    void wochentagber();
    int lastWeekday() const { return lastWeekday_; }  // 1 = Monday .. 7 = Sunday; 0 before
    // The label's text for the last weekday ("Mo."); empty before the first.
    QString lastText() const;

  private:
    const AppState& state_;
    const Clock& clock_;
    DailyDisplay& display_;
    int lastWeekday_ = 0;
};

}  // namespace kd

#pragma once

#include "base/daily_display.h"
#include "timebase/weekday_view.h"

namespace kd {

// Writes the weekday into the main window: "LabelWochentag" and the ruler's picture
// "imgwochentag".
class WeekdayPresenter : public WeekdayView {
  public:
    explicit WeekdayPresenter(DailyDisplay& display) : display_(display) {}
    void showWeekday(const WeekdayShown& shown) override;

  private:
    DailyDisplay& display_;
};

}  // namespace kd

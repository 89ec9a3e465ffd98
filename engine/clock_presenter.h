#pragma once

#include "base/daily_display.h"
#include "timebase/clock_view.h"

namespace kd {

// Writes the clock into the main window: "LabelNowD", "LabelNowT" (blue for the chosen moment)
// and "labelgmt".
class ClockPresenter : public ClockView {
  public:
    explicit ClockPresenter(DailyDisplay& display) : display_(display) {}
    void showClock(const ClockShown& shown) override;

  private:
    DailyDisplay& display_;
};

}  // namespace kd

#pragma once

#include "base/daily_display.h"
#include "timebase/chosen_time_view.h"

namespace kd {

// Writes the chosen moment's daylight-saving verdict into the main window's
// "lblCurrentTimezone2" ("Ja", "Nein" or "Normalzeit").
class ChosenTimePresenter : public ChosenTimeView {
  public:
    explicit ChosenTimePresenter(DailyDisplay& display) : display_(display) {}
    void showChosenTime(const ChosenTimeShown& shown) override;

  private:
    DailyDisplay& display_;
};

}  // namespace kd

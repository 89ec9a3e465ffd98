#pragma once

#include "base/app_state.h"
#include "base/daily_display.h"

namespace kd {

// Copies the current location into the main window: the name and coordinate labels, and the
// decimal-degree boxes "geolat"/"geolon" that the houses read. A hemisphere letter other than
// N/S (E/W) leaves its box as it was. A location that fails the place rules is shown as stored,
// the name label says which field is wrong, the boxes keep their text, and
// AppState::locationProblem tells the houses not to use it.
class LocationMirror {
  public:
    LocationMirror(AppState& state, DailyDisplay& display);
    void tick();

  private:
    AppState& state_;
    DailyDisplay& display_;
};

}  // namespace kd

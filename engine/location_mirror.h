#pragma once

#include "base/app_state.h"
#include "base/daily_display.h"

namespace kd {

// Copies the current location into the main window: the name and coordinate labels, and the
// decimal-degree boxes "geolat"/"geolon" that the houses read. A hemisphere letter other than
// N/S (E/W) leaves its box as it was.
class LocationMirror {
  public:
    LocationMirror(const AppState& state, DailyDisplay& display);
    void tick();

  private:
    const AppState& state_;
    DailyDisplay& display_;
};

}  // namespace kd

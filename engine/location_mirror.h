#pragma once

#include "base/app_state.h"
#include "base/daily_display.h"
#include "base/geo_position.h"

#include <optional>

namespace kd {

// Checks the current location once per tick and turns it into AppState::location, the position
// the houses use; then writes the main window's name and coordinate labels and the hidden
// decimal-degree boxes "geolat"/"geolon" from it (nothing reads those back). A location that
// fails the place rules is shown as stored, the name label says which field is wrong, the
// position and the boxes stay as they were, and AppState::locationProblem tells the houses not
// to use it.
// Where the houses are computed: the location as last mirrored, or none while it cannot be used.
std::optional<GeoPosition> housePlaceOf(const AppState& state);

class LocationMirror {
  public:
    LocationMirror(AppState& state, DailyDisplay& display);
    // True when the position or the verdict on the location changed.
    bool tick();

  private:
    AppState& state_;
    DailyDisplay& display_;
};

}  // namespace kd

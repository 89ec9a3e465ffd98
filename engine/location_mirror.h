#pragma once

#include "base/app_state.h"
#include "base/daily_display.h"
#include "base/geo_position.h"
#include "base/path_watch.h"

#include <QElapsedTimer>

#include <functional>
#include <optional>
#include <string>

namespace kd {

// Checks the current location once per tick and turns it into AppState::location, the position
// the houses use; then writes the main window's name and coordinate labels and the hidden
// decimal-degree boxes "geolat"/"geolon" from it (nothing reads those back). A location that
// fails the place rules is shown as stored, the name label says which field is wrong, the
// position and the boxes stay as they were, and AppState::locationProblem tells the houses not
// to use it.
// Where the houses are computed: the location as last mirrored, or none while it cannot be used.
std::optional<GeoPosition> housePlaceOf(const AppState& state);

//
// A location the mirror has checked is checked against the place rules again only when it
// changes, and when its zone's file may have changed under the running program (the rules read
// that file): the kernel's watch on it says so; where no watch can be set (or the file is not
// there), the location is checked again once a minute. In between a tick writes the labels (which
// show what they show already) and compares.
class LocationMirror {
  public:
    static constexpr qint64 kRecheckMs = 60 * 1000;

    // The milliseconds of a monotonic clock (tests move it); a running one unless given. Without
    // the zone watch the minute alone decides, as where the system gives no watch.
    LocationMirror(AppState& state, DailyDisplay& display, std::function<qint64()> monotonicMs = {},
                   bool watchZone = true);
    // True when the position or the verdict on the location changed.
    bool tick();

  private:
    AppState& state_;
    DailyDisplay& display_;
    std::function<qint64()> monotonicMs_;
    QElapsedTimer running_;
    std::optional<PlaceRecord> checked_;  // the location last checked, when, and the verdict
    qint64 checkedAtMs_ = 0;
    std::optional<QString> verdict_;
    bool watchZone_ = true;
    PathWatch zoneWatch_;
    std::string zonePath_;  // the file the watch is on; empty for none

    bool checkIsDue(const PlaceRecord& place, qint64 now) const;
    void watchZoneOf(const PlaceRecord& place);
};

}  // namespace kd

#pragma once

#include "base/geo_position.h"
#include "base/place_record.h"
#include "base/time_offsets.h"
#include "base/ut_moment.h"

#include <QString>

#include <cstdint>

namespace kd {

// What the user chose and where the program stands: the moment, its offsets, the location, which
// windows are open. Everything more than one window or procedure reads; nothing a pass or a
// search computed (that lives in their results). The program holds exactly one instance
// for its whole run (made in main and handed to every window); tests make their own.
struct AppState {
    // Places and location.
    PlaceRecord currentLocation;
    PlaceRecord selectedPlace;
    QString placesDbFile;
    bool locationWindowOpen = false;
    // Why the current location cannot be used (a stored value no real place has); empty when
    // it can. The houses are not computed while it is set.
    QString locationProblem;
    // Where the houses are computed: the current location as checked once and turned into
    // decimal degrees (the headless mode may give its own).
    GeoPosition location;

    // Time.
    bool liveMode = false;
    bool timetableOpen = false;
    std::int64_t calcStep = 0;     // counts one step per 3 s for as long as the program runs
    UtMoment calcTime;             // the moment the next pass computes
    UtMoment chosenUtc;            // the chosen moment
    qint64 chosenLocalSecond = 0;  // the chosen moment on the local wall clock, whole seconds
                                   // since 1899-12-30 as the wall-time view counts them
    TimeOffsets offsets;           // the chosen moment's distance from its base
};

}  // namespace kd

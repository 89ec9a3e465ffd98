#pragma once

#include "base/bodies.h"
#include "base/geo_position.h"
#include "base/place_record.h"
#include "base/time_offsets.h"
#include "base/ut_moment.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kd {

// Everything more than one window or procedure reads. The program holds exactly one instance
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

    // Calculation results and inputs.
    Positions positions;
    std::int32_t moonSignEnd = 0;
    std::int32_t phaseEnd = 0;
    std::int32_t nakshatraEnd = 0;
    std::int32_t prevMoonSign = 0;
    std::int32_t prevPhaseEnd = 0;
    std::int32_t prevNakshatraEnd = 0;
    std::array<double, 13> cuspArcsec{};  // indices 1..12; 0 unused
    double jdUt = 0;
    double jdEt = 0;

    // Moon event searches.
    bool moonSearchActive = false;
    bool phaseSearchActive = false;
    bool nakshatraSearchActive = false;
    QString moonChangeText;
    QString phaseEndText;
    QString nakshatraChangeText;
};

}  // namespace kd

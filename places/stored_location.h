#pragma once

#include "base/geo_position.h"
#include "base/place_record.h"

#include <QString>

#include <optional>

namespace kd {

// The current location as the program loads it at start, and where it lies.
struct StoredLocation {
    PlaceRecord record;
    GeoPosition position;  // decimal degrees, as the houses take them
};

// What reading the stored location gave: the location, or the message to show instead.
struct StoredLocationReading {
    std::optional<StoredLocation> location;
    QString problem;  // empty when the location was read
};

// The first row of the location database, checked by the place rules. A database that cannot be
// read or holds no row, or a stored place that fails the rules, gives the message why.
StoredLocationReading readStoredLocation();

}  // namespace kd

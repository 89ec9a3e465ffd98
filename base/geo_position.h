#pragma once

namespace kd {

// A place on the Earth as the computation takes it: decimal degrees, north and east positive.
// Made once from a checked stored place (or the command line); nothing reads it back from a text.
struct GeoPosition {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoPosition&) const = default;
};

}  // namespace kd

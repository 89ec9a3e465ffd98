#pragma once

#include <QtGlobal>

#include <variant>

namespace kd {

// What a sky event carries beyond its kind, body, index and times.

// Where a body's retrograde mark goes at a station.
enum class StationDirection { Retrograde, Direct };

struct StationDetail {
    StationDirection direction = StationDirection::Retrograde;
    bool operator==(const StationDetail&) const = default;
};

// The Moon's true geocentric distance at the perigee's or apogee's second.
struct DistanceDetail {
    double distanceKm = 0;
    bool operator==(const DistanceDetail&) const = default;
};

// The eclipse as the place sees it; the event's start and end are its visible start and end.
enum class EclipseType { Total, Annular, Hybrid, Partial, Penumbral };

struct EclipseDetail {
    EclipseType type = EclipseType::Partial;
    // Solar: the fraction of the Sun's diameter covered; lunar: the umbral magnitude, for a
    // penumbral eclipse the penumbral one.
    double magnitude = 0;
    // The library's maximum for the place (its rise or set where the greatest eclipse is below
    // the horizon), as the first whole second at or after it.
    qint64 maximum = 0;
    bool maximumVisible = false;
    bool operator==(const EclipseDetail&) const = default;
};

// The node at which the Moon crosses the ecliptic: north going from south to north latitude.
enum class NodeDirection { North, South };

struct NodeDetail {
    NodeDirection direction = NodeDirection::North;
    bool operator==(const NodeDetail&) const = default;
};

// Nothing for the kinds without extra data.
using EventDetail =
    std::variant<std::monostate, StationDetail, DistanceDetail, EclipseDetail, NodeDetail>;

}  // namespace kd

#pragma once

#include "base/geo_position.h"
#include "base/place_record.h"

#include <QString>

#include <optional>

namespace kd {

// The geographic position of a stored place as the houses take it: the degrees plus the minutes'
// share of a degree cut (not rounded) to hundredths, so 53°35' N is 53.58 and 74°00' W is -74.
// None when a hemisphere letter is neither N/S nor E/W. The place rules are checked elsewhere,
// once, before the position is made.
std::optional<GeoPosition> geoPositionOf(const PlaceRecord& place);

// A coordinate of a position as the hidden boxes "geolat"/"geolon" show it: "53.58", "-74.00".
QString coordinateBoxText(double degrees);

}  // namespace kd

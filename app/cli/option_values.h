#pragma once

#include "app/cli/given_options.h"
#include "base/geo_position.h"
#include "base/ut_moment.h"

#include <QString>

#include <optional>

namespace kd {

// "YYYY-MM-DD HH:MM:SS" in UT as the moment it names. None when the text does not have that form
// or names no real date and clock time of the Gregorian calendar (February 30th, hour 24); for
// the latter, *illegalDate says so, as one line's ending.
std::optional<UtMoment> parseUtText(const QString& text, QString* illegalDate = nullptr);

// A coordinate in decimal degrees with "." as decimal point, as on the command line; none when
// it does not read or lies beyond ±limit.
std::optional<double> parseDegrees(const QString& text, double limit);

// --lat and --lon, in every mode that takes a place: both or neither. The place they name (none
// when neither is given), or why they are refused: one given without the other, or a value that
// is no coordinate within its range.
std::optional<QString> readPlace(const GivenOptions& line, std::optional<GeoPosition>& place);

}  // namespace kd

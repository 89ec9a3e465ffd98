#pragma once

#include "base/calc_time.h"

#include <QString>

#include <optional>

namespace kd {

// "YYYY-MM-DD HH:MM:SS" cut into the six texts of a CalcTime; whether the date exists is for the
// calendar check of the pass to say ("Illegal Date").
std::optional<CalcTime> parseUtText(const QString& text);

// A coordinate in decimal degrees with "." as decimal point, as on the command line; none when
// it does not read or lies beyond ±limit.
std::optional<double> parseDegrees(const QString& text, double limit);

}  // namespace kd

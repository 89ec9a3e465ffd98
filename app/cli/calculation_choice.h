#pragma once

#include "app/cli/given_options.h"
#include "ephemeris/almanac.h"
#include "ephemeris/calculation_options.h"

#include <QString>

#include <optional>

namespace kd {

// The house system, ayanamsa and zodiac of a run without window: --houses, --ayanamsa and
// --zodiac when given, else the settings file, else the defaults. A value in the settings file
// the program cannot use is named on standard error and the default used; a bad --houses,
// --ayanamsa or --zodiac gives the one-line German message of its refusal (exit code 2).
std::optional<QString> readCalculationOptions(const GivenOptions& line,
                                              CalculationOptions& options);

// The almanac's settings of a run without window (the void-of-course rule): the settings file's,
// else the defaults. A value there the program cannot use is named on standard error once.
AlmanacSettings readAlmanacSettings();

}  // namespace kd

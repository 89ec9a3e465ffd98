#pragma once

#include "ephemeris/calculation_options.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kd {

// The house system and ayanamsa of a run without window: --houses and --ayanamsa when given,
// else the settings file, else the defaults. A value in the settings file the library does not
// know is named on standard error and the default used; a bad --houses or --ayanamsa gives none
// with the one-line German message in *error (exit code 2).
std::optional<CalculationOptions> calculationOptionsOf(const QStringList& arguments,
                                                       QString* error);

}  // namespace kd

#pragma once

#include "ephemeris/calculation_options.h"

#include <QString>
#include <QStringList>

namespace kd {

// The house system and the ayanamsa the user chose, group [Berechnung] of the settings file:
// hausSystem = the library's house letter, ayanamsa = the library's sidereal mode number.
struct CalculationSettings {
    CalculationOptions options;  // the defaults wherever the file holds no usable value
    QStringList problems;        // one message per value the program cannot use
};

// Reads the group; a value the library does not know is logged and named in problems, and the
// default stands in for it. The file itself is never changed by reading.
CalculationSettings readCalculationSettings(const QString& file);

// Keeps the choice in the file (its other groups and keys stay as they are). False with a
// message in *error when the file cannot be written.
bool writeCalculationSettings(const QString& file, char houseSystem, std::int32_t ayanamsa,
                              QString* error);

}  // namespace kd

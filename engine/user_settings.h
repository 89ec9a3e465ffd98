#pragma once

#include "engine/alert_settings.h"
#include "ephemeris/almanac.h"
#include "ephemeris/calculation_options.h"

namespace kd {

// Everything the user chose that outlives a run, as one value. The program reads it from the
// settings file at start and when a settings window saves, and hands it (or the part a piece
// needs) down; nothing below the program's edge reads the file itself.
struct UserSettings {
    CalculationOptions calculation;  // the house system, the ayanamsa and the zodiac are kept
    AlmanacSettings almanac;
    AlertSettings alerts;

    bool operator==(const UserSettings&) const = default;
};

}  // namespace kd

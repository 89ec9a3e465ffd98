#pragma once

#include "app/cli/given_options.h"
#include "base/geo_position.h"
#include "ephemeris/calculation_options.h"
#include "ephemeris/sunrise_convention.h"

#include <QDate>
#include <QString>

#include <optional>

namespace kd {

// kalvora-daily --almanac [--date YYYY-MM-DD] [--at "YYYY-MM-DD HH:MM:SS"] [--lat DEG --lon DEG]
//                         [--ayanamsa N] [--sunrise limb|centre|hindu]
struct AlmanacRequest {
    std::optional<double> presentLocal;  // --at: decides which day is today; else the system's
    CalculationOptions calculation;
    std::optional<QDate> date;                 // else today in the user's zone
    std::optional<GeoPosition> place;          // else the stored location
    std::optional<SunriseConvention> sunrise;  // --sunrise; else the settings file's

    bool operator==(const AlmanacRequest&) const = default;
};

// The almanac's request from the options given, or the one-line German message of its refusal in
// *error.
std::optional<AlmanacRequest> readAlmanacRequest(const GivenOptions& line, QString* error);

}  // namespace kd

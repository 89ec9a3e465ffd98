#pragma once

#include "app/cli/given_options.h"
#include "base/geo_position.h"
#include "engine/moon_month.h"
#include "ephemeris/calculation_options.h"

#include <QString>

#include <optional>

namespace kd {

// kalvora-daily --month YYYY-MM --pdf FILE [--lat DEG --lon DEG] [--zodiac tropical|sidereal]
//               [--ayanamsa N]
struct MonthRequest {
    int year = 2000;
    int month = 1;
    QString pdfFile;
    std::optional<GeoPosition> place;  // else the stored location
    CalculationOptions calculation;    // the zodiac, and the ayanamsa of the sidereal one

    bool operator==(const MonthRequest&) const = default;
};

// The month's request from the options given, or the one-line German message of its refusal
// in *error.
std::optional<MonthRequest> readMonthRequest(const GivenOptions& line, QString* error);

}  // namespace kd

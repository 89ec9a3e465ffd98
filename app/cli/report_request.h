#pragma once

#include "app/cli/given_options.h"
#include "base/geo_position.h"
#include "base/ut_moment.h"
#include "ephemeris/calculation_options.h"

#include <QString>

#include <optional>

namespace kd {

// kalvora-daily --json [--ut "YYYY-MM-DD HH:MM:SS" | --local "YYYY-MM-DD HH:MM:SS"]
//                      [--at "YYYY-MM-DD HH:MM:SS"] [--lat DEG --lon DEG] [--houses L] [--ayanamsa
//                      N]
struct ReportRequest {
    std::optional<GeoPosition> place;    // else the stored location (0°/0° for --ut)
    std::optional<double> presentLocal;  // --at: the present as a local reading; else the system's
    CalculationOptions calculation;
    std::optional<UtMoment> ut;         // one pass at this moment: no clock, no searches
    std::optional<double> chosenLocal;  // --local: the wall time the timetable steps to

    bool operator==(const ReportRequest&) const = default;
};

// The report's request from the options given, or the one-line German message of its refusal in
// *error.
std::optional<ReportRequest> readReportRequest(const GivenOptions& line, QString* error);

}  // namespace kd

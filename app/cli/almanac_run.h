#pragma once

#include "app/cli/almanac_request.h"

namespace kd {

// kalvora-daily --almanac [--date YYYY-MM-DD] [--lat DEG --lon DEG]: the day's almanac as one
// JSON object on stdout (default: today in the user's zone, the stored location). Exit code 3
// for a day the ephemeris files do not cover or an unusable stored location.
int runAlmanac(const AlmanacRequest& request);

}  // namespace kd

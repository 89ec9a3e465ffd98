#pragma once

#include "app/cli/calendar_options.h"

namespace kd {

// kalvora-daily --calendar --from YYYY-MM-DD --days N [--format ics|json]: every change of sign,
// nakshatra and phase step in the user's zone from local midnight of --from for N days, on
// stdout. Exit code 3 for a period the ephemeris files do not cover; nothing
// on stdout then.
int runCalendar(const CalendarOptions& options);

}  // namespace kd

#pragma once

#include "app/cli/report_request.h"

namespace kd {

// kalvora-daily --json: runs one pass without any window and prints one JSON object. --local
// computes the pass at a chosen local wall time as the timetable would, stepped there from the
// present (--at or the clock), and adds "chosenUt".
int runHeadless(const ReportRequest& request);

}  // namespace kd

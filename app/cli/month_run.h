#pragma once

#include "app/cli/month_request.h"

namespace kd {

// kalvora-daily --month YYYY-MM --pdf FILE: the gardener's month for the place in the user's
// zone as one A4 landscape PDF page. Exit code 1 when the file cannot be written (no file is
// left then), 3 for a month the ephemeris files do not cover or an unusable stored location.
// Needs a QGuiApplication (fonts), but no display.
int runMonth(const MonthRequest& request);

}  // namespace kd

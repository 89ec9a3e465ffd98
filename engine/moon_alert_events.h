#pragma once

#include "ephemeris/calculation_options.h"

#include "engine/alert_event.h"

namespace kd {

// The changes of the lunar values among the alerts asked for (sign, nakshatra, phase step), at
// the seconds the main window changes, with the Moon calendar's texts.
UpcomingEvents moonAlertEvents(qint64 fromUt, qint64 toUt, const std::vector<Alert>& alerts,
                               CalculationOptions options = {});

}  // namespace kd

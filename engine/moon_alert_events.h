#pragma once

#include "ephemeris/calculation_options.h"

#include "engine/alert_event.h"
#include "ephemeris/moon_change_finder.h"

namespace kd {

// The Moon's changes of sign, nakshatra and phase step among the kinds asked for, at the seconds
// the main window changes, with the Moon calendar's texts.
UpcomingEvents moonAlertEvents(qint64 fromUt, qint64 toUt, const std::vector<AlertKind>& kinds,
                               CalculationOptions options = {});

}  // namespace kd

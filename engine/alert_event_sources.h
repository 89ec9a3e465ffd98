#pragma once

#include "ephemeris/calculation_options.h"

#include "base/geo_position.h"
#include "engine/alert_event.h"
#include "ephemeris/moon_change_finder.h"

#include <functional>

namespace kd {

// The changes of the almanac that depend on the place: the void-of-course Moon (AlertKind::VocStart
// with its end, AlertKind::VocEnd) and sunrise and sunset. The almanac's event engine is not part
// of the program yet, so this finds none; it is the one function that will hand them on.
UpcomingEvents almanacAlertEvents(qint64 fromUt, qint64 toUt, const std::vector<AlertKind>& kinds,
                                  const GeoPosition& place);

// What the alerts of the running program are armed from: the Moon's changes and the almanac's,
// merged. place and options are asked each time the changes are fetched, so a new location or
// calculation setting counts from the next fetch (AlertArming::refetch).
UpcomingEventSource programAlertEventSource(std::function<GeoPosition()> place,
                                            std::function<CalculationOptions()> options);

}  // namespace kd

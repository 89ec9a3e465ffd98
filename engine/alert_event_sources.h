#pragma once

#include "ephemeris/calculation_options.h"

#include "base/geo_position.h"
#include "engine/alert_event.h"
#include "ephemeris/almanac.h"

#include <functional>

namespace kd {

// The alerts asked for of every kind that is no lunar value: the void-of-course Moon's start
// (with its end) and end, sunrise and sunset at the place, the start of Rahu kalam and Abhijit,
// each as the calendar finds it. localOf, the user's wall clock of a UT second, gives the
// weekday of a sunrise (the place's mean solar time without it).
UpcomingEvents almanacAlertEvents(qint64 fromUt, qint64 toUt, const std::vector<Alert>& alerts,
                                  const GeoPosition& place, const CalculationOptions& options,
                                  const AlmanacSettings& almanac,
                                  const std::function<qint64(qint64)>& localOf = {});

// What the alerts of the running program are armed from: the Moon's changes and the almanac's,
// merged. place, options and almanac are asked each time the changes are fetched, so a new
// location or setting counts from the next fetch (AlertArming::refetch).
UpcomingEventSource programAlertEventSource(std::function<GeoPosition()> place,
                                            std::function<CalculationOptions()> options,
                                            std::function<AlmanacSettings()> almanac,
                                            std::function<qint64(qint64)> localOf = {});

}  // namespace kd

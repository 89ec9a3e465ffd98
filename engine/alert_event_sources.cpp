#include "engine/alert_event_sources.h"

#include "engine/moon_alert_events.h"

namespace kd {

UpcomingEvents almanacAlertEvents(qint64 /*fromUt*/, qint64 /*toUt*/,
                                  const std::vector<AlertKind>& /*kinds*/,
                                  const GeoPosition& /*place*/) {
    return {};
}

UpcomingEventSource programAlertEventSource(std::function<GeoPosition()> place,
                                            std::function<CalculationOptions()> options) {
    return [place = std::move(place), options = std::move(options)](
               qint64 fromUt, qint64 toUt, const std::vector<AlertKind>& kinds) {
        UpcomingEvents all =
            moonAlertEvents(fromUt, toUt, kinds, options ? options() : CalculationOptions{});
        UpcomingEvents almanac =
            almanacAlertEvents(fromUt, toUt, kinds, place ? place() : GeoPosition{});
        all.events.insert(all.events.end(), almanac.events.begin(), almanac.events.end());
        if (all.error.isEmpty()) all.error = almanac.error;
        return all;
    };
}

}  // namespace kd

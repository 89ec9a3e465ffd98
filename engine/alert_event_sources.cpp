#include "engine/alert_event_sources.h"

#include "engine/moon_alert_events.h"
#include "ephemeris/day_calendar.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace kd {
namespace {

// A void-of-course Moon lasts at most about two and a half days; one that began this long before
// the range may still end inside it.
constexpr qint64 kLongestVoidSeconds = 3 * 86400;

bool asked(const std::vector<Alert>& alerts, Alert alert) {
    return std::find(alerts.begin(), alerts.end(), alert) != alerts.end();
}

bool inRange(qint64 second, qint64 fromUt, qint64 toUt) {
    return second >= fromUt && second < toUt;
}

}  // namespace

UpcomingEvents almanacAlertEvents(qint64 fromUt, qint64 toUt, const std::vector<Alert>& alerts,
                                  const GeoPosition& place, const CalculationOptions& options,
                                  const AlmanacSettings& almanac,
                                  const std::function<qint64(qint64)>& localOf) {
    UpcomingEvents out;
    CalendarRequest request;
    bool ends = false;  // an end is asked for: an event that began before the range may end in it
    for (const EventKindInfo& row : kEventKinds) {
        if (row.finder == EventFinder::LunarChanges) continue;  // the Moon's own alerts
        const bool start = asked(alerts, {row.kind, EventEdge::Start});
        const bool end = alertsItsEnd(row) && asked(alerts, {row.kind, EventEdge::End});
        if (!start && !end) continue;
        request.kinds.push_back(row.kind);
        ends = ends || end;
    }
    if (request.kinds.empty()) return out;
    request.fromUt = ends ? fromUt - kLongestVoidSeconds : fromUt;
    request.toUt = toUt;
    request.place = place;
    request.vocClassical = almanac.vocClassical;
    request.sunrise = almanac.sunrise;
    // The alert writes its own local time; the calendar's serves the weekday of a sunrise.
    const std::function<qint64(qint64)> meanSolar = [lon = place.longitude](qint64 ut) {
        return ut + qint64(std::lround(lon * 240.0));
    };
    const MoonCalendar calendar = calendarOf(request, options, localOf ? localOf : meanSolar);

    for (const CalendarEntry& entry : calendar.entries) {
        const EventEntry& e = entry.event;
        const Alert start{e.kind, EventEdge::Start};
        if (asked(alerts, start) && inRange(e.start, fromUt, toUt))
            out.events.push_back({start, e.start, eventKindShownName(e.kind), e.end});
        const Alert end{e.kind, EventEdge::End};
        if (eventKindInfo(e.kind).hasEnd && asked(alerts, end) && e.end &&
            inRange(*e.end, fromUt, toUt)) {
            out.events.push_back({end, *e.end,
                                  QCoreApplication::translate("kd::AlertEvents", "%1 endet")
                                      .arg(eventKindShownName(e.kind)),
                                  std::nullopt});
        }
    }
    if (!calendar.complete) out.error = calendar.error;
    return out;
}

UpcomingEventSource programAlertEventSource(std::function<GeoPosition()> place,
                                            std::function<CalculationOptions()> options,
                                            std::function<AlmanacSettings()> almanac,
                                            std::function<qint64(qint64)> localOf) {
    return [place = std::move(place), options = std::move(options), almanac = std::move(almanac),
            localOf = std::move(localOf)](qint64 fromUt, qint64 toUt,
                                          const std::vector<Alert>& kinds) {
        const CalculationOptions chosen = options ? options() : CalculationOptions{};
        UpcomingEvents all = moonAlertEvents(fromUt, toUt, kinds, chosen);
        UpcomingEvents ofDays =
            almanacAlertEvents(fromUt, toUt, kinds, place ? place() : GeoPosition{}, chosen,
                               almanac ? almanac() : AlmanacSettings{}, localOf);
        all.events.insert(all.events.end(), ofDays.events.begin(), ofDays.events.end());
        if (all.error.isEmpty()) all.error = ofDays.error;
        return all;
    };
}

}  // namespace kd

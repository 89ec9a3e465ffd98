#include "engine/alert_event_sources.h"

#include "engine/moon_alert_events.h"
#include "ephemeris/day_calendar.h"
#include "ephemeris/sky_event_texts.h"

#include <QCoreApplication>

#include <algorithm>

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

// The node crossing says which node; the other kinds are told by their name.
QString startSummaryOf(const EventEntry& e) {
    if (e.kind == EventKind::Node) {
        const QString title = skyEventTexts(e).summary;
        if (!title.isEmpty()) return title;
    }
    return eventKindShownName(e.kind);
}

}  // namespace

UpcomingEvents almanacAlertEvents(qint64 fromUt, qint64 toUt, const std::vector<Alert>& alerts,
                                  const GeoPosition& place, const CalculationOptions& options,
                                  const AlmanacSettings& almanac) {
    UpcomingEvents out;
    CalendarRequest request;
    bool ends = false;  // an end is asked for: an event that began before the range may end in it
    for (const EventKindInfo& row : kEventKinds) {
        if (row.finder == EventFinder::LunarChanges) continue;  // the Moon's own alerts
        const bool start = asked(alerts, startAlertOf(row.kind));
        const bool end = row.hasEnd && asked(alerts, {row.kind, EventEdge::End});
        if (!start && !end) continue;
        request.kinds.push_back(row.kind);
        ends = ends || row.hasEnd;
    }
    if (request.kinds.empty()) return out;
    request.fromUt = ends ? fromUt - kLongestVoidSeconds : fromUt;
    request.toUt = toUt;
    request.place = place;
    request.vocClassical = almanac.vocClassical;
    // The alert writes its own local time; the calendar's is not needed.
    const MoonCalendar calendar = calendarOf(request, options, [](qint64 ut) { return ut; });

    for (const CalendarEntry& entry : calendar.entries) {
        const EventEntry& e = entry.event;
        const Alert start = startAlertOf(e.kind);
        if (asked(alerts, start) && inRange(e.start, fromUt, toUt))
            out.events.push_back({start, e.start, startSummaryOf(e), e.end});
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
                                            std::function<AlmanacSettings()> almanac) {
    return [place = std::move(place), options = std::move(options), almanac = std::move(almanac)](
               qint64 fromUt, qint64 toUt, const std::vector<Alert>& kinds) {
        const CalculationOptions chosen = options ? options() : CalculationOptions{};
        UpcomingEvents all = moonAlertEvents(fromUt, toUt, kinds, chosen);
        UpcomingEvents ofDays =
            almanacAlertEvents(fromUt, toUt, kinds, place ? place() : GeoPosition{}, chosen,
                               almanac ? almanac() : AlmanacSettings{});
        all.events.insert(all.events.end(), ofDays.events.begin(), ofDays.events.end());
        if (all.error.isEmpty()) all.error = ofDays.error;
        return all;
    };
}

}  // namespace kd

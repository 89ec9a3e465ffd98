#include "engine/moon_alert_events.h"

#include "ephemeris/event_engine.h"
#include "ephemeris/moon_change_texts.h"
#include "ephemeris/swe_api.h"

#include <algorithm>

namespace kd {

UpcomingEvents moonAlertEvents(qint64 fromUt, qint64 toUt, const std::vector<Alert>& alerts,
                               CalculationOptions options) {
    UpcomingEvents out;
    std::vector<EventKind> kinds;  // in the table's order, as the calendar searches them
    for (const Alert alert : kAlerts) {
        if (eventKindInfo(alert.kind).finder != EventFinder::LunarChanges) continue;
        if (std::find(alerts.begin(), alerts.end(), alert) == alerts.end()) continue;
        kinds.push_back(alert.kind);
    }
    if (kinds.empty()) return out;
    swe::setEphePath(swe::epheFolder());
    const EventEngine engine(options);
    // A span reaching past the files is refused whole, not cut short at their end.
    if (auto problem = engine.finder().coverageProblem(fromUt - 1, toUt)) {
        out.error = *problem;
        return out;
    }
    for (const EventKind kind : kinds) {
        std::vector<EventEntry> found;
        const bool complete = engine.changes(kind, fromUt, toUt, found, &out.error);
        for (const EventEntry& e : found) {
            out.events.push_back(
                {{kind, EventEdge::Start}, e.start, moonChangeTexts(kind, e.index).summary, {}});
        }
        if (!complete) break;
    }
    return out;
}

}  // namespace kd

/*
 * Gathers every event of the requested kinds in a span: one EventEngine built from the options
 * searches each kind in turn, and each found entry is stored with its start, end and eclipse
 * maximum turned into wall-clock seconds by localOf, before one sort over all kinds.
 */
#include "ephemeris/day_calendar.h"

#include "ephemeris/event_engine.h"
#include "ephemeris/swe_api.h"

namespace kd {

MoonCalendar calendarOf(const CalendarRequest& r, const CalculationOptions& options,
                        const std::function<qint64(qint64)>& localOf) {
    MoonCalendar calendar;
    swe::setEphePath(swe::epheFolder());
    const EventEngine engine(options);
    const EventQuery query{r.fromUt, r.toUt, r.place, r.vocClassical, r.sunrise, localOf};
    for (const EventKind kind : r.kinds) {
        std::vector<EventEntry> found;
        // A failed search returns at once with the entries of the earlier kinds, the error text,
        // and complete still false.
        if (!engine.find(kind, query, found, &calendar.error)) return calendar;
        for (const EventEntry& e : found) {
            std::optional<qint64> localEnd;
            if (e.end) localEnd = localOf(*e.end);
            std::optional<qint64> localMaximum;
            if (const auto* eclipse = std::get_if<EclipseDetail>(&e.detail))
                localMaximum = localOf(eclipse->maximum);
            calendar.entries.push_back({e, localOf(e.start), localEnd, localMaximum});
        }
    }
    calendar.complete = true;
    sortCalendarEntries(calendar.entries);
    return calendar;
}

}  // namespace kd

#include "ephemeris/moon_calendar.h"

#include "ephemeris/event_engine.h"
#include "ephemeris/lunar_tables.h"
#include "ephemeris/moon_change_texts.h"
#include "ephemeris/swe_api.h"

#include <algorithm>

namespace kd {

void sortCalendarEntries(std::vector<CalendarEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CalendarEntry& a, const CalendarEntry& b) {
                         if (a.event.start != b.event.start) return a.event.start < b.event.start;
                         return eventKindOrder(a.event.kind) < eventKindOrder(b.event.kind);
                     });
}

MoonCalendar moonCalendar(qint64 fromUt, qint64 toUt, const std::function<qint64(qint64)>& localOf,
                          CalculationOptions options) {
    MoonCalendar calendar;
    swe::setEphePath(swe::epheFolder());
    const EventEngine engine(options);
    // A span reaching past the files is refused whole, not cut short at their end.
    if (auto problem = engine.finder().coverageProblem(fromUt - 1, toUt)) {
        calendar.error = *problem;
        return calendar;
    }
    calendar.complete = true;
    for (const EventKindInfo& row : kEventKinds) {
        if (!row.calendarDefault) continue;
        std::vector<EventEntry> found;
        if (!engine.find(row.kind, {fromUt, toUt, {}, false}, found, &calendar.error)) {
            calendar.complete = false;
            break;
        }
        for (const EventEntry& e : found)
            calendar.entries.push_back({e, localOf(e.start), std::nullopt});
    }
    sortCalendarEntries(calendar.entries);
    return calendar;
}

QString moonChangeName(EventKind kind, int index) {
    return moonChangeTexts(kind, index).name;
}

QString moonChangeShownName(EventKind kind, int index) {
    return moonChangeTexts(kind, index).shownName;
}

}  // namespace kd

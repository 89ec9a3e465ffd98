/*
 * Sorts calendar entries and forwards name lookups to moonChangeTexts, taking its machine or shown
 * name.
 */
#include "ephemeris/moon_calendar.h"

#include "ephemeris/lunar_tables.h"
#include "ephemeris/moon_change_texts.h"

#include <algorithm>

namespace kd {

void sortCalendarEntries(std::vector<CalendarEntry>& entries) {
    // The sort is stable, so entries equal in both start and kind keep the order they were added
    // in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CalendarEntry& a, const CalendarEntry& b) {
                         if (a.event.start != b.event.start) return a.event.start < b.event.start;
                         return eventKindOrder(a.event.kind) < eventKindOrder(b.event.kind);
                     });
}

QString moonChangeName(EventKind kind, int index) {
    return moonChangeTexts(kind, index).name;
}

QString moonChangeShownName(EventKind kind, int index) {
    return moonChangeTexts(kind, index).shownName;
}

}  // namespace kd

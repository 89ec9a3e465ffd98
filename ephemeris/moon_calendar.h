#pragma once

#include "ephemeris/event_kinds.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace kd {

// One event of a calendar: the event in UT, and its start and end on the user's wall clock.
struct CalendarEntry {
    EventEntry event;
    qint64 localStart = 0;
    std::optional<qint64> localEnd;
    std::optional<qint64> localMaximum;  // an eclipse's maximum on the wall clock
};

struct MoonCalendar {
    std::vector<CalendarEntry> entries;  // sorted by time, then in the order of kEventKinds
    bool complete = false;               // false: the library gave no position (see error)
    QString error;
};

// Sorts by start, events of the same second in the order of kEventKinds.
void sortCalendarEntries(std::vector<CalendarEntry>& entries);

// The name of a sign, nakshatra or phase step as the window writes it, without leading blanks:
// "Widder", "2. Bharani", "1.abnehmende", "Vollmond"; yogas and karanas by their Sanskrit names
// ("Vishkambha", "Bava").
// German in every language: machine output (the JSON `name`) uses it.
QString moonChangeName(EventKind kind, int index);

// The same name as a person reads it in the program's language ("Aries" in English); the
// transliterated names stay as they are.
QString moonChangeShownName(EventKind kind, int index);

}  // namespace kd

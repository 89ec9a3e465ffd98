#pragma once

#include "ephemeris/moon_calendar.h"

#include <QByteArray>

namespace kd {

// The entries as a JSON array sorted by time: {"kind", "index", "name", "ut", "local"}, and
// "end" (UT) for the kinds that have one.
QByteArray moonCalendarJson(const std::vector<CalendarEntry>& entries);

// The name of an entry as the JSON gives it, in every language: the lunar value's name, or the
// kind's name ("Mond ohne Kurs", "Sonnenaufgang" ...).
QString calendarEntryName(const EventEntry& entry);

// An entry's title for a person, in the program's language: "Mond im Widder", "Sonnenaufgang" ...
QString calendarEntryTitle(const EventEntry& entry);

}  // namespace kd

#pragma once

#include "ephemeris/moon_calendar.h"

#include <QByteArray>

namespace kd {

// The changes as a JSON array sorted by time: {"kind", "index", "name", "ut", "local"}, and
// "end" (UT) for the void-of-course Moon.
QByteArray moonCalendarJson(const std::vector<MoonChange>& changes);

// "sign", "nakshatra", "phase", "yoga" or "karana".
const char* moonChangeKindKey(MoonChangeKind kind);

// The calendar's kinds as --kinds and the JSON name them: "sign" .. "karana", "voc", "sunrise",
// "sunset", "moonrise", "moonset"; kAllCalendarKinds in that order.
const char* calendarKindKey(CalendarKind kind);
inline constexpr CalendarKind kAllCalendarKinds[] = {
    CalendarKind::Sign,     CalendarKind::Nakshatra, CalendarKind::Phase,   CalendarKind::Yoga,
    CalendarKind::Karana,   CalendarKind::Voc,       CalendarKind::Sunrise, CalendarKind::Sunset,
    CalendarKind::Moonrise, CalendarKind::Moonset};

// The name of an entry as the JSON gives it, in every language: the lunar value's name,
// "Mond ohne Kurs", "Sonnenaufgang" ...
QString calendarEntryName(const MoonChange& change);

// An entry's title for a person, in the program's language: "Mond im Widder", "Sonnenaufgang" ...
QString calendarEntryTitle(const MoonChange& change);

}  // namespace kd

#pragma once

#include "ephemeris/moon_calendar.h"
#include "ephemeris/moon_change_texts.h"

#include <QByteArray>

namespace kd {

// The changes as an iCalendar file (RFC 5545): one VEVENT per change with DTSTART in UTC, a UID
// made of kind, index and UT, a German SUMMARY and CATEGORIES by kind; lines folded at 75 octets
// and ended with CRLF. stampUt (seconds since 1899-12-30, UT) is the DTSTAMP of every event.
QByteArray moonCalendarIcs(const std::vector<CalendarEntry>& entries, qint64 stampUt);

// A content line folded at 75 octets (never inside a UTF-8 character), CRLF at the end of
// every physical line.
QByteArray foldedContentLine(const QByteArray& line);

}  // namespace kd

/*
 * Builds an iCalendar text from the calendar entries. Every line goes through foldedContentLine,
 * which breaks it at the octet limit and ends each physical line with CRLF; text values pass
 * through escapedText first. Each entry becomes one VEVENT with DTSTART and DTEND in UT, while its
 * description names the local times the entry carries.
 */
#include "app/cli/moon_calendar_ics.h"

#include "app/cli/moon_calendar_json.h"
#include "ephemeris/moon_change_texts.h"
#include "ephemeris/sky_event_texts.h"
#include "timebase/date_value.h"

#include <QCoreApplication>
#include <QLocale>

namespace kd {
namespace {

// The octet limit of one physical line, the CRLF not counted.
constexpr int kMaxOctets = 75;

// Second count in the UTC form, e.g. 2026-12-16 09:05:07 becomes "20261216T090507Z".
QByteArray utcStamp(qint64 second) {
    const DateFields f = splitSeconds(second);
    return QString::asprintf("%04d%02d%02dT%02d%02d%02dZ", f.year, f.month, f.day, f.hour, f.minute,
                             f.second)
        .toLatin1();
}

// "16.12.2026 09:05:07", as the window writes a date and a time.
QString localText(qint64 second) {
    const DateFields f = splitSeconds(second);
    return QString::asprintf("%02d.%02d.%04d %02d:%02d:%02d", f.day, f.month, f.year, f.hour,
                             f.minute, f.second);
}

// TEXT values escape backslash, semicolon, comma and line breaks.
QByteArray escapedText(const QString& text) {
    QByteArray out;
    // Works on UTF-8 octets: the escaped characters are all ASCII, and no octet of a multi-octet
    // character equals one of them, so such characters pass through whole.
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == ';' || c == ',') out += '\\';
        // Only "\n" becomes the two-character escape; a carriage return is copied as it is.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

QByteArray foldedContentLine(const QByteArray& line) {
    QByteArray out;
    qsizetype start = 0;
    int room = kMaxOctets;  // the first line holds 75 octets, the others a blank and 74
    // Example: a 160-octet ASCII line gives 75 octets, then 74 after the blank, then the last 11,
    // in three physical lines.
    while (line.size() - start > room) {
        qsizetype end = start + room;
        // Back to the start of a UTF-8 character (continuation octets are 10xxxxxx).
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
        out += line.mid(start, end - start);
        out += "\r\n ";
        start = end;
        // Every later physical line begins with the blank that marks a continuation, so it holds
        // one octet fewer.
        room = kMaxOctets - 1;
    }
    out += line.mid(start);
    out += "\r\n";
    return out;
}

QByteArray moonCalendarIcs(const std::vector<CalendarEntry>& entries, qint64 stampUt) {
    QByteArray out;
    auto line = [&out](const QByteArray& text) { out += foldedContentLine(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Kalvora Daily//Mondkalender//DE");
    line("CALSCALE:GREGORIAN");
    line("METHOD:PUBLISH");
    line("X-WR-CALNAME:" +
         escapedText(QCoreApplication::translate("kd::CalendarText", "Mondkalender")));
    // One stamp for all events, so every event in the file shares the same DTSTAMP.
    const QByteArray stamp = utcStamp(stampUt);
    for (const CalendarEntry& c : entries) {
        const EventEntry& e = c.event;
        const QByteArray start = utcStamp(e.start);
        const EventKindInfo& row = eventKindInfo(e.kind);
        // A lunar value change gets the description that names the value shown from its second on.
        const bool value = row.category == EventCategory::LunarValue;
        const QString local = localText(c.localStart);
        line("BEGIN:VEVENT");
        // Ingresses and stations of two bodies may share a second.
        const bool byBody =
            e.body && (e.kind == EventKind::Ingress || e.kind == EventKind::Station);
        // The body key and a dash enter the UID only for ingresses and stations that have a body,
        // keeping two such events in one second apart; other kinds use kind, index and start
        // alone.
        const QByteArray body = byBody ? QByteArray(bodyInfo(*e.body).key.data(),
                                                    qsizetype(bodyInfo(*e.body).key.size())) +
                                             '-'
                                       : QByteArray();
        line("UID:" + eventKindKey(e.kind).toLatin1() + '-' + QByteArray::number(e.index) + '-' +
             body + start + "@kalvora-daily");
        line("DTSTAMP:" + stamp);
        line("DTSTART:" + start);
        if (e.end) line("DTEND:" + utcStamp(*e.end));
        line("SUMMARY:" + escapedText(calendarEntryTitle(e)));
        QString description;
        const auto* eclipse = std::get_if<EclipseDetail>(&e.detail);
        // An eclipse gets the long description only when both its local end and its local maximum
        // are known; otherwise it falls through to the cases below.
        if (eclipse && c.localEnd && c.localMaximum) {
            description =
                QCoreApplication::translate("kd::CalendarText",
                                            "Ortszeit %1 bis %2; %3, Größe %4, Maximum %5")
                    .arg(local, localText(*c.localEnd), eclipseTypeShownName(eclipse->type),
                         QLocale().toString(eclipse->magnitude, 'f', 4),
                         localText(*c.localMaximum));
            if (!eclipse->maximumVisible) {
                description +=
                    QLatin1String("; ") +
                    QCoreApplication::translate("kd::CalendarText", "Maximum unter dem Horizont");
            }
        } else if (value) {
            description =
                QCoreApplication::translate("kd::CalendarText",
                                            "Ortszeit %1: ab dieser Sekunde zeigt Kalvora Daily %2")
                    .arg(local, moonChangeShownName(e.kind, e.index));
        } else if (c.localEnd) {
            description = QCoreApplication::translate("kd::CalendarText", "Ortszeit %1 bis %2")
                              .arg(local, localText(*c.localEnd));
        } else {
            description = QCoreApplication::translate("kd::CalendarText", "Ortszeit %1").arg(local);
        }
        line("DESCRIPTION:" + escapedText(description));
        // The kind's one name is its category.
        line("CATEGORIES:" + escapedText(eventKindShownName(e.kind)));
        // TRANSPARENT marks the events as not taking up time in a calendar's free/busy view.
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

}  // namespace kd

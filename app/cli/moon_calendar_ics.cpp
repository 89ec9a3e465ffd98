#include "app/cli/moon_calendar_ics.h"

#include "app/cli/moon_calendar_json.h"
#include "ephemeris/moon_change_texts.h"
#include "timebase/date_value.h"

#include <QCoreApplication>

namespace kd {
namespace {

constexpr int kMaxOctets = 75;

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
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == ';' || c == ',') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

// The entry's category as a calendar shows it, in the program's language.
QString categoryOf(const MoonChange& c) {
    switch (c.entry) {
        case CalendarKind::Voc:
            return QCoreApplication::translate("kd::CalendarText", "Mond ohne Kurs");
        case CalendarKind::Sunrise:
        case CalendarKind::Sunset:
            return QCoreApplication::translate("kd::CalendarText", "Sonne");
        case CalendarKind::Moonrise:
        case CalendarKind::Moonset:
            return QCoreApplication::translate("kd::CalendarText", "Mond");
        default:
            return QCoreApplication::translate("kd::MoonChangeTexts",
                                               moonChangeTexts(c.kind, c.index).category);
    }
}

}  // namespace

QByteArray foldedContentLine(const QByteArray& line) {
    QByteArray out;
    qsizetype start = 0;
    int room = kMaxOctets;  // the first line holds 75 octets, the others a blank and 74
    while (line.size() - start > room) {
        qsizetype end = start + room;
        // Back to the start of a UTF-8 character (continuation octets are 10xxxxxx).
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
        out += line.mid(start, end - start);
        out += "\r\n ";
        start = end;
        room = kMaxOctets - 1;
    }
    out += line.mid(start);
    out += "\r\n";
    return out;
}

QByteArray moonCalendarIcs(const std::vector<MoonChange>& changes, qint64 stampUt) {
    QByteArray out;
    auto line = [&out](const QByteArray& text) { out += foldedContentLine(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Kalvora Daily//Mondkalender//DE");
    line("CALSCALE:GREGORIAN");
    line("METHOD:PUBLISH");
    line("X-WR-CALNAME:" +
         escapedText(QCoreApplication::translate("kd::CalendarText", "Mondkalender")));
    const QByteArray stamp = utcStamp(stampUt);
    for (const MoonChange& c : changes) {
        const QByteArray start = utcStamp(c.utSecond);
        const char* kind = calendarKindKey(c.entry);
        const bool lunar = c.entry == calendarKindOf(c.kind);
        const QString local = localText(c.localSecond);
        line("BEGIN:VEVENT");
        line("UID:" + QByteArray(kind) + '-' + QByteArray::number(c.index) + '-' + start +
             "@kalvora-daily");
        line("DTSTAMP:" + stamp);
        line("DTSTART:" + start);
        if (c.endUt) line("DTEND:" + utcStamp(*c.endUt));
        line("SUMMARY:" + escapedText(calendarEntryTitle(c)));
        QString description;
        if (lunar) {
            description =
                QCoreApplication::translate("kd::CalendarText",
                                            "Ortszeit %1: ab dieser Sekunde zeigt Kalvora Daily %2")
                    .arg(local, moonChangeShownName(c.kind, c.index));
        } else if (c.endLocal) {
            description = QCoreApplication::translate("kd::CalendarText", "Ortszeit %1 bis %2")
                              .arg(local, localText(*c.endLocal));
        } else {
            description = QCoreApplication::translate("kd::CalendarText", "Ortszeit %1").arg(local);
        }
        line("DESCRIPTION:" + escapedText(description));
        line("CATEGORIES:" + escapedText(categoryOf(c)));
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

}  // namespace kd

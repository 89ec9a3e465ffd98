#include "app/cli/moon_calendar_json.h"

#include "ephemeris/moon_change_texts.h"
#include "timebase/date_value.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kd {

QString calendarEntryName(const EventEntry& e) {
    return moonChangeTexts(e.kind, e.index).name;
}

QString calendarEntryTitle(const EventEntry& e) {
    return moonChangeTexts(e.kind, e.index).summary;
}

QString isoSecond(qint64 second) {
    const DateFields f = splitSeconds(second);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                             f.minute, f.second);
}

QByteArray moonCalendarJson(const std::vector<CalendarEntry>& entries) {
    QJsonArray array;
    for (const CalendarEntry& c : entries) {
        const EventEntry& e = c.event;
        QJsonObject element{
            {"kind", eventKindKey(e.kind)},     {"index", e.index},
            {"name", calendarEntryName(e)},     {"ut", isoSecond(e.start) + QLatin1Char('Z')},
            {"local", isoSecond(c.localStart)},
        };
        if (e.end) element.insert(QStringLiteral("end"), isoSecond(*e.end) + QLatin1Char('Z'));
        array.append(element);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

}  // namespace kd

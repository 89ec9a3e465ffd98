#include "app/cli/moon_calendar_json.h"

#include "app/cli/iso_time.h"
#include "ephemeris/moon_change_texts.h"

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

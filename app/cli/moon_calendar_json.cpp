#include "app/cli/moon_calendar_json.h"

#include "app/cli/iso_time.h"
#include "ephemeris/moon_change_texts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kd {

const char* moonChangeKindKey(MoonChangeKind kind) {
    return moonChangeTexts(kind, 1).key;
}

const char* calendarKindKey(CalendarKind kind) {
    switch (kind) {
        case CalendarKind::Voc:
            return "voc";
        case CalendarKind::Sunrise:
            return "sunrise";
        case CalendarKind::Sunset:
            return "sunset";
        case CalendarKind::Moonrise:
            return "moonrise";
        case CalendarKind::Moonset:
            return "moonset";
        default:
            return moonChangeKindKey(static_cast<MoonChangeKind>(static_cast<int>(kind)));
    }
}

namespace {

// The names of the entries that are no lunar value: German source texts, kept German in the JSON
// and translated where a person reads them.
const char* otherEntryName(CalendarKind entry) {
    switch (entry) {
        case CalendarKind::Voc:
            return QT_TRANSLATE_NOOP("kd::CalendarText", "Mond ohne Kurs");
        case CalendarKind::Sunrise:
            return QT_TRANSLATE_NOOP("kd::CalendarText", "Sonnenaufgang");
        case CalendarKind::Sunset:
            return QT_TRANSLATE_NOOP("kd::CalendarText", "Sonnenuntergang");
        case CalendarKind::Moonrise:
            return QT_TRANSLATE_NOOP("kd::CalendarText", "Mondaufgang");
        case CalendarKind::Moonset:
            return QT_TRANSLATE_NOOP("kd::CalendarText", "Monduntergang");
        default:
            return nullptr;
    }
}

}  // namespace

QString calendarEntryName(const MoonChange& c) {
    if (const char* name = otherEntryName(c.entry)) return QString::fromUtf8(name);
    return moonChangeName(c.kind, c.index);
}

QString calendarEntryTitle(const MoonChange& c) {
    if (const char* name = otherEntryName(c.entry))
        return QCoreApplication::translate("kd::CalendarText", name);
    return moonChangeTexts(c.kind, c.index).summary;
}

QByteArray moonCalendarJson(const std::vector<MoonChange>& changes) {
    QJsonArray array;
    for (const MoonChange& c : changes) {
        QJsonObject element{
            {"kind", QLatin1String(calendarKindKey(c.entry))},
            {"index", c.index},
            {"name", calendarEntryName(c)},
            {"ut", isoSecond(c.utSecond) + QLatin1Char('Z')},
            {"local", isoSecond(c.localSecond)},
        };
        if (c.endUt) element.insert(QStringLiteral("end"), isoSecond(*c.endUt) + QLatin1Char('Z'));
        array.append(element);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

}  // namespace kd

#include "app/cli/moon_calendar_json.h"

#include "ephemeris/moon_change_texts.h"
#include "timebase/date_value.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kd {

const char* moonChangeKindKey(MoonChangeKind kind) {
    return moonChangeTexts(kind, 1).key;
}

QString isoSecond(qint64 second) {
    const DateFields f = splitSeconds(second);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                             f.minute, f.second);
}

QByteArray moonCalendarJson(const std::vector<MoonChange>& changes) {
    QJsonArray array;
    for (const MoonChange& c : changes) {
        array.append(QJsonObject{
            {"kind", QLatin1String(moonChangeKindKey(c.kind))},
            {"index", c.index},
            {"name", moonChangeName(c.kind, c.index)},
            {"ut", isoSecond(c.utSecond) + QLatin1Char('Z')},
            {"local", isoSecond(c.localSecond)},
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

}  // namespace kd

/*
 * Writes the calendar entries as an indented JSON array, one object per entry with its kind key,
 * index, name, UT start and local start. Names come from textsOf, which picks the sky event texts
 * for motion and eclipse kinds and the lunar-change texts for the others; the same choice gives
 * calendarEntryTitle its summary for the iCalendar file. insertSkyFields adds what an event's
 * detail carries, and element entries add their element and plant part.
 */
#include "app/cli/moon_calendar_json.h"

#include "app/cli/iso_time.h"
#include "ephemeris/moon_change_texts.h"
#include "ephemeris/moon_elements.h"
#include "ephemeris/sky_event_texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kd {

namespace {

// The sky events are named from their body and extra data as well as their value.
MoonChangeTexts textsOf(const EventEntry& e) {
    // Lunar values, lunar periods, rises and sets leave the switch and are named by kind and index
    // alone.
    switch (eventKindInfo(e.kind).category) {
        case EventCategory::Motion:
        case EventCategory::Eclipse:
            return skyEventTexts(e);
        case EventCategory::LunarValue:
        case EventCategory::LunarPeriod:
        case EventCategory::RiseOrSet:
            break;
    }
    return moonChangeTexts(e.kind, e.index);
}

// What an ingress, station, perigee, apogee or eclipse carries besides.
void insertSkyFields(const EventEntry& e, QJsonObject& element) {
    // Only ingress, station and eclipse entries name their body; other kinds leave it out even
    // when they have one.
    if (e.body && (e.kind == EventKind::Ingress || e.kind == EventKind::Station ||
                   e.kind == EventKind::Eclipse))
        element.insert(QStringLiteral("body"), toQString(bodyInfo(*e.body).key));
    if (const auto* station = std::get_if<StationDetail>(&e.detail))
        element.insert(QStringLiteral("direction"), stationDirectionKey(station->direction));
    if (const auto* node = std::get_if<NodeDetail>(&e.detail))
        element.insert(QStringLiteral("direction"), nodeDirectionKey(node->direction));
    if (const auto* distance = std::get_if<DistanceDetail>(&e.detail))
        element.insert(QStringLiteral("distanceKm"), distance->distanceKm);
    if (const auto* eclipse = std::get_if<EclipseDetail>(&e.detail)) {
        element.insert(QStringLiteral("type"), eclipseTypeKey(eclipse->type));
        element.insert(QStringLiteral("magnitude"), eclipse->magnitude);
        // UT times end in "Z"; an entry's "local" time has none, which tells the two apart.
        element.insert(QStringLiteral("maximum"), isoSecond(eclipse->maximum) + QLatin1Char('Z'));
        element.insert(QStringLiteral("maximumVisible"), eclipse->maximumVisible);
    }
}

}  // namespace

QString calendarEntryName(const EventEntry& e) {
    return textsOf(e).name;
}

QString calendarEntryTitle(const EventEntry& e) {
    return textsOf(e).summary;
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
        insertSkyFields(e, element);
        if (e.kind == EventKind::Element) {
            // When elementOfSign gives no element for the index, the entry carries neither
            // "element" nor "plantPart".
            if (const auto moonElement = elementOfSign(e.index)) {
                element.insert(QStringLiteral("element"), moonElementKey(*moonElement));
                element.insert(QStringLiteral("plantPart"),
                               plantPartKey(plantPartOf(*moonElement)));
            }
        }
        array.append(element);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

}  // namespace kd

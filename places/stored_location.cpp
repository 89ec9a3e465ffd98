#include "places/stored_location.h"

#include "base/recording_messages.h"
#include "places/place_checks.h"
#include "places/place_fields.h"
#include "places/place_list.h"
#include "places/place_position.h"
#include "places/place_statements.h"
#include "places/places_paths.h"

#include <QCoreApplication>

namespace kd {
namespace {

StoredLocationReading cannotRead(const QString& why) {
    return {std::nullopt, QCoreApplication::translate("kd::StoredLocation",
                                                      "Der Standort kann nicht geladen werden: %1")
                              .arg(why)};
}

}  // namespace

StoredLocationReading readStoredLocation() {
    PlaceList list;
    RecordingMessages messages;
    const QString noRows = QCoreApplication::translate(
        "kd::StoredLocation", "in der Standort-Datenbank ist kein Standort gespeichert.");
    if (fillList(list, locationDbPath(), allStandortdaten(), noRows, messages) <= 0) {
        if (messages.messages().isEmpty()) return cannotRead(noRows);
        // The database's own words where it has them; the short text where the detail is only
        // the library's.
        const RecordingMessages::Message& m = messages.messages().constLast();
        const bool plain =
            m.detail.isEmpty() ||
            m.title == QCoreApplication::translate("kd::PlacesDatabase", "SQLite Error");
        return cannotRead(plain ? m.text : m.detail);
    }
    StoredLocation stored;
    if (const auto row = list.selectedRow()) takeRowIntoRecord(*row, stored.record);
    if (const auto problem = placeRuleMessage(stored.record))
        return {std::nullopt, storedPlaceMessage(stored.record, *problem)};
    // The rules allow only N/S and E/W, so a place that passes them has a position.
    if (const auto position = geoPositionOf(stored.record)) stored.position = *position;
    return {stored, {}};
}

}  // namespace kd

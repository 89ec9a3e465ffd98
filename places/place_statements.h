#pragma once

#include "base/place_record.h"
#include "places/places_db.h"

#include <QString>

namespace kd {

// The two tables of the program: the places databases' and the location database's.
enum class PlaceTable { ortsdaten, standortdaten };

// Rows of Ortsdaten whose Name matches the GLOB pattern (case-sensitive; *, ? and [...] are
// wildcards).
PlaceStatement ortsdatenMatching(const QString& globPattern);
// The row of Ortsdaten with this id (the id as the hidden field holds it).
PlaceStatement ortsdatenWithId(const QString& idText);
// Every row of Standortdaten, in database order.
PlaceStatement allStandortdaten();
// The rows of Standortdaten that have a name.
PlaceStatement standortdatenWithName();

// The ten columns after the id take the record's values, numbers as the program's number text.
PlaceStatement updatePlace(PlaceTable table, const PlaceRecord& record, qint64 id);
PlaceStatement insertPlace(PlaceTable table, const PlaceRecord& record);
PlaceStatement deleteOrtsdaten(const QString& idText);

}  // namespace kd

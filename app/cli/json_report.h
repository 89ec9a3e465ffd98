#pragma once

#include "base/geo_position.h"
#include "ephemeris/pass_result.h"

#include <QJsonObject>

namespace kd {

// The version of the headless JSON (docs/headless.schema.json); it changes with every key that
// is renamed or removed.
inline constexpr int kHeadlessSchemaVersion = 3;

// The results of a pass as one JSON object: the schema version, Julian days, the bodies with the
// texts the window shows for them, the cusps, the Ascendant and the MC, phase, nakshatra, the event
// end values and the location the houses were computed for (its name as given).
QJsonObject passReport(const PassResult& result, const GeoPosition& location,
                       const QString& placeName);

}  // namespace kd

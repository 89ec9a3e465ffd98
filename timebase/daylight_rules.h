#pragma once

#include "timebase/zone_record.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace kd {

// The local wall-clock moment (seconds since 1899-12-30) of a recurring transition rule in a
// year; nullopt for a rule that names no day (wDay outside 1..5, or no valid month or weekday).
std::optional<qint64> transitionLocalSeconds(const SystemTime& rule, qint64 year);

// The zone's transition dates of the moment's year decide, comparisons strict: northern
// (D < S) daylight between them, southern (S < D) daylight outside (S, D). Without daylight
// saving, or when both dates coincide so the rules cannot tell, the verdict is "Nein" and the
// standard offset applies.
DaylightVerdict decideDaylight(bool daylightExists, qint64 firstDaylight, qint64 firstStandard,
                               qint64 local);
DaylightVerdict decideDaylight(const TimeZoneInformation& record, qint64 local);

// The label's text for the verdict, in the program's language ("Ja", "Nein", "Normalzeit").
QString verdictText(DaylightVerdict verdict);

}  // namespace kd

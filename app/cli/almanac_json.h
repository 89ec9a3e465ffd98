#pragma once

#include "ephemeris/almanac.h"

#include <QByteArray>
#include <QDate>

namespace kd {

inline constexpr int kAlmanacSchemaVersion = 1;

// The almanac of a day as the one JSON object of --almanac, keys in the documented order
// (docs/almanac.schema.json); times in UT as "YYYY-MM-DDTHH:MM:SSZ", null where there is none.
QByteArray almanacJson(const QDate& date, const Almanac& almanac);

// "2026-12-16T07:30:58Z" of a UT second since 1899-12-30 00:00.
QString utText(qint64 second);

}  // namespace kd

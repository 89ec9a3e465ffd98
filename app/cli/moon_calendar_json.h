#pragma once

#include "ephemeris/moon_calendar.h"

#include <QByteArray>

namespace kd {

// The changes as a JSON array sorted by time: {"kind", "index", "name", "ut", "local"}.
QByteArray moonCalendarJson(const std::vector<MoonChange>& changes);

// "sign", "nakshatra" or "phase".
const char* moonChangeKindKey(MoonChangeKind kind);

// "YYYY-MM-DDTHH:MM:SS" of a second counted from 1899-12-30 00:00.
QString isoSecond(qint64 second);

}  // namespace kd

#pragma once

#include "base/geo_position.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kd {

// kalvora-daily --json [--ut "YYYY-MM-DD HH:MM:SS"] [--lat DEG] [--lon DEG] [--at "YYYY-MM-DD
// HH:MM:SS"]
//                      [--local "YYYY-MM-DD HH:MM:SS"]
// Runs one pass without any window and prints one JSON object. --local computes the pass at a
// chosen local wall time as the timetable would, stepped there from the present (--at or the
// clock), and adds "chosenUt". Exit code 2 for bad input.
int runHeadless(const QStringList& arguments);

// The stored current location as the window loads it; the message to print when it cannot be
// used.
std::optional<QString> storedGeoPosition(GeoPosition& position);

}  // namespace kd

#pragma once

#include "app/cli/given_options.h"
#include "timebase/clock.h"
#include "timebase/zone_record.h"

#include <QString>

#include <memory>
#include <optional>

namespace kd {

// "YYYY-MM-DD HH:MM:SS" as a date-time value; none when the text is not such a moment.
std::optional<double> parseMomentText(const QString& text);

// Why a "YYYY-MM-DD HH:MM:SS" text is no real clock time, as the end of a message: minutes or
// seconds past 59, a leap second such as 23:59:60 among them. Empty when they are in range.
QString clockTimeFault(const QString& text);

// A local wall reading "YYYY-MM-DD HH:MM:SS" as a date-time value. None when it is not one, with
// the end of the refusal's line in *why: what is wrong with its clock time, else the form expected.
std::optional<double> readWallReading(const QString& text, QString* why);

// Whether the zone's clocks skip the local reading (the hour lost when daylight time begins, a
// day a zone jumps over): the instant it names reads back as another reading.
bool zoneSkipsReading(const ZoneSource& zone, qint64 localSecond);

// --at: the local reading the program's clock starts at (left none when --at is not given), or
// why the reading is refused: no reading at all, or one the user's zone skips.
std::optional<QString> readClockStart(const GivenOptions& line, std::optional<double>& startLocal);

// The program's clock: the system's, or one that starts at the local reading startLocal, frozen
// there (a run without window computes one present) or running on from it (the window).
std::unique_ptr<Clock> clockStartingAt(std::optional<double> startLocal, bool frozen);

}  // namespace kd

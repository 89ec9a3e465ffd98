#pragma once

#include <QtGlobal>

#include <optional>
#include <string>
#include <string_view>

namespace kd::tz {

// One switch of a POSIX TZ string: "Mm.w.d", "Jn" or "n", followed by the local wall-clock time
// of the switch, which the tz database lets run past 24 h or below 0 ("M3.4.4/26", "/-1").
struct PosixRule {
    enum class Kind { MonthWeekDay, JulianNoLeap, ZeroBasedDay };
    Kind kind = Kind::MonthWeekDay;
    int month = 0;    // 1..12
    int week = 0;     // 1..5, 5 = the last
    int weekday = 0;  // 0 = Sunday
    int day = 0;      // Jn: 1..365 (29 February never counted); n: 0..365
    int timeSeconds = 2 * 3600;
};

// A POSIX TZ string such as "CET-1CEST,M3.5.0,M10.5.0/3". Offsets are seconds east of Greenwich
// (the string itself counts west). The start rule's time is standard local time, the end rule's
// daylight local time, as POSIX defines them. The daylight offset may be the smaller one
// (Europe/Dublin's "IST-1GMT0,M10.5.0,M3.5.0/1").
struct PosixTz {
    std::string stdName;
    std::string dstName;
    int stdOffset = 0;
    int dstOffset = 0;
    bool hasDst = false;
    PosixRule start;  // into dstOffset
    PosixRule end;    // back to stdOffset
};

std::optional<PosixTz> parsePosixTz(std::string_view text);

// The local wall-clock moment of a rule in a year, in seconds since 1899-12-30 00:00; the time
// may carry it into a neighbouring day, month or year.
qint64 ruleLocalSeconds(const PosixRule& rule, int year);

}  // namespace kd::tz

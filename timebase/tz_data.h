#pragma once

#include "timebase/posix_tz.h"

#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd::tz {

// All times here are seconds since 1899-12-30 00:00 (UT for instants, wall clock for local
// moments), offsets seconds east of Greenwich.

struct LocalTimeType {
    int offset = 0;
    bool isDst = false;
    std::string abbr;
};

// A zone as the tz database holds it: explicit transitions, and the POSIX rule (the footer of a
// version 2+ TZif file) that carries on after the last of them.
struct ZoneData {
    std::vector<qint64> times;
    std::vector<std::uint8_t> typeOf;  // per transition, index into types
    std::vector<LocalTimeType> types;  // never empty
    std::optional<PosixTz> footer;
};

// nullopt for anything that is not a well-formed TZif file.
std::optional<ZoneData> parseTzif(std::string_view bytes);
ZoneData zoneOfPosix(const PosixTz& rule);
ZoneData utcZone();

struct Period {
    int offset = 0;
    std::string abbr;
    bool isDst = false;  // as the tz database flags it (Dublin flags its winter time)
};

struct OffsetChange {
    qint64 ut = 0;
    int before = 0;
    int after = 0;
    std::string abbrAfter;
    bool isDstAfter = false;
};

// The period in force at a UT instant.
Period periodAt(const ZoneData& zone, qint64 ut);

// The changes of offset in [from, to), in order; transitions that only rename the period are
// left out, and so are those that only flip its daylight flag unless withDaylightFlips.
std::vector<OffsetChange> changesBetween(const ZoneData& zone, qint64 from, qint64 to,
                                         bool withDaylightFlips = false);

}  // namespace kd::tz

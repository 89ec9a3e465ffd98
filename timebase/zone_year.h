#pragma once

#include "timebase/tz_data.h"
#include "timebase/zone_record.h"

#include <vector>

namespace kd::tz {

// The zone record for one calendar year, the way the desktop's own record describes the
// present year: the offsets and recurring rules of that year, and the year's real changes of
// offset, from which the verdict for a moment is taken.
//
// Where the zone's current POSIX rule already governs the year, the record is that rule.
// Otherwise (a year before the rule took over, say Tehran up to 2022) it is made from the
// year's own transitions. Daylight time is always the period with the larger offset: a rule
// whose daylight offset is the smaller one (Europe/Dublin keeps "IST" as standard time and
// "GMT" as its winter "daylight" time) is turned round, so that the record reads as the usual
// summer-time record (Bias 0, DaylightBias -60, March to October) and gives the same UT.
// A year whose changes do not form one pair (a zone that moved its standard offset) gets a
// record without daylight saving whose Bias is the offset in force at the moment read.
struct ZoneYear {
    int year = 0;
    int offsetAtStart = 0;
    std::vector<OffsetChange> changes;  // those whose local time before the switch lies in the year
    bool hasDaylight = false;
    bool uniform = true;  // the record holds for the whole year
    int standardOffset = 0;
    int daylightOffset = 0;
    TimeZoneInformation record;

    int offsetAtLocal(qint64 local) const;
    ZoneReading readingAt(qint64 local) const;
};

ZoneYear buildZoneYear(const ZoneData& zone, int year);

// A POSIX rule in the recurring form (n-th weekday of a month at a time of day 0..23 h).
// "Mm.w.d" with a time inside the day is taken as it stands. A time past 24 h or below 0, and
// the day-of-year forms "Jn" and "n", have no exact recurring form; the rule's real date in
// `year` is written as the weekday occurrence that hits it that year ("4th Friday" or "last
// Friday"), choosing among the fitting forms the one that hits the real date in most years
// around it (Asia/Jerusalem's "M3.4.4/26" becomes the 4th Friday at 02:00).
SystemTime recurringFormOf(const PosixRule& rule, int year);

}  // namespace kd::tz

#pragma once

#include "timebase/tz_data.h"
#include "timebase/zone_record.h"

#include <vector>

namespace kd::tz {

// The zone's periods over two calendar years, for reading chosen
// moments at the zone's real offset of the time: the explicit transitions of the tz database
// for past years, its POSIX rule beyond them. The moon event searches read hundreds of moments
// close together, so one history is built and kept while the moments stay within it.
//
// Daylight time is the period with the larger offset of a daylight/standard pair, as in
// ZoneYear: Dublin flags its winter time as the daylight period, yet its summer time "IST" is
// what the verdict calls daylight time.
class ZoneHistory {
public:
    ZoneHistory() = default;
    ZoneHistory(const ZoneData& zone, qint64 around);

    // Whether the history serves a local moment or an instant (with a margin for the offset).
    bool covers(qint64 moment) const;

    // A local time that occurs twice reads as its first pass; one that the clock skips reads
    // with the offset before the switch.
    ZoneMoment atLocal(qint64 local) const;
    ZoneMoment atUt(qint64 ut) const;

private:
    struct Span {
        qint64 start = 0;  // UT
        int offset = 0;
        bool daylight = false;
    };

    const Span& spanAt(qint64 ut) const;
    ZoneMoment momentOf(const Span& span, qint64 ut) const;

    qint64 from_ = 0;  // the two calendar years served, [from_, to_)
    qint64 to_ = -1;
    std::vector<Span> spans_;  // in time order, from well before from_ to well after to_
};

}  // namespace kd::tz

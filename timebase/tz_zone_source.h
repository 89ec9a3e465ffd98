#pragma once

#include "base/steady_now.h"
#include "timebase/zone_record.h"

#include <memory>

namespace kd {

// The user's zone from the tz database, as the C library finds it: the TZ variable
// (":Europe/Berlin", "Europe/Berlin", a file path, or a POSIX rule such as
// "EST5EDT,M3.2.0,M11.1.0"), else /etc/localtime, else UTC. The record is the zone's rule for the
// year of the present moment; the verdict comes from the zone's real transitions at that moment.
//
// The moon event searches read the record hundreds of times per search, so the parsed zone is
// kept; every read checks that TZ (and TZDIR) still say the same, and once a second (by the
// steady clock given) asks a kernel watch (PathWatch) whether the zone file or its link may have
// changed, in which case the file's identity, size and modification time are compared. A change
// of TZ takes effect at the next read, a changed zone file at the first read a second after the
// last look (both at the next one after a ZoneLookHold, while one lives).
// A platform with its own zone record (Windows' GetTimeZoneInformation) supplies another
// ZoneSource.
class TzZoneSource : public ZoneSource {
  public:
    explicit TzZoneSource(SteadyNow now = &realSteadyNow);
    ~TzZoneSource() override;
    TzZoneSource(const TzZoneSource&) = delete;
    TzZoneSource& operator=(const TzZoneSource&) = delete;

    ZoneReading read(double presentLocal) const override;

    // Chosen moments read the zone's real history: its transitions for past years, its POSIX
    // rule beyond them.
    ZoneMoment atLocal(qint64 local) const override;
    ZoneMoment atUt(qint64 ut) const override;

    // While held, only the first reading looks at TZ, TZDIR and the zone file.
    void holdLooks() const override;
    void releaseLooks() const override;

  private:
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

}  // namespace kd

#pragma once

#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace kd::test {

// Sets TZ for one test and puts the old value back; the program's zone source reads it at every
// use, so the system's tz database decides the local times the test expects.
class ScopedTz {
  public:
    explicit ScopedTz(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTz() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

  private:
    std::optional<std::string> old_;
};

// The program's time zone as the running program has it: the system clock and the zone of TZ.
struct SystemZoneRig {
    SystemZoneRig() : facade(zone, clock) {}
    SystemClock clock;
    TzZoneSource zone;
    TimeZoneFacade facade;
};

}  // namespace kd::test

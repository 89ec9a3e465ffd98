#include "timebase/wall_time.h"

#include "tests/timebase/timebase_fixtures.h"
#include "timebase/date_value.h"
#include "timebase/tz_zone_source.h"

#include <gtest/gtest.h>

#include <ctime>

namespace kd {
namespace {

using test::ScopedTz;

// Seconds between 1899-12-30 and the Unix epoch.
constexpr qint64 kUnixEpoch = 25569 * kSecondsPerDay;

// The wall time of a UT moment agrees with the C library's localtime_r, every ten minutes
// through a day on either side of each switch of 2026, with the moment's fraction kept.
TEST(WallTime, AgreesWithTheCLibraryAcrossTheSwitches) {
    const struct {
        const char* zone;
        DateFields switches[2];  // UT
    } zones[] = {
        {"Europe/Berlin", {{2026, 3, 29, 1, 0, 0}, {2026, 10, 25, 1, 0, 0}}},
        {"Australia/Sydney", {{2026, 4, 4, 16, 0, 0}, {2026, 10, 3, 16, 0, 0}}},
        {"America/New_York", {{2026, 3, 8, 7, 0, 0}, {2026, 11, 1, 6, 0, 0}}},
    };
    for (const auto& z : zones) {
        ScopedTz tz(z.zone);
        TzZoneSource source;
        FixedClock clock(makeDateValue(2026, 12, 16, 12));
        TimeZoneFacade facade(source, clock);
        for (const DateFields& at : z.switches) {
            const qint64 middle = joinSeconds(at);
            for (qint64 ut = middle - kSecondsPerDay; ut <= middle + kSecondsPerDay; ut += 600) {
                const std::time_t unix = std::time_t(ut - kUnixEpoch);
                std::tm tm{};
                ASSERT_NE(localtime_r(&unix, &tm), nullptr);
                const WallTime wall = wallTimeOf(facade, {.second = ut, .fraction = 0.25});
                EXPECT_EQ(wall.second, ut + tm.tm_gmtoff) << z.zone << " UT second " << ut;
                EXPECT_EQ(wall.zone.offset, tm.tm_gmtoff) << z.zone << " UT second " << ut;
                EXPECT_EQ(wall.fraction, 0.25);
            }
        }
    }
}

}  // namespace
}  // namespace kd

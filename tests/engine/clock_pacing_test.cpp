#include "engine/clock_pacing.h"

#include "timebase/date_value.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

TEST(ClockPacing, WakesAtTheNextWholeOrHalfSecond) {
    const double base = makeDateValue(2026, 3, 15, 23, 59, 59);
    const std::vector<std::pair<double, int>> cases = {
        {0.0, 500}, {0.001, 499}, {0.2, 300}, {0.498, 2}, {0.5, 500}, {0.75, 250}, {0.998, 2}};
    for (const auto& [fraction, expected] : cases) {
        EXPECT_EQ(msToNextHalfSecond(base + fraction / 86400.0), expected) << fraction;
    }
}

TEST(ClockPacing, StaysInRangeAcrossTheCenturies) {
    for (int year : {1900, 1970, 2026, 2099}) {
        for (int ms = 0; ms < 1000; ms += 7) {
            const int wait =
                msToNextHalfSecond(makeDateValue(year, 6, 1, 12, 0, 0) + ms / 86400000.0);
            EXPECT_GE(wait, 1);
            EXPECT_LE(wait, 500);
            EXPECT_EQ((ms + wait) % 500, 0) << year << " " << ms << " " << wait;
        }
    }
}

}  // namespace
}  // namespace kd

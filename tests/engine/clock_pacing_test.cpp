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

// Which ticks of the clock (once a second) run a pass, from the handover on.
std::vector<int> passTicks(int msToNextPass, int ticks) {
    PassesOnClockTicks passes;
    passes.start(msToNextPass);
    std::vector<int> ran;
    for (int tick = 1; tick <= ticks; ++tick) {
        if (passes.tick()) ran.push_back(tick);
    }
    return ran;
}

TEST(PassesOnClockTicks, TheFirstPassWaitsForItsMomentThenEveryThirdTickRunsOne) {
    // The first tick at or after the moment the scheduler's timer would have run the pass; a
    // moment past or at hand takes the next tick.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {0, {1, 4, 7}},    {1, {1, 4, 7}},    {1000, {1, 4, 7}}, {1001, {2, 5, 8}},
        {2500, {3, 6, 9}}, {3000, {3, 6, 9}}, {9000, {3, 6, 9}}, {-20, {1, 4, 7}},
    };
    for (const auto& [ms, expected] : cases) {
        EXPECT_EQ(passTicks(ms, 9), expected) << ms << " ms to the next pass";
    }
}

TEST(PassesOnClockTicks, StartingAgainCountsFromTheNewMoment) {
    PassesOnClockTicks passes;
    passes.start(3000);
    EXPECT_FALSE(passes.tick());
    EXPECT_FALSE(passes.tick());
    passes.start(900);
    EXPECT_TRUE(passes.tick());
}

}  // namespace
}  // namespace kd

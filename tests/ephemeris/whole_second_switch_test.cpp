// The first switched second is found exactly whatever the guiding values do, and the secant
// steps settle a smooth crossing in a few probes.
#include "ephemeris/whole_second_switch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace kd {
namespace {

struct SwitchCase {
    const char* what;
    qint64 lo, hi, first;  // the event happens at first: lo < first <= hi
    std::function<double(qint64)> value;
    int maxProbes;
};

TEST(WholeSecondSwitch, FindsTheFirstSwitchedSecond) {
    const qint64 k = 1000003;
    const SwitchCase cases[] = {
        // A speed through zero between two seconds: the secant lands at once.
        {"linear", 0, 2 * k, k, [k](qint64 s) { return double(s - k) + 0.5; }, 6},
        // A curved crossing near the bracket's end.
        {"cubic", 0, 86400, 86399, [](qint64 s) { return std::pow(double(s) - 86398.25, 3); }, 40},
        // Values that point nowhere: the halving alone finds it.
        {"flat", 10, 10 + 4096, 10 + 77, [](qint64) { return 0.0; }, 40},
        // Values that mislead (they cross zero far from the switch): still exact.
        {"misleading", 0, 100000, 99990, [](qint64 s) { return double(s) - 50.5; }, 60},
        {"neighbours", 5, 6, 6, [](qint64 s) { return double(s) - 5.5; }, 0},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        int probes = 0;
        const SwitchProbe probe = [&](qint64 s) -> std::optional<SwitchSample> {
            ++probes;
            EXPECT_GT(s, c.lo);
            EXPECT_LT(s, c.hi);
            return SwitchSample{c.value(s), s >= c.first};
        };
        const auto found =
            firstSwitchedSecond(probe, c.lo, {c.value(c.lo), false}, c.hi, {c.value(c.hi), true});
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, c.first);
        EXPECT_LE(probes, c.maxProbes);
    }
}

TEST(WholeSecondSwitch, AFailedProbeStopsTheSearch) {
    const SwitchProbe failing = [](qint64) -> std::optional<SwitchSample> { return std::nullopt; };
    EXPECT_FALSE(firstSwitchedSecond(failing, 0, {-1, false}, 100, {1, true}));
}

}  // namespace
}  // namespace kd

#include "timebase/clock.h"

#include "timebase/date_value.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace kd {
namespace {

bool isWholeSecond(double value) {
    return fromSeconds(toSeconds(value)) == value;
}

TEST(SystemClock, ReadsTheLocalWallClockInWholeSeconds) {
    const SystemClock clock;
    const double before = fromQDateTime(QDateTime::currentDateTime());
    const double now = clock.nowLocal();
    EXPECT_TRUE(isWholeSecond(now));
    EXPECT_GE(toSeconds(now), toSeconds(before) - 1);
    EXPECT_LE(toSeconds(now), toSeconds(before) + 2);
}

TEST(RunningClock, StartsAtItsReadingAndRunsOnInWholeSeconds) {
    const double start = makeDateValue(2026, 12, 31, 23, 59, 59);
    const RunningClock clock(start);
    EXPECT_EQ(clock.nowLocal(), start);
    QThread::msleep(1100);
    const double later = clock.nowLocal();
    EXPECT_TRUE(isWholeSecond(later));
    EXPECT_GE(toSeconds(later) - toSeconds(start), 1);
    EXPECT_LE(toSeconds(later) - toSeconds(start), 3);
}

// Waking the number of milliseconds the clock names must land just after its shown second has
// changed: the reading then shows the next second, and did not a few milliseconds before.
// A loaded machine may sleep longer than asked; only what the time slept allows is checked.
template <class AClock>
void expectWakingLandsOnTheChange(const AClock& clock) {
    for (int round = 0; round < 3; ++round) {
        const qint64 shown = toSeconds(clock.nowLocal());
        const int wait = clock.msToNextShownSecond();
        ASSERT_GE(wait, 1);
        ASSERT_LE(wait, 1000);
        QElapsedTimer slept;
        slept.start();
        if (wait > 20) {
            QThread::msleep(wait - 15);
            const qint64 before = toSeconds(clock.nowLocal());
            if (slept.elapsed() <= wait - 5) EXPECT_EQ(before, shown) << "before the change";
        }
        while (slept.elapsed() < wait + 10) QThread::msleep(2);
        const qint64 after = toSeconds(clock.nowLocal());
        if (slept.elapsed() < wait + 900) EXPECT_EQ(after, shown + 1) << "after the change";
    }
}

TEST(SystemClock, NamesTheWaitToTheChangeOfItsShownSecond) {
    expectWakingLandsOnTheChange(SystemClock());
}

TEST(RunningClock, NamesTheWaitToTheChangeOfItsShownSecond) {
    expectWakingLandsOnTheChange(RunningClock(makeDateValue(2026, 12, 31, 23, 59, 59)));
}

// A reading with a fraction shows its second rounded, so its second changes at the half.
TEST(FixedClock, ShowsItsSecondRoundedAndNamesTheWaitToTheNextHalf) {
    const double base = makeDateValue(2026, 3, 15, 14, 30, 5);
    const std::vector<std::pair<double, int>> cases = {{0.0, 500},   {0.2, 300}, {0.499, 1},
                                                       {0.501, 999}, {0.7, 800}, {0.999, 501}};
    for (const auto& [fraction, wait] : cases) {
        const FixedClock clock(base + fraction / 86400.0);
        EXPECT_EQ(clock.msToNextShownSecond(), wait) << fraction;
        EXPECT_EQ(toSeconds(clock.nowLocal()), toSeconds(base) + (fraction >= 0.5 ? 1 : 0));
    }
}

}  // namespace
}  // namespace kd

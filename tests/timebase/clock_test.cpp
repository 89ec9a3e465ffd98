#include "timebase/clock.h"

#include "timebase/date_value.h"

#include <QDateTime>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

namespace kd {
namespace {

bool isWholeSecond(double value) { return fromSeconds(toSeconds(value)) == value; }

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

}  // namespace
}  // namespace kd

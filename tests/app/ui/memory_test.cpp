// An always-open clock must not grow: many scheduler passes in one window leave memory flat.
#include "tests/app/daily_fixture.h"
#include "tests/common/wait.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kd::test {
namespace {

TEST_F(DailyWindowTest, TenThousandPassesLeaveMemoryFlat) {
    if (kUnderAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer's allocator keeps freed memory in quarantine; resident "
                        "size measures the sanitizer, not the program";
    }
    window().show();  // painted as on screen
    state_.currentLocation = hamburg();
    startLive();
    auto runPasses = [&](int count) {
        for (int i = 0; i < count; ++i) {
            clock_.advanceSeconds(3);
            window().clockTick();
            window().schedulerTick();
            window().locationMirrorTick();
            if (i % 50 == 0) QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };

    runPasses(1000);  // warm-up: fonts, pictures, library tables
    const long before = residentKb();
    if (before == 0) GTEST_SKIP() << "no /proc/self/status";
    runPasses(10000);
    const long after = residentKb();

    RecordProperty("rss_growth_kb", static_cast<int>(after - before));
    std::printf("[ memory   ] VmRSS %ld kB before, %ld kB after 10000 passes: %+ld kB\n", before,
                after, after - before);
    EXPECT_LT(after - before, 1024) << "kB grown over 10000 passes";
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_GE(state_.calcStep, 11000);
}

}  // namespace
}  // namespace kd::test

#include "timebase/clock_tick.h"

#include "tests/common/test_support.h"
#include "tests/timebase/timebase_fixtures.h"
#include "timebase/date_value.h"
#include "timebase/ut_moment_fields.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

class ClockTickTest : public testing::Test {
  protected:
    ClockTickTest() { zone.setRecord(test::berlinRecord()); }

    test::ScopedLocale german{test::german()};
    AppState state;
    FixedZoneSource zone;
    FixedClock clock{makeDateValue(2026, 7, 16, 9, 5, 7)};
    test::RecordingClockView view;
    TimeZoneFacade facade{zone, clock};
    ClockTick tick{state, facade, clock, view};
};

TEST_F(ClockTickTest, LiveModeShowsTheClockAndItsUniversalTime) {
    state.liveMode = true;
    tick.tick();
    EXPECT_EQ(view.last.date, "16.07.2026");
    EXPECT_EQ(view.last.time, "09:05:07");
    EXPECT_EQ(view.last.gmt, "GMT 16.07.2026 07:05:07");
    EXPECT_EQ(state.calcTime, (utMomentOf(2026, 7, 16, 7, 5, 7)));
    EXPECT_FALSE(view.last.chosen);
    EXPECT_EQ(tick.shown().time, view.last.time);
}

TEST_F(ClockTickTest, UniversalTimeCrossesMidnightBackwards) {
    state.liveMode = true;
    clock.set(makeDateValue(2027, 1, 1, 0, 30));
    tick.tick();
    EXPECT_EQ(view.last.date, "01.01.2027");
    EXPECT_EQ(view.last.gmt, "GMT 31.12.2026 23:30:00");
    EXPECT_EQ(state.calcTime, (utMomentOf(2026, 12, 31, 23, 30, 0)));
    clock.set(makeDateValue(2027, 1, 1, 1));
    tick.tick();
    EXPECT_EQ(view.last.gmt, "GMT 01.01.2027");  // midnight shows the date alone
}

TEST_F(ClockTickTest, TimetableModeShowsTheChosenMomentInBlue) {
    state.liveMode = false;
    state.chosenLocalSecond = toSeconds(makeDateValue(2026, 3, 29, 12));
    state.chosenUtc = utMomentOfDateValue(makeDateValue(2026, 3, 29, 10));
    view.last.date = "alt";
    tick.tick();
    EXPECT_EQ(view.last.date, "");
    EXPECT_EQ(view.last.time, "29.03.2026 12:00:00");
    EXPECT_TRUE(view.last.chosen);
    EXPECT_EQ(view.last.gmt, "GMT 29.03.2026 10:00:00");
    EXPECT_EQ(state.calcTime, state.chosenUtc);
}

TEST(UtMomentOfDateValue, IsTheSameCalendarReadingToTheSecond) {
    EXPECT_EQ(utMomentOfDateValue(makeDateValue(2026, 1, 2, 3, 4, 5)),
              (utMomentOf(2026, 1, 2, 3, 4, 5)));
    EXPECT_EQ(utMomentOfDateValue(makeDateValue(812, 11, 30, 23, 59, 59)),
              (utMomentOf(812, 11, 30, 23, 59, 59)));
    // Rounded to the second, carrying into the next year.
    EXPECT_EQ(utMomentOfDateValue(makeDateValue(2027, 1, 1) - 0.3 / 86400),
              (utMomentOf(2027, 1, 1, 0, 0, 0)));
}

}  // namespace
}  // namespace kd

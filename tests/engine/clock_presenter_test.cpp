/*
 * Drives ClockTick with a fixed clock and a Berlin zone and checks what ClockPresenter writes. In
 * live mode it writes the local date, the time and the GMT line in black; in timetable mode it
 * writes the chosen local moment in blue and clears the date label.
 */
#include "engine/clock_presenter.h"

#include "base/recording_display.h"
#include "tests/common/test_support.h"
#include "tests/common/zones.h"
#include "timebase/clock_tick.h"
#include "timebase/date_value.h"
#include "timebase/ut_moment_fields.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

// The clock as the main window shows it, from a tick in Berlin.
class ClockPresenterTest : public testing::Test {
  protected:
    // The zone record is set in the body, after all members are built and before any tick reads
    // it.
    ClockPresenterTest() { zone.setRecord(test::berlinRecord()); }

    test::ScopedLocale german{test::german()};
    AppState state;
    FixedZoneSource zone;
    FixedClock clock{makeDateValue(2026, 7, 16, 9, 5, 7)};
    RecordingDisplay display;
    TimeZoneFacade facade{zone, clock};
    ClockPresenter presenter{display};
    ClockTick tick{state, facade, clock, presenter};
};

TEST_F(ClockPresenterTest, LiveModeWritesTheClockAndItsUniversalTime) {
    state.liveMode = true;
    tick.tick();
    EXPECT_EQ(display.text("LabelNowD"), "16.07.2026");
    EXPECT_EQ(display.text("LabelNowT"), "09:05:07");
    // Berlin summer time is two hours ahead, so 09:05:07 local reads 07:05:07 GMT.
    EXPECT_EQ(display.text("labelgmt"), "GMT 16.07.2026 07:05:07");
    EXPECT_EQ(display.foreColor("LabelNowT"), kRgbBlack);
    clock.set(makeDateValue(2027, 1, 1, 1));
    tick.tick();
    // 01:00 local in winter is 00:00 UT, exactly midnight.
    EXPECT_EQ(display.text("labelgmt"), "GMT 01.01.2027");  // midnight shows the date alone
}

TEST_F(ClockPresenterTest, TimetableModeWritesTheChosenMomentInBlue) {
    state.liveMode = false;
    state.chosenLocalSecond = toSeconds(makeDateValue(2026, 3, 29, 12));
    state.chosenUtc = utMomentOfDateValue(makeDateValue(2026, 3, 29, 10));
    // This stale text must be cleared by the timetable tick.
    display.setText("LabelNowD", "alt");
    tick.tick();
    EXPECT_EQ(display.text("LabelNowD"), "");
    EXPECT_EQ(display.text("LabelNowT"), "29.03.2026 12:00:00");
    EXPECT_EQ(display.foreColor("LabelNowT"), kRgbBlue);
    EXPECT_EQ(display.text("labelgmt"), "GMT 29.03.2026 10:00:00");
}

}  // namespace
}  // namespace kd

/*
 * Tests that Weekday labels the current day with its abbreviation and picture for the mode the app
 * is in. Each test sets AppState flags, calls wochentagber, then reads the recording view and
 * Weekday's own lastWeekday and shown. Live mode takes the day from the FixedClock, an open
 * timetable takes it from chosenLocalSecond, and with neither the view is never called.
 */
#include "timebase/weekday.h"

#include "base/program_folder.h"
#include "tests/common/test_support.h"
#include "tests/timebase/timebase_fixtures.h"
#include "timebase/date_value.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace kd {
namespace {

class WeekdayTest : public testing::Test {
  protected:
    // Declared first, so the German locale is in force before the members below are built and
    // stays in force until after they are destroyed.
    test::ScopedLocale german{test::german()};
    AppState state;
    FixedClock clock{makeDateValue(2026, 3, 2, 12)};  // a Monday
    test::RecordingWeekdayView view;
    Weekday weekday{state, clock, view};
};

TEST_F(WeekdayTest, EveryDayHasItsAbbreviationAndRuler) {
    const struct {
        const char* label;
        const char* picture;
    } days[] = {
        {"Mo.", "mond.gif"},  {"Di.", "mars.gif"},   {"Mi.", "merkur.gif"}, {"Do.", "jupiter.gif"},
        {"Fr.", "venus.gif"}, {"Sa.", "saturn.gif"}, {"So.", "sonne.gif"},
    };
    state.liveMode = true;
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        // n runs 1 to 7 over 2026-03-02 (Monday) to 2026-03-08 (Sunday), so weekday numbers go 1
        // for Monday through 7 for Sunday.
        clock.set(makeDateValue(2026, 3, 1 + n, 12));
        weekday.wochentagber();
        EXPECT_EQ(weekday.lastWeekday(), n);
        EXPECT_EQ(view.last.weekday, n);
        EXPECT_EQ(view.last.text, days[n - 1].label);
        EXPECT_EQ(view.last.picture, programPath(QStringLiteral("Img/") + days[n - 1].picture));
        EXPECT_TRUE(QFileInfo::exists(view.last.picture));
        EXPECT_EQ(weekday.shown().text, view.last.text);
    }
}

TEST_F(WeekdayTest, OtherLocalesGetOneFullStop) {
    // Nested over the fixture's German locale; "Sun." shows that a full stop is added to the
    // English abbreviation.
    test::ScopedLocale english(test::english());
    state.liveMode = true;
    clock.set(makeDateValue(2026, 3, 8));
    weekday.wochentagber();
    EXPECT_EQ(view.last.text, "Sun.");
    test::ScopedLocale french(
        QLocale(QLocale::French, QLocale::France));  // Qt's "dim." has one already
    weekday.wochentagber();
    EXPECT_EQ(view.last.text, "dim.");
}

TEST_F(WeekdayTest, TimetableShowsTheChosenLocalDay) {
    state.liveMode = false;
    state.timetableOpen = true;
    state.chosenLocalSecond = toSeconds(makeDateValue(2026, 3, 8, 23, 59, 59));  // Sunday
    weekday.wochentagber();
    EXPECT_EQ(view.last.text, "So.");
    // One second on from 23:59:59 Sunday is 00:00:00 Monday, so the label changes.
    state.chosenLocalSecond += 1;
    weekday.wochentagber();
    EXPECT_EQ(view.last.text, "Mo.");
    EXPECT_EQ(view.last.picture, programPath("Img/mond.gif"));
    // 00:30 on a Monday is still Sunday in UT east of Greenwich; the local day counts.
    state.chosenLocalSecond = toSeconds(makeDateValue(2026, 3, 9, 0, 30));
    weekday.wochentagber();
    EXPECT_EQ(weekday.lastWeekday(), 1);
}

TEST_F(WeekdayTest, NeitherModeChangesNothing) {
    state.liveMode = false;
    state.timetableOpen = false;
    weekday.wochentagber();
    EXPECT_EQ(view.calls, 0);
    EXPECT_EQ(weekday.shown().text, "");
    // 0 means no day has been shown yet.
    EXPECT_EQ(weekday.lastWeekday(), 0);
}

TEST_F(WeekdayTest, LiveModeReadsTheClockNotTheChosenMoment) {
    state.liveMode = true;
    state.chosenLocalSecond = toSeconds(makeDateValue(2026, 3, 8));  // Sunday, not used
    weekday.wochentagber();
    // The clock still reads Monday 2026-03-02.
    EXPECT_EQ(view.last.text, "Mo.");
}

}  // namespace
}  // namespace kd

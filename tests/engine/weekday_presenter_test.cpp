/*
 * Checks the weekday the main window shows: `wochentagber` on `Weekday` writes, through
 * `WeekdayPresenter`, the German abbreviation into "LabelWochentag" and the ruler's picture into
 * "imgwochentag" of a `RecordingDisplay`. In live mode the day comes from the `FixedClock`. With
 * the timetable open it comes from `state.chosenLocalSecond`. With neither, the display is left as
 * it was. The fixture's members are declared so that the presenter and `weekday` are built after
 * the display, state and clock they take.
 */
#include "engine/weekday_presenter.h"

#include "base/program_folder.h"
#include "base/recording_display.h"
#include "tests/common/test_support.h"
#include "timebase/date_value.h"
#include "timebase/weekday.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

// The weekday as the main window shows it: the label's abbreviation and the ruler's picture.
class WeekdayPresenterTest : public testing::Test {
  protected:
    test::ScopedLocale german{test::german()};
    AppState state;
    FixedClock clock{makeDateValue(2026, 3, 2, 12)};  // a Monday
    RecordingDisplay display;
    WeekdayPresenter presenter{display};
    Weekday weekday{state, clock, presenter};
};

TEST_F(WeekdayPresenterTest, EveryDayWritesItsAbbreviationAndRuler) {
    const struct {
        const char* label;
        const char* picture;
    } days[] = {
        {"Mo.", "mond.gif"},  {"Di.", "mars.gif"},   {"Mi.", "merkur.gif"}, {"Do.", "jupiter.gif"},
        {"Fr.", "venus.gif"}, {"Sa.", "saturn.gif"}, {"So.", "sonne.gif"},
    };
    state.liveMode = true;
    // 2 March 2026 is a Monday, so n = 1…7 walks 2 to 8 March, Monday through Sunday, matching
    // `days[n - 1]`.
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        clock.set(makeDateValue(2026, 3, 1 + n, 12));
        weekday.wochentagber();
        EXPECT_EQ(display.text("LabelWochentag"), days[n - 1].label);
        EXPECT_EQ(display.picture("imgwochentag"),
                  programPath(QStringLiteral("Img/") + days[n - 1].picture));
    }
}

TEST_F(WeekdayPresenterTest, TimetableWritesTheChosenLocalDay) {
    state.liveMode = false;
    state.timetableOpen = true;
    // The clock still says Monday, so "So." proves the day comes from the chosen local second;
    // 23:59:59 is Sunday's last second.
    state.chosenLocalSecond = toSeconds(makeDateValue(2026, 3, 8, 23, 59, 59));  // Sunday
    weekday.wochentagber();
    EXPECT_EQ(display.text("LabelWochentag"), "So.");
    EXPECT_EQ(display.picture("imgwochentag"), programPath("Img/sonne.gif"));
}

TEST_F(WeekdayPresenterTest, NeitherModeWritesNothing) {
    state.liveMode = false;
    state.timetableOpen = false;
    // A value preset here must survive, which shows that nothing was written.
    display.setText("LabelWochentag", "Mi.");
    weekday.wochentagber();
    EXPECT_EQ(display.text("LabelWochentag"), "Mi.");
}

}  // namespace
}  // namespace kd

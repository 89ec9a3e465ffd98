#include "timebase/weekday.h"

#include "base/program_folder.h"
#include "base/recording_display.h"
#include "tests/common/test_support.h"
#include "timebase/date_value.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace kd {
namespace {

class WeekdayTest : public testing::Test {
protected:
    test::ScopedLocale german{test::german()};
    AppState state;
    FixedClock clock{makeDateValue(2026, 3, 2, 12)};  // a Monday
    RecordingDisplay display;
    Weekday weekday{state, clock, display};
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
        clock.set(makeDateValue(2026, 3, 1 + n, 12));
        weekday.wochentagber();
        EXPECT_EQ(weekday.lastWeekday(), n);
        EXPECT_EQ(display.text("LabelWochentag"), days[n - 1].label);
        EXPECT_EQ(display.picture("imgwochentag"),
                  programPath(QStringLiteral("Img/") + days[n - 1].picture));
        EXPECT_TRUE(QFileInfo::exists(display.picture("imgwochentag")));
    }
}

TEST_F(WeekdayTest, OtherLocalesGetOneFullStop) {
    test::ScopedLocale english(test::english());
    state.liveMode = true;
    clock.set(makeDateValue(2026, 3, 8));
    weekday.wochentagber();
    EXPECT_EQ(display.text("LabelWochentag"), "Sun.");
    test::ScopedLocale french(
        QLocale(QLocale::French, QLocale::France));  // Qt's "dim." has one already
    weekday.wochentagber();
    EXPECT_EQ(display.text("LabelWochentag"), "dim.");
}

TEST_F(WeekdayTest, TimetableShowsTheChosenLocalDay) {
    state.liveMode = false;
    state.timetableOpen = true;
    state.chosenLocal = makeDateValue(2026, 3, 8, 23, 59, 59);  // Sunday
    weekday.wochentagber();
    EXPECT_EQ(display.text("LabelWochentag"), "So.");
    state.chosenLocal = addSeconds(state.chosenLocal, 1);
    weekday.wochentagber();
    EXPECT_EQ(display.text("LabelWochentag"), "Mo.");
    EXPECT_EQ(display.picture("imgwochentag"), programPath("Img/mond.gif"));
    // 00:30 on a Monday is still Sunday in UT east of Greenwich; the local day counts.
    state.chosenLocal = makeDateValue(2026, 3, 9, 0, 30);
    weekday.wochentagber();
    EXPECT_EQ(weekday.lastWeekday(), 1);
}

TEST_F(WeekdayTest, NeitherModeChangesNothing) {
    state.liveMode = false;
    state.timetableOpen = false;
    weekday.wochentagber();
    EXPECT_EQ(display.text("LabelWochentag"), "");
    EXPECT_EQ(weekday.lastWeekday(), 0);
}

TEST_F(WeekdayTest, LiveModeReadsTheClockNotTheChosenMoment) {
    state.liveMode = true;
    state.chosenLocal = makeDateValue(2026, 3, 8);  // Sunday, not used
    weekday.wochentagber();
    EXPECT_EQ(display.text("LabelWochentag"), "Mo.");
}

}  // namespace
}  // namespace kd

/*
 * Drives the timetable window frmtimetable through its buttons, timers, opening and closing.
 * Opening freezes the clock's present as a base, clears the offsets and takes the main window out
 * of live mode. Each step or reset button changes state.offsets, has ChosenTime rebuild the chosen
 * moment and Weekday the weekday, and runs the recalculation callback. A step the callback refuses
 * is dropped. Closing or unloading gives live mode back. The fixture wires one AppState, a fixed
 * clock and a Berlin record through TimeZoneFacade into ChosenTime and Weekday. Recording views
 * and a recording display capture what each component hands over.
 */
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/recording_display.h"
#include "tests/common/marking_translator.h"
#include "tests/common/test_support.h"
#include "tests/common/zones.h"
#include "tests/timebase/timebase_fixtures.h"
#include "timebase/chosen_time.h"
#include "timebase/clock.h"
#include "timebase/clock_tick.h"
#include "timebase/date_texts.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/ui/frmtimetable.h"
#include "timebase/ut_moment_fields.h"
#include "timebase/weekday.h"
#include "timebase/zone_record.h"
#include "uikit/twips.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <functional>
#include <string>

namespace kd {
namespace {

// The label text for a local reading, formatted the way Label1 shows it.
QString localText(int y, int mo, int d, int h, int mi, int s) {
    return generalDateText(makeDateValue(y, mo, d, h, mi, s));
}

// Lets the window's timers run until the condition holds or a generous deadline passes.
bool eventually(const std::function<bool()>& condition) {
    // Five seconds gives the window's timers ample room before the condition counts as failed.
    QDeadlineTimer deadline(5000);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        // Pumps at most 20 ms of events per round so the window's timers can fire between checks.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The timetable beside a main window that is a plain widget with a recording display, at a
// fixed present moment (Friday 31 January 2025, 10:20:30 local, 09:20:30 UT), in live mode as
// after start-up.
class TimetableTest : public ::testing::Test {
  protected:
    // Live mode as after start-up. The main window is placed at (100, 80) so the position test
    // knows where the timetable should sit beside it.
    TimetableTest() {
        state.liveMode = true;
        state.location.latitude = 53.55;
        state.location.longitude = 9.99;
        mainWindow.move(100, 80);
    }

    // The clock is set before open(), so opening freezes exactly this moment as its base.
    void openAt(int y, int mo, int d, int h, int mi, int s) {
        clock.set(makeDateValue(y, mo, d, h, mi, s));
        timetable.open();
    }

    // Buttons are found by object name. The ASSERT ends only this helper, so a missing button is
    // reported under its name.
    void click(const char* name) {
        auto* button = timetable.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    QString label1() const { return timetable.findChild<QLabel*>("Label1")->text(); }
    QString label2() const { return timetable.findChild<QLabel*>("Label2")->text(); }
    // Converts design twips to pixels for this window, matching how the expected geometry is
    // built.
    int px(int twips) const { return twipsToPx(twips, timetable); }

    // The German locale makes the texts read as dd.MM.yyyy hh:mm:ss.
    test::ScopedLocale locale{test::german()};
    AppState state;
    // Friday 31 January 2025, 10:20:30 local; Berlin's winter record puts UT one hour earlier.
    FixedClock clock{makeDateValue(2025, 1, 31, 10, 20, 30)};
    FixedZoneSource zones{test::berlinRecord()};
    RecordingDisplay display;
    TimeZoneFacade zone{zones, clock};
    test::RecordingChosenTimeView chosenView;
    ChosenTime chosen{state, zone, clock, chosenView};
    test::RecordingWeekdayView weekdayView;
    Weekday weekday{state, clock, weekdayView};
    // Stands in for the calculation pass: it takes the chosen moment as the pass does and shows
    // which moment it computed, so each test sees that a pass ran and for what.
    bool recalculate() {
        // Outside live mode the pass computes for the chosen UT moment; in live mode calcTime is
        // left as the clock tick set it.
        if (!state.liveMode) state.calcTime = state.chosenUtc;
        const DateFields t = splitSeconds(state.calcTime.second);
        // A stand-in for the ephemeris files' span: the pass computes nothing from this year on.
        if (refusedFromYear != 0 && t.year >= refusedFromYear) return false;
        // The computed moment is written as yyyyMMddhhmmss into two display fields, so a test can
        // tell that a pass ran and for which second.
        const QString computed = QString::asprintf("%04d%02d%02d%02d%02d%02d", t.year, t.month,
                                                   t.day, t.hour, t.minute, t.second);
        display.setText("mondgrad", computed);
        display.setText("haus1", computed);
        // Returning true accepts the moment; the refusal test shows that false makes the window
        // drop the step.
        return true;
    }
    // Zero means no year is refused.
    int refusedFromYear = 0;
    // frmtimetable comes last among the members, so everything it is given is already constructed.
    QWidget mainWindow;
    frmtimetable timetable{state,   chosen,     weekday, [this] { return recalculate(); },
                           display, &mainWindow};
};

// Moon event labels that the timetable hides while open and shows again after closing.
constexpr std::array<const char*, 3> kEventLabels = {"labelmondphasenende", "labelmondwechsel",
                                                     "labelkonstellationwechsel"};

TEST_F(TimetableTest, OpeningFreezesThePresentAndLeavesLiveMode) {
    // Stale offsets, so the test can show that opening clears them.
    state.offsets.days = 5;  // left behind by a moon event search
    state.offsets.seconds = -7;
    timetable.open();

    EXPECT_TRUE(timetable.isOpen());
    EXPECT_TRUE(timetable.isVisible());
    EXPECT_TRUE(state.timetableOpen);
    EXPECT_FALSE(state.liveMode);
    for (int offset : {state.offsets.years, state.offsets.months, state.offsets.days,
                       state.offsets.hours, state.offsets.minutes, state.offsets.seconds}) {
        EXPECT_EQ(offset, 0);
    }
    EXPECT_EQ(label1(), QStringLiteral("31.01.2025 10:20:30"));
    EXPECT_EQ(label2(), QStringLiteral("GMT 31.01.2025 09:20:30"));
    for (const char* label : kEventLabels) EXPECT_FALSE(display.isVisible(label)) << label;

    // The clock runs on; the shown moment does not.
    clock.advanceSeconds(3 * 3600);
    // The clock is three hours on and the timer has fired, yet the label still shows the frozen
    // moment.
    timetable.onTimer1();
    EXPECT_EQ(label1(), QStringLiteral("31.01.2025 10:20:30"));
}

TEST_F(TimetableTest, MainWindowClockShowsTheChosenMomentWhileOpen) {
    timetable.open();
    // One hour forward. A tick of the main window's clock must then show the chosen moment, mark
    // it as chosen and compute for chosenUtc.
    click("stundeplus");
    test::RecordingClockView clockView;
    ClockTick tick(state, zone, clock, clockView);
    tick.tick();
    EXPECT_EQ(clockView.last.time, QStringLiteral("31.01.2025 11:20:30"));
    EXPECT_TRUE(clockView.last.chosen);
    EXPECT_EQ(state.calcTime, state.chosenUtc);
}

// Month steps add to the frozen base of 31 January. One month is clamped to the month's end (28
// February, or 29 in 2024). Two months give 31 March and not 28 March, so the second step does not
// build on the clamped moment.
TEST_F(TimetableTest, MonthStepsAddToTheFrozenBaseNotToTheShownMoment) {
    struct Case {
        int year;
        const char* february;
    };
    for (const Case& c : {Case{2025, "28.02.2025 10:20:30"}, Case{2024, "29.02.2024 10:20:30"}}) {
        SCOPED_TRACE(c.year);
        openAt(c.year, 1, 31, 10, 20, 30);
        click("monatplus");
        EXPECT_EQ(label1(), QLatin1String(c.february));
        click("monatplus");
        EXPECT_EQ(label1(), localText(c.year, 3, 31, 10, 20, 30));
        // Unloading between rows lets the next openAt freeze a fresh base.
        timetable.unload();
    }
}

TEST_F(TimetableTest, SecondsPlusRightAfterOpeningGivesOpeningPlusOneSecond) {
    timetable.open();
    // The clock moves 5 h 17 s and the timer fires before the click. One second past the opening
    // moment shows the base was not refreshed by the timer.
    clock.advanceSeconds(5 * 3600 + 17);
    timetable.onTimer1();
    click("sekundeplus");
    EXPECT_EQ(label1(), QStringLiteral("31.01.2025 10:20:31"));
    EXPECT_EQ(label2(), QStringLiteral("GMT 31.01.2025 09:20:31"));
}

TEST_F(TimetableTest, AllesNullReturnsToTheMomentOfOpening) {
    timetable.open();
    // Seven mixed steps, then the clock moves on a day. allesnull must return to the opening
    // moment, not to the clock's new present.
    for (const char* name : {"jahrminus", "monatplus", "tagplus", "tagplus", "stundeminus",
                             "minuteplus", "sekundeminus"}) {
        click(name);
    }
    ASSERT_NE(label1(), QStringLiteral("31.01.2025 10:20:30"));
    clock.advanceSeconds(86400 + 600);

    click("allesnull");
    EXPECT_EQ(label1(), QStringLiteral("31.01.2025 10:20:30"));
    EXPECT_EQ(label2(), QStringLiteral("GMT 31.01.2025 09:20:30"));
    for (int offset : {state.offsets.years, state.offsets.months, state.offsets.days,
                       state.offsets.hours, state.offsets.minutes, state.offsets.seconds}) {
        EXPECT_EQ(offset, 0);
    }
}

// Every unit stepped twice forwards (31.01.2025 10:20:30 → 02.04.2027 12:22:32), then one reset
// button: only its unit goes back to 0, the moment is rebuilt from the others.
TEST_F(TimetableTest, EachResetButtonClearsOnlyItsOwnUnit) {
    // The reset button, a pointer to the offset it should clear, and the label expected after it.
    struct Case {
        const char* reset;
        int TimeOffsets::*offset;
        QString expected;
    };
    // With every offset at 2, the base 31.01.2025 goes to 31.01.2027, then 31.03.2027, then
    // 02.04.2027. Clearing months instead gives 31.01.2027 plus two days, 02.02.2027. Clearing
    // days leaves 31.03.2027.
    const Case cases[] = {
        {"jahrnull", &TimeOffsets::years, localText(2025, 4, 2, 12, 22, 32)},
        {"monatnull", &TimeOffsets::months, localText(2027, 2, 2, 12, 22, 32)},
        {"tagnull", &TimeOffsets::days, localText(2027, 3, 31, 12, 22, 32)},
        {"stundenull", &TimeOffsets::hours, localText(2027, 4, 2, 10, 22, 32)},
        {"minutenull", &TimeOffsets::minutes, localText(2027, 4, 2, 12, 20, 32)},
        {"sekundenull", &TimeOffsets::seconds, localText(2027, 4, 2, 12, 22, 30)},
    };
    const std::array<int TimeOffsets::*, 6> offsets = {
        &TimeOffsets::years, &TimeOffsets::months,  &TimeOffsets::days,
        &TimeOffsets::hours, &TimeOffsets::minutes, &TimeOffsets::seconds};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.reset);
        timetable.open();
        for (const char* name :
             {"jahrplus", "monatplus", "tagplus", "stundeplus", "minuteplus", "sekundeplus"}) {
            click(name);
            click(name);
        }
        ASSERT_EQ(label1(), localText(2027, 4, 2, 12, 22, 32));
        // Emptied so that text appearing after the reset proves the reset ran a pass.
        display.setText("mondgrad", QString());

        click(c.reset);
        EXPECT_EQ(label1(), c.expected);
        for (int TimeOffsets::*offset : offsets) {
            // Only the cleared unit is 0; each other unit keeps its two steps.
            EXPECT_EQ(state.offsets.*offset, offset == c.offset ? 0 : 2);
        }
        EXPECT_FALSE(display.text("mondgrad").isEmpty()) << "no calculation pass";
        timetable.unload();
    }
}

// Each step button from Tuesday 31.12.2024 23:59:59, across the year's end both ways: the shown
// moment, UT one hour earlier, the weekday of the new moment and a calculation pass for it.
TEST_F(TimetableTest, EachStepButtonRebuildsWeekdayAndCalculation) {
    // The button, the local moment expected after one step, and the file name the weekday picture
    // must end with.
    struct Case {
        const char* button;
        DateFields local;
        const char* ruler;
    };
    // Every row starts from the same moment, so each step across the year's end is checked on its
    // own.
    const Case cases[] = {
        {"jahrplus", {2025, 12, 31, 23, 59, 59}, "merkur.gif"},
        {"jahrminus", {2023, 12, 31, 23, 59, 59}, "sonne.gif"},
        {"monatplus", {2025, 1, 31, 23, 59, 59}, "venus.gif"},
        {"monatminus", {2024, 11, 30, 23, 59, 59}, "saturn.gif"},
        {"tagplus", {2025, 1, 1, 23, 59, 59}, "merkur.gif"},
        {"tagminus", {2024, 12, 30, 23, 59, 59}, "mond.gif"},
        {"stundeplus", {2025, 1, 1, 0, 59, 59}, "merkur.gif"},
        {"stundeminus", {2024, 12, 31, 22, 59, 59}, "mars.gif"},
        {"minuteplus", {2025, 1, 1, 0, 0, 59}, "merkur.gif"},
        {"minuteminus", {2024, 12, 31, 23, 58, 59}, "mars.gif"},
        {"sekundeplus", {2025, 1, 1, 0, 0, 0}, "merkur.gif"},
        {"sekundeminus", {2024, 12, 31, 23, 59, 58}, "mars.gif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        openAt(2024, 12, 31, 23, 59, 59);
        // The display fields and the weekday view are cleared so each row proves fresh output.
        display.setText("mondgrad", QString());
        display.setText("haus1", QString());
        weekdayView.last = {};

        click(c.button);
        const DateFields& t = c.local;
        const double local = makeDateValue(t.year, t.month, t.day, t.hour, t.minute, t.second);
        EXPECT_EQ(label1(), generalDateText(local));
        // All expected moments fall in Berlin's winter, so UT is always one hour earlier.
        EXPECT_EQ(label2(), QStringLiteral("GMT ") + generalDateText(addSeconds(local, -3600)));

        EXPECT_FALSE(weekdayView.last.text.isEmpty());
        EXPECT_TRUE(weekdayView.last.picture.endsWith(QLatin1String(c.ruler)))
            << weekdayView.last.picture.toStdString();
        EXPECT_FALSE(display.text("mondgrad").isEmpty());
        EXPECT_FALSE(display.text("haus1").isEmpty());
        EXPECT_EQ(state.calcTime, state.chosenUtc);
        EXPECT_EQ(state.calcTime, utMomentOfDateValue(addSeconds(local, -3600)));
        timetable.unload();
    }
    // None of the twelve steps may have raised a message on the display.
    EXPECT_TRUE(display.messages().isEmpty());
}

TEST_F(TimetableTest, DaySteppingRecalculatesForTheSteppedMoment) {
    timetable.open();
    click("tagplus");
    // The pass output records the stepped moment. Stepping back one day must reproduce the first
    // day's output exactly.
    const QString tomorrow = display.text("mondgrad");
    click("tagplus");
    const QString dayAfter = display.text("mondgrad");
    click("tagminus");
    EXPECT_NE(tomorrow, dayAfter);
    EXPECT_EQ(display.text("mondgrad"), tomorrow);
}

// A step to a moment the pass cannot compute is not taken: the offsets, the shown moment and the
// main window's last pass stay as they were; the steps that stay inside still work.
TEST_F(TimetableTest, AStepThePassRefusesIsNotTaken) {
    // Refusal starts at 2026. jahrplus would reach 2026 and is dropped, leaving the years offset,
    // the label and the last pass output untouched. jahrminus reaches 2024 and is taken.
    refusedFromYear = 2026;
    timetable.open();
    const QString shown = label1();
    const QString computed = display.text("mondgrad");
    click("jahrplus");
    EXPECT_EQ(state.offsets.years, 0);
    EXPECT_EQ(label1(), shown);
    EXPECT_EQ(display.text("mondgrad"), computed);
    click("jahrminus");
    EXPECT_EQ(state.offsets.years, -1);
    EXPECT_NE(label1(), shown);
    timetable.unload();
}

// Local noon stays noon; UT moves by the daylight hour.
TEST_F(TimetableTest, SteppingAcrossADaylightSwitchMovesUtByTheDifference) {
    struct Case {
        DateFields open;
        const char* gmtBefore;
        const char* localAfter;
        const char* gmtAfter;
    };
    // 29 March noon is UT+1, so UT is 11:00; the next day's noon is UT+2, so UT is 10:00. The
    // October rows show the reverse.
    const Case cases[] = {
        {{2025, 3, 29, 12, 0, 0},
         "GMT 29.03.2025 11:00:00",
         "30.03.2025 12:00:00",
         "GMT 30.03.2025 10:00:00"},
        {{2025, 10, 25, 12, 0, 0},
         "GMT 25.10.2025 10:00:00",
         "26.10.2025 12:00:00",
         "GMT 26.10.2025 11:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localAfter);
        openAt(c.open.year, c.open.month, c.open.day, c.open.hour, c.open.minute, c.open.second);
        EXPECT_EQ(label2(), QLatin1String(c.gmtBefore));
        click("tagplus");
        EXPECT_EQ(label1(), QLatin1String(c.localAfter));
        EXPECT_EQ(label2(), QLatin1String(c.gmtAfter));
        timetable.unload();
    }
}

TEST_F(TimetableTest, ClosingGivesTheMainWindowBackToTheClock) {
    // Both ways of closing must restore the main window in the same way.
    const std::pair<const char*, std::function<void(frmtimetable&)>> ways[] = {
        {"close box", [](frmtimetable& t) { t.close(); }},
        {"main window unloads it", [](frmtimetable& t) { t.unload(); }},
    };
    for (const auto& [way, closeIt] : ways) {
        SCOPED_TRACE(way);
        timetable.open();
        click("tagplus");
        // Values the main window had before closing: a scheduler step and a blue foreground on
        // LabelNowT. Closing must reset them to 0 and black.
        state.calcStep = 57;  // the scheduler was in its steady state
        display.setForeColor("LabelNowT", kRgbBlue);

        closeIt(timetable);
        EXPECT_FALSE(timetable.isOpen());
        EXPECT_FALSE(timetable.isVisible());
        EXPECT_FALSE(state.timetableOpen);
        EXPECT_TRUE(state.liveMode);
        EXPECT_EQ(state.calcStep, 0);
        EXPECT_EQ(display.foreColor("LabelNowT"), kRgbBlack);
        for (const char* label : kEventLabels) EXPECT_TRUE(display.isVisible(label)) << label;

        // No tick after closing may take the main window out of live mode again.
        QDeadlineTimer settle(10 * frmtimetable::kTickMs);
        while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Ten tick periods after closing, live mode must still be on.
        EXPECT_TRUE(state.liveMode);
    }
}

// On a window that was never opened, unload and close must leave the step, the colour and live
// mode as they were.
TEST_F(TimetableTest, UnloadingAClosedWindowChangesNothing) {
    state.calcStep = 9;
    display.setForeColor("LabelNowT", kRgbBlue);
    timetable.unload();
    timetable.close();
    EXPECT_EQ(state.calcStep, 9);
    EXPECT_EQ(display.foreColor("LabelNowT"), kRgbBlue);
    EXPECT_TRUE(state.liveMode);
}

// After closing, a later open freezes the new present (12:20:30) and starts with the day offset at
// 0.
TEST_F(TimetableTest, ReopeningStartsFromTheMomentOfReopening) {
    timetable.open();
    click("tagplus");
    click("tagplus");
    timetable.close();

    clock.advanceSeconds(2 * 3600);
    timetable.open();
    EXPECT_EQ(label1(), QStringLiteral("31.01.2025 12:20:30"));
    EXPECT_EQ(state.offsets.days, 0);
    click("sekundeplus");
    EXPECT_EQ(label1(), QStringLiteral("31.01.2025 12:20:31"));
}

// Opening again while already open keeps the stepped hour and the scheduler step; it does not
// refreeze the base.
TEST_F(TimetableTest, OpeningAgainWhileOpenKeepsTheSteppedMoment) {
    timetable.open();
    click("stundeplus");
    clock.advanceSeconds(600);
    state.calcStep = 8;

    timetable.open();
    timetable.onTimer1();
    EXPECT_TRUE(timetable.isOpen());
    EXPECT_EQ(label1(), QStringLiteral("31.01.2025 11:20:30"));
    EXPECT_EQ(state.offsets.hours, 1);
    EXPECT_EQ(state.calcStep, 8);
}

// Beside the main window the timetable sits 5430 twips to the right of it, or 8820 twips while the
// location window is open, at the same height.
TEST_F(TimetableTest, SitsBesideTheMainWindowOrBesideTheLocationWindow) {
    timetable.open();
    EXPECT_EQ(timetable.pos(), QPoint(100 + px(5430), 80));

    state.locationWindowOpen = true;
    timetable.onTimer2();
    EXPECT_EQ(timetable.pos(), QPoint(100 + px(8820), 80));

    // Follows on its own timer.
    mainWindow.move(300, 150);
    state.locationWindowOpen = false;
    // The main window moved without any direct call, so only the window's own timer can bring the
    // timetable along.
    EXPECT_TRUE(eventually([&] { return timetable.pos() == QPoint(300 + px(5430), 150); }))
        << timetable.pos().x() << "," << timetable.pos().y();
}

TEST_F(TimetableTest, LabelsAndModeFollowOnTheirOwnTimer) {
    timetable.open();
    // The chosen moment is moved one day from outside and live mode is forced back on. The label
    // timer must show the new moment and switch live mode off again.
    chosen.vorTag();  // a rebuild the window did not ask for
    state.liveMode = true;
    EXPECT_TRUE(eventually([&] {
        return label1() == QStringLiteral("01.02.2025 10:20:30") && !state.liveMode;
    })) << label1().toStdString();
    EXPECT_EQ(label2(), QStringLiteral("GMT 01.02.2025 09:20:30"));
}

TEST_F(TimetableTest, LooksAsDesigned) {
    timetable.open();
    EXPECT_EQ(timetable.windowTitle(), QStringLiteral("TimeTable"));
    EXPECT_TRUE(timetable.windowFlags() & Qt::Tool);
    EXPECT_FALSE(timetable.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(timetable.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The fixed size and all geometry are design values in twips, converted for the current
    // screen.
    EXPECT_EQ(timetable.minimumSize(), QSize(px(3370), px(3650)));
    EXPECT_EQ(timetable.maximumSize(), timetable.minimumSize());
    EXPECT_EQ(timetable.palette().color(QPalette::Window), QColor(Qt::white));

    auto* label1 = timetable.findChild<QLabel*>("Label1");
    auto* label2 = timetable.findChild<QLabel*>("Label2");
    ASSERT_TRUE(label1 && label2);
    EXPECT_TRUE(label1->font().bold());
    EXPECT_EQ(label1->font().pointSizeF(), 12.0);
    EXPECT_EQ(label2->font().pointSizeF(), 9.75);
    EXPECT_EQ(label2->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_EQ(label2->geometry(), twipsRect(0, 315, 3375, 255, timetable));

    struct Button {
        const char* name;
        const char* caption;
        int left;
        int top;
        int width;
    };
    const Button buttons[] = {
        {"jahrminus", "-", 600, 600, 375},
        {"jahrnull", "Jahr", 1080, 600, 1215},
        {"jahrplus", "+", 2400, 600, 375},
        {"monatnull", "Monat", 1080, 960, 1215},
        {"tagnull", "Tag", 1080, 1320, 1215},
        {"stundenull", "Stunde", 1080, 1680, 1215},
        {"minutenull", "Minute", 1080, 2040, 1215},
        {"sekundeminus", "-", 600, 2400, 375},
        {"sekundenull", "Sekunde", 1080, 2400, 1215},
        {"sekundeplus", "+", 2400, 2400, 375},
        {"allesnull", " 0", 1080, 2760, 1215},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* button = timetable.findChild<QPushButton*>(QLatin1String(b.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QLatin1String(b.caption));
        EXPECT_EQ(button->geometry(), twipsRect(b.left, b.top, b.width, 325, timetable));
    }
    // 19 buttons in all; the table checks the 11 whose layout is listed.
    EXPECT_EQ(timetable.findChildren<QPushButton*>().size(), 19);
}

// The captions are looked up when the window is built and the moment is shown: in another
// language each one comes through the translator, and the UT line keeps its moment.
TEST_F(TimetableTest, CaptionsComeThroughTheTranslationSystem) {
    // The marking translator is active from here on, so the window built below looks up its
    // captions through it. The expectations show each translated text prefixed with »;
    // untranslatedTexts must find none without it.
    const test::MarkingTranslator marking;
    frmtimetable translated{state,   chosen,     weekday, [this] { return recalculate(); },
                            display, &mainWindow};
    translated.open();
    EXPECT_EQ(test::listed(test::untranslatedTexts(translated)), "");
    EXPECT_EQ(translated.findChild<QPushButton*>("sekundenull")->text(), "»Sekunde");
    // Only the GMT word is translated; the moment after it keeps the locale's format.
    EXPECT_EQ(translated.findChild<QLabel*>("Label2")->text(),
              "»GMT " + localText(2025, 1, 31, 9, 20, 30));
    translated.unload();
}

}  // namespace
}  // namespace kd

/*
 * Drives the daily window (frmdaily) through the DailyWindowTest fixture, which supplies a
 * settable clock, a time zone, shared application state and a recorder of the searches that were
 * started. A clock tick shows the time, sets the moment to compute and enables the scheduler. Each
 * scheduler tick then runs the step that calcStep names and moves calcStep on: a pass that writes
 * positions, houses and the weekday, or one of the three searches. The location mirror tick copies
 * the stored place into labels, the coordinate boxes and the position. Most tests call these ticks
 * by hand, in that order, while a few let the real timers run them. Other tests cover what a
 * hidden or minimised window holds back, the pictures, the designed layout, and start-up and
 * unload.
 */
#include "app/ui/frmdaily.h"

#include "app/ui/daily_layout.h"
#include "app/ui/frminfo.h"
#include "base/recording_display.h"
#include "engine/daily_engine.h"
#include "engine/pass_presenter.h"
#include "ephemeris/compute_pass.h"
#include "places/ui/frmorte.h"
#include "places/ui/frmstandort.h"
#include "places/ui/places_windows.h"
#include "tests/app/daily_fixture.h"
#include "tests/common/wait.h"
#include "timebase/clock_tick.h"
#include "timebase/ui/frmtimetable.h"
#include "timebase/ut_moment_fields.h"
#include "uikit/message_box_messages.h"
#include "uikit/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>

namespace kd::test {
namespace {

// "3° 05' 12'' ": the short display text of an angle.
const QRegularExpression kAngleText(QStringLiteral("^\\d{1,2}° \\d\\d' \\d\\d'' $"));

// The tests compare a control's colour through its palette's WindowText role, so this is the only
// fore colour they check.
QColor foreColorOf(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

// --- Scheduler ---

TEST_F(DailyWindowTest, SchedulerRunsTheStartUpStepsThenAPassEveryThreeSeconds) {
    startLive();
    // The scheduler timer stays inactive until a clock tick enables it. Ticking the clock first
    // also sets the moment that the first pass computes.
    window().clockTick();
    QTimer& scheduler = window().schedulerTimer();
    ASSERT_TRUE(scheduler.isActive()) << "the clock enables the scheduler";
    // This is the short start-up interval, so the pass and the three searches follow each other
    // quickly before the steady rhythm begins.
    EXPECT_EQ(scheduler.interval(), 10);

    // One row per scheduler tick, in order. Row i gives what the tick does while calcStep is i.
    struct Step {
        bool pass;           // a calculation pass and the weekday ran
        const char* search;  // the search that ran, if any
        // This is the scheduler timer's interval after the tick. It changes to the steady 3000 ms
        // at step 4, the last start-up search.
        int intervalAfter;
    };
    // Traced through the table: steps 0 to 4 run with the 10 ms interval. Step 0 is a pass, step 1
    // does nothing visible, and steps 2 to 4 each start one search. From step 5 on, every tick is
    // a pass, three seconds apart.
    const std::vector<Step> steps = {
        {true, nullptr, 10},                       // 0: pass and weekday
        {false, nullptr, 10},                      // 1: back to the short interval
        {false, "mondphasenendeber", 10},          // 2: end of the lunar phase
        {false, "mondwechselber", 10},             // 3: next Moon sign change
        {false, "konstellationwechselber", 3000},  // 4: next nakshatra change; steady interval
        {true, nullptr, 3000},                     // 5 and on: pass and weekday
        {true, nullptr, 3000},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        // Because calcStep must equal the row index at the start of each row, every scheduler tick
        // has to move the step on by exactly one.
        ASSERT_EQ(state_.calcStep, static_cast<std::int64_t>(i));
        // Three seconds later on the clock, re-ticked, gives each pass a new moment to compute, as
        // the steady timer would.
        clock_.advanceSeconds(3);
        window().clockTick();
        // The pass labels are cleared before the tick, so a non-empty label afterwards proves that
        // this tick wrote it.
        window().setText("sonnegrad", QString());
        window().setText("LabelWochentag", QString());
        // The search count is taken before the tick, so the comparison only sees searches that
        // this single tick started.
        const std::size_t callsBefore = searches_->calls.size();

        window().schedulerTick();

        EXPECT_EQ(!text("sonnegrad").isEmpty(), steps[i].pass);
        EXPECT_EQ(!text("LabelWochentag").isEmpty(), steps[i].pass);
        if (steps[i].search) {
            ASSERT_EQ(searches_->calls.size(), callsBefore + 1);
            EXPECT_EQ(searches_->calls.back(), steps[i].search);
        } else {
            EXPECT_EQ(searches_->calls.size(), callsBefore) << "a pass in the steady state "
                                                               "starts no search while nothing "
                                                               "has moved on";
        }
        EXPECT_EQ(scheduler.interval(), steps[i].intervalAfter);
    }
}

// calcStep starts at 0 in this fixture. Only the interval is forced to the steady value here.
TEST_F(DailyWindowTest, StepZeroTakesTheShortIntervalAfterTheSteadyState) {
    // The timetable sets the step back to 0 while the interval is the steady 3000 ms.
    startLive();
    window().clockTick();
    window().schedulerTimer().setInterval(3000);
    window().schedulerTick();
    // At step 0 the tick must go back to the 10 ms interval, or the start-up searches at steps 2
    // to 4 would each wait three seconds.
    EXPECT_EQ(window().schedulerTimer().interval(), 10);
    // A recorded last pass shows that step 0 still ran its pass, despite the steady interval it
    // found.
    EXPECT_TRUE(window().engine().pass().last().has_value());
}

TEST_F(DailyWindowTest, InTimetableModeTheSchedulerOnlyCounts) {
    // With live mode off, the chosen UTC moment is what the window would compute, so calcTime has
    // a defined value.
    state_.liveMode = false;
    state_.chosenUtc = utMomentOfDateValue(makeDateValue(2025, 3, 30, 10, 0, 0));
    // The steps checked are the first, the first steady step and the one after it, and a far
    // larger one. In each case the tick only adds one to calcStep and writes no label.
    for (std::int64_t step : {0, 5, 6, 100}) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        state_.calcStep = step;
        window().setText("sonnegrad", QString());
        window().schedulerTick();
        EXPECT_TRUE(text("sonnegrad").isEmpty()) << "no pass outside live mode";
        EXPECT_EQ(state_.calcStep, step + 1);
    }
}

TEST_F(DailyWindowTest, EnablingTheRunningSchedulerKeepsItsCountdown) {
    startLive();
    QTimer& scheduler = window().schedulerTimer();
    scheduler.setInterval(3000);
    scheduler.start();
    // After 500 ms the remaining time should be near 2500 ms. The bound of 2800 still proves the
    // countdown has run, with room for a coarse timer's slack.
    waitMs(500);  // a coarse timer may end up to 5 % (150 ms) late
    const int before = scheduler.remainingTime();
    ASSERT_GT(before, 0);
    ASSERT_LT(before, 2800);

    window().clockTick();  // enables Timer2 on every tick

    EXPECT_TRUE(scheduler.isActive());
    // A restart would set the remaining time back to about 3000 ms, above the value read before
    // the clock tick.
    EXPECT_LE(scheduler.remainingTime(), before) << "the countdown was restarted";
    EXPECT_EQ(scheduler.interval(), 3000);
}

TEST_F(DailyWindowTest, ASchedulerTickInsideARunningStepDoesNothing) {
    // A message box inside a search runs a nested event loop in which the scheduler's timer
    // fires again; that tick must not start another step.
    startLive();
    window().clockTick();
    state_.calcStep = 2;
    // The hook runs while a search is running, so the nested scheduler tick happens inside the
    // step that started the search.
    searches_->duringCall = [this] { window().schedulerTick(); };

    window().schedulerTick();

    // Only the step 2 search ran and calcStep moved on once, from 2 to 3. The nested tick neither
    // started the step 3 search nor counted a step.
    EXPECT_EQ(searches_->calls, std::vector<std::string>{"mondphasenendeber"});
    EXPECT_EQ(state_.calcStep, 3);
}

// --- Clock ---

struct ClockCase {
    // The local wall time that the fake clock is set to.
    int year, month, day, hour, minute, second;
    const char* date;
    const char* time;
    const char* gmt;
    // The UT moment that the clock tick must store as the time to compute.
    UtMoment calcTime;
};

// gtest calls this to name a parameter in failure output. It prints the expected local date and
// time.
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.date << " " << c.time;
}

class DailyClockTest : public DailyWindowTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(DailyClockTest, LiveClockShowsLocalDateTimeAndUniversalTime) {
    const ClockCase& c = GetParam();
    // The clock is set before startLive, so the first clock tick already reads this time.
    clock_.set(makeDateValue(c.year, c.month, c.day, c.hour, c.minute, c.second));
    startLive();

    window().clockTick();

    EXPECT_EQ(text("LabelNowD").toStdString(), c.date);
    EXPECT_EQ(text("LabelNowT").toStdString(), c.time);
    EXPECT_EQ(text("labelgmt").toStdString(), c.gmt);
    // In March the zone is one hour ahead of UT, so 14:30:05 gives 13:30:05. In July it is two
    // hours ahead, so 12:00:00 gives 10:00:00.
    EXPECT_EQ(state_.calcTime, c.calcTime);
    EXPECT_TRUE(window().schedulerTimer().isActive());
}

// The last two cases show the midnight rule. 01:00:00 local on 1 January is exactly 00:00:00 UT,
// so the GMT label shows the date alone. One second earlier, 00:59:59 is 23:59:59 UT on 31
// December 2025.
INSTANTIATE_TEST_SUITE_P(
    GermanZone, DailyClockTest,
    testing::Values(ClockCase{2026, 3, 15, 14, 30, 5, "15.03.2026", "14:30:05",
                              "GMT 15.03.2026 13:30:05", utMomentOf(2026, 3, 15, 13, 30, 5)},
                    ClockCase{2026, 7, 1, 12, 0, 0, "01.07.2026", "12:00:00",
                              "GMT 01.07.2026 10:00:00", utMomentOf(2026, 7, 1, 10, 0, 0)},
                    // Universal Time still on the previous day; at exactly
                    // midnight the date stands alone.
                    ClockCase{2026, 1, 1, 1, 0, 0, "01.01.2026", "01:00:00", "GMT 01.01.2026",
                              utMomentOf(2026, 1, 1, 0, 0, 0)},
                    ClockCase{2026, 1, 1, 0, 59, 59, "01.01.2026", "00:59:59",
                              "GMT 31.12.2025 23:59:59", utMomentOf(2025, 12, 31, 23, 59, 59)}));

TEST_F(DailyWindowTest, TimetableClockShowsTheChosenMomentInBlue) {
    state_.liveMode = false;
    // The local second drives the text shown, and the UTC moment drives calcTime. Here they are
    // set by hand two hours apart, 12:00 local against 10:00 UT.
    state_.chosenLocalSecond = toSeconds(makeDateValue(2025, 3, 30, 12, 0, 0));
    state_.chosenUtc = utMomentOfDateValue(makeDateValue(2025, 3, 30, 10, 0, 0));
    // The date label is pre-filled so the test can prove that timetable mode empties it.
    window().setText("LabelNowD", QStringLiteral("15.03.2026"));

    window().clockTick();

    EXPECT_EQ(text("LabelNowD"), QString());
    // In timetable mode the time label carries the date and the time together, in blue, while the
    // date label stays empty.
    EXPECT_EQ(text("LabelNowT"), QStringLiteral("30.03.2025 12:00:00"));
    EXPECT_EQ(foreColorOf(window().control("LabelNowT")), QColor(0, 0, 255));
    EXPECT_EQ(text("labelgmt"), QStringLiteral("GMT 30.03.2025 10:00:00"));
    EXPECT_EQ(state_.calcTime, state_.chosenUtc);
    EXPECT_TRUE(window().schedulerTimer().isActive());

    // The chosen moment moves on a button of the timetable; the clock looks often.
    EXPECT_EQ(window().clockTimer().interval(), frmdaily::kTimetableClockMs);
    // Midnight drops the time part, the same rule the GMT label follows in the live cases.
    state_.chosenLocalSecond = toSeconds(makeDateValue(2025, 3, 31, 0, 0, 0));
    window().clockTick();
    EXPECT_EQ(text("LabelNowT"), QStringLiteral("31.03.2025")) << "midnight shows the date alone";
}

TEST_F(DailyWindowTest, OpeningTheTimetableShowsItsMomentAtOnceAndClosingItGoesBackLive) {
    window().load();
    // Waits on the real timers until the start-up steps have run, so the timetable opens in the
    // steady state.
    waitFor([&] { return state_.calcStep >= 5; }, 2000);
    ASSERT_EQ(text("LabelNowD"), QStringLiteral("15.03.2026"));

    window().openTimetable();

    EXPECT_FALSE(state_.liveMode);
    EXPECT_EQ(text("LabelNowD"), QString());
    EXPECT_EQ(text("LabelNowT"), QStringLiteral("15.03.2026 14:30:05"));
    EXPECT_EQ(foreColorOf(window().control("LabelNowT")), QColor(0, 0, 255));
    // The Moon sign change label is hidden while the timetable's moment is shown.
    EXPECT_FALSE(window().control("labelmondwechsel")->isVisibleTo(&window()));

    window().timetableWindow().close();
    // Closing the timetable restores live mode. The date label returns within 200 ms and the time
    // goes back to black.
    EXPECT_TRUE(waitFor([&] { return text("LabelNowD") == QStringLiteral("15.03.2026"); }, 200));
    EXPECT_EQ(text("LabelNowT"), QStringLiteral("14:30:05"));
    EXPECT_EQ(foreColorOf(window().control("LabelNowT")), QColor(0, 0, 0));
    EXPECT_TRUE(window().control("labelmondwechsel")->isVisibleTo(&window()));
    // The scheduler starts over: a pass within three seconds, right after it the three searches.
    EXPECT_EQ(state_.calcStep, 0);
    // With calcStep reset to 0, the next scheduler tick runs a pass. That happens within three
    // seconds, with 300 ms of slack for real timers.
    EXPECT_TRUE(waitFor([&] { return state_.calcStep == 1; }, 3300));
    // The calls total six: three searches from the start-up run after load, and three more from
    // the restarted steps.
    EXPECT_TRUE(waitFor([&] { return searches_->calls.size() == 6; }, 200))
        << searches_->calls.size() << " step " << state_.calcStep;
    EXPECT_EQ(window().schedulerTimer().interval(), 3000);
}

// A reading shows its second rounded: 14:30:05.2 shows 14:30:05 until 14:30:05.5, 14:30:05.7
// shows 14:30:06 until 14:30:06.5. The clock wakes once a second, just after the change.
TEST_F(DailyWindowTest, LiveClockWakesJustAfterTheShownSecondChanges) {
    startLive();
    for (const auto& [fraction, wait] :
         std::vector<std::pair<double, int>>{{0.2, 300}, {0.7, 800}, {0.501, 999}, {0.499, 1}}) {
        // Date values count in days, so a fraction of a second is divided by the 86400 seconds of
        // a day.
        clock_.set(makeDateValue(2026, 3, 15, 14, 30, 5) + fraction / 86400.0);
        window().clockTick();
        EXPECT_TRUE(window().clockTimer().isActive());
        // The clock re-arms itself as a single shot on every tick, each time with the wait worked
        // out for that moment.
        EXPECT_TRUE(window().clockTimer().isSingleShot());
        EXPECT_EQ(window().clockTimer().interval(), wait + frmdaily::kClockLagMs) << fraction;
    }
}

TEST_F(DailyWindowTest, RealClockTimerKeepsTheLabelsCurrent) {
    startLive();
    // A zero-length start fires the clock at once. After that, the clock arms its own timer on
    // each tick.
    window().clockTimer().start(0);
    // The timer's own ticks (at most half a second and the lag apart), however long a loaded
    // machine takes to come to them.
    const auto shows = [&](const QString& shown) {
        return waitFor([&] { return text("LabelNowT") == shown; }, 5000);
    };
    EXPECT_TRUE(shows(QStringLiteral("14:30:05")));
    // The fake clock moves one second. Only a later real tick can put the new second into the
    // label.
    clock_.advanceSeconds(1);
    EXPECT_TRUE(shows(QStringLiteral("14:30:06"))) << text("LabelNowT").toStdString();
    // The passes go on: on the scheduler's timer, or in the steady state on the clock's ticks.
    EXPECT_TRUE(window().schedulerTimer().isActive() || window().passesOnClockTicks());
}

// Runs the start-up steps (a pass, the three searches) on the scheduler; the next step is the
// first steady pass.
void runStartUpSteps(frmdaily& w) {
    // The first clock tick enables the scheduler. The loop then runs steps 0 up to the first
    // steady step.
    w.clockTick();
    while (w.state().calcStep < Scheduler::kFirstSteadyStep) w.schedulerTick();
    // An ASSERT failing in this void helper ends only the helper, not the test that called it.
    ASSERT_TRUE(w.schedulerTimer().isActive());
    ASSERT_EQ(w.schedulerTimer().interval(), Scheduler::kSteadyIntervalMs);
}

TEST_F(DailyWindowTest, TheClocksTicksCarryTheSteadyPassesEveryThirdSecond) {
    startLive();
    runStartUpSteps(window());
    // Right after the start-up steps, the scheduler's own timer still carries the passes.
    ASSERT_FALSE(window().passesOnClockTicks()) << "the start-up steps keep their own timer";

    // The first tick takes the passes over; the scheduler's timer had about three seconds left,
    // so the third tick after it runs the first, and every third one the next.
    std::vector<bool> passes;
    std::vector<double> passMoments;
    for (int tick = 1; tick <= 7; ++tick) {
        SCOPED_TRACE(testing::Message() << "tick " << tick);
        clock_.advanceSeconds(1);
        window().setText("sonnegrad", QString());
        window().setText("LabelWochentag", QString());
        // A pass is recognised by calcStep moving on by exactly one during this clock tick.
        const std::int64_t stepBefore = state_.calcStep;
        window().clockTick();
        EXPECT_TRUE(window().passesOnClockTicks());
        EXPECT_FALSE(window().schedulerTimer().isActive()) << "no wake-up of its own";
        const bool passed = state_.calcStep == stepBefore + 1;
        EXPECT_EQ(!text("sonnegrad").isEmpty(), passed);
        EXPECT_EQ(!text("LabelWochentag").isEmpty(), passed);
        // The computed moment of each pass is kept, so the spacing between passes can be measured
        // in clock time.
        if (passed) passMoments.push_back(window().engine().pass().last()->jdUt);
        passes.push_back(passed);
    }
    // Traced: tick 1 takes the passes over while about three seconds were left on the scheduler's
    // timer. The pass therefore runs on tick 4, then on tick 7, every third tick.
    EXPECT_EQ(passes, (std::vector<bool>{false, false, false, true, false, false, true}));
    // Each pass computes the moment of the tick that runs it, three seconds of the clock apart.
    ASSERT_EQ(passMoments.size(), 2u);
    // jdUt counts days, so multiplying the difference by 86400 gives seconds. It must be 3 to
    // within a millisecond.
    EXPECT_NEAR((passMoments[1] - passMoments[0]) * 86400.0, 3.0, 1e-3);
    // The three calls are those of the start-up steps. Neither steady pass added one.
    EXPECT_TRUE(searches_->calls.size() == 3u) << "a steady pass starts no search while "
                                                  "nothing has moved on";
}

// A pass that cannot compute says so in a message box, whose nested event loop may stay open for
// long: the clock that ran the pass must be armed already, or it would stand still meanwhile.
TEST_F(DailyWindowTest, TheClockIsArmedBeforeItsTickRunsThePass) {
    startLive();
    runStartUpSteps(window());
    window().clockTick();
    ASSERT_TRUE(window().passesOnClockTicks());
    std::vector<bool> clockArmedAtMessage;
    // The sink records, at the moment a message is raised, whether the clock timer was already
    // running.
    window().setMessageSink(
        [&](const QString&) { clockArmedAtMessage.push_back(window().clockTimer().isActive()); });
    // Far beyond what the ephemeris files hold.
    clock_.set(makeDateValue(9000, 3, 15, 14, 30, 5));
    // One full cycle of clock ticks, so exactly one of them runs a pass.
    for (int tick = 0; tick < PassesOnClockTicks::kTicksPerPass; ++tick) {
        clock_.advanceSeconds(1);
        // Stopping the timer first means an active timer at message time can only come from this
        // tick's own re-arming.
        window().clockTimer().stop();  // as when the single-shot clock fires
        window().clockTick();
    }
    // One message only: the single pass in the cycle, which failed because of the year 9000
    // moment.
    ASSERT_EQ(clockArmedAtMessage.size(), 1u) << "the pass on the third tick says it failed";
    EXPECT_TRUE(clockArmedAtMessage.front());
}

TEST_F(DailyWindowTest, TheSchedulersTimerTakesThePassesBackWhenTheClockCannotCarryThem) {
    startLive();
    window().show();
    runStartUpSteps(window());
    window().clockTick();
    ASSERT_TRUE(window().passesOnClockTicks());

    // Hidden, the clock rests and the passes go on, every three seconds on their own timer.
    window().hide();
    // Hiding hands the passes back at once, without waiting for a clock tick.
    EXPECT_FALSE(window().passesOnClockTicks());
    EXPECT_TRUE(window().schedulerTimer().isActive());
    EXPECT_EQ(window().schedulerTimer().interval(), Scheduler::kSteadyIntervalMs);
    const std::int64_t step = state_.calcStep;
    // Ticked by hand, the scheduler still runs the pass while the window is hidden.
    window().schedulerTick();
    EXPECT_EQ(state_.calcStep, step + 1) << "the pass goes on";

    // Shown again, the clock takes them over at its next tick.
    window().show();
    // Showing the window alone does not take the passes back. The next clock tick does.
    window().clockTick();
    EXPECT_TRUE(window().passesOnClockTicks());
    EXPECT_FALSE(window().schedulerTimer().isActive());

    // The timetable's moment needs no pass; the scheduler only counts, on its own timer, and
    // starts over from step 0 when the timetable is closed.
    window().openTimetable();
    EXPECT_FALSE(window().passesOnClockTicks());
    EXPECT_TRUE(window().schedulerTimer().isActive());
    window().timetableWindow().close();
    // Closing the timetable resets calcStep to 0, so the start-up steps run again.
    EXPECT_EQ(state_.calcStep, 0);
    window().clockTick();
    // At step 0 the scheduler runs the start-up steps on its own timer, not on the clock's ticks.
    EXPECT_FALSE(window().passesOnClockTicks()) << "the start-up steps come first";
    EXPECT_TRUE(window().schedulerTimer().isActive());
}

// --- Hidden from the user ---

// What the window shows: every label's text, size, tooltip, colour and visibility, and every
// picture, by control name.
QStringList shownControls(frmdaily& w) {
    QStringList shown;
    for (const ControlDesign& design : dailyControls()) {
        const QWidget* widget = w.control(design.name.toStdString());
        // Every line holds the control's name, a hidden mark, its tooltip and its fore colour.
        QString line = design.name + QLatin1Char(' ') +
                       QLatin1String(widget->isHidden() ? "hidden " : "") + widget->toolTip() +
                       QLatin1Char(' ') + foreColorOf(widget).name();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // A label without a pixmap gives a null image, which is shown as 0x0 with no colour.
            const QImage image = label->pixmap().toImage();
            line += QStringLiteral(" \"%1\" %2 pt, picture %3x%4 %5")
                        .arg(label->text())
                        .arg(label->font().pointSizeF())
                        .arg(image.width())
                        .arg(image.height())
                        .arg(image.isNull() ? QString() : image.pixelColor(5, 5).name());
        }
        shown << line;
    }
    return shown;
}

// The clock, then the start-up steps with the three searches and the passes.
void runClockAndPasses(frmdaily& w) {
    // Seven scheduler ticks cover start-up steps 0 to 4 and two passes. The mirror tick then
    // writes the location.
    w.clockTick();
    for (int step = 0; step < 7; ++step) w.schedulerTick();
    w.locationMirrorTick();
}

TEST_F(DailyWindowTest, HiddenTheWindowWritesNoControlAndShownItCatchesUpBeforePainting) {
    // A second window at the same moment, seen throughout.
    AppState seenState;
    seenState.currentLocation = hamburg();
    seenState.liveMode = true;
    frmdaily seen(seenState, clock_, zone_,
                  [](DailyEngine&) { return std::make_unique<RecordingSearches>(); });
    // Both windows report to the same message list, so the check below covers both of them.
    seen.setMessageSink([this](const QString& text) { messages_.append(text); });
    seen.show();
    state_.currentLocation = hamburg();
    startLive();
    window().show();
    // Showing and then hiding leaves a window that has been shown once but is now hidden.
    window().hide();
    ASSERT_FALSE(window().visibleToUser());
    const QStringList before = shownControls(window());

    runClockAndPasses(seen);
    runClockAndPasses(window());
    // Over an hour later, so the second run writes values that differ from the first.
    clock_.advanceSeconds(3700);
    runClockAndPasses(seen);
    runClockAndPasses(window());
    ASSERT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('|')).toStdString();

    EXPECT_EQ(shownControls(window()), before) << "hidden, no control was written";
    // While hidden, the window holds back more than 50 values instead of writing them.
    EXPECT_GT(window().heldValues(), 50u);
    // The seen window did change, which makes the unchanged hidden window a real result.
    EXPECT_NE(shownControls(seen), before);

    // Shown, every control shows at once what the window seen throughout shows.
    struct PaintProbe : QObject {
        frmdaily* window = nullptr;
        // It starts at 1 as a marker that no paint has been seen yet. The wait below ends when the
        // first paint replaces it.
        std::size_t heldAtPaint = 1;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) heldAtPaint = window->heldValues();
            return false;
        }
    } probe;
    probe.window = &window();
    window().installEventFilter(&probe);
    window().show();
    EXPECT_TRUE(window().visibleToUser());
    // show() itself writes every held value before returning, so nothing is held and the controls
    // already match.
    EXPECT_EQ(window().heldValues(), 0u);
    EXPECT_EQ(shownControls(window()), shownControls(seen));
    waitFor([&] { return probe.heldAtPaint != 1; }, 1000);
    window().removeEventFilter(&probe);
    EXPECT_EQ(probe.heldAtPaint, 0u) << "painted with values still held";
}

TEST_F(DailyWindowTest, MinimisedTheWindowRestsItsClockAndShownItShowsTheClockAtOnce) {
    startLive();
    window().show();
    window().refreshClock();
    ASSERT_EQ(text("LabelNowT"), QStringLiteral("14:30:05"));
    ASSERT_TRUE(window().clockTimer().isActive());

    window().showMinimized();
    EXPECT_FALSE(window().visibleToUser());
    EXPECT_FALSE(window().clockTimer().isActive()) << "no clock while nobody sees it";
    // 42 seconds after 14:30:05 is 14:30:47, the time expected once the window is shown again.
    clock_.advanceSeconds(42);
    window().schedulerTick();  // the pass goes on

    window().showNormal();
    EXPECT_TRUE(window().visibleToUser());
    // The clock is written when the window is shown, without waiting for its timer.
    EXPECT_EQ(text("LabelNowT"), QStringLiteral("14:30:47"));
    EXPECT_TRUE(window().clockTimer().isActive());
}

// --- Location mirror and coordinate boxes ---

TEST_F(DailyWindowTest, CoordinateBoxesStartWithTheirDesignTextAndValueZero) {
    // The boxes keep their design text while the position stays 0. The two are independent until a
    // mirror tick writes the boxes.
    EXPECT_EQ(text("geolat"), QStringLiteral("53.34"));
    EXPECT_EQ(text("geolon"), QStringLiteral("9.59"));
    EXPECT_EQ(state_.location.latitude, 0);
    EXPECT_EQ(state_.location.longitude, 0);
}

struct MirrorCase {
    const char* name;
    float latDeg, latMin;
    const char* ns;
    float lonDeg, lonMin;
    const char* ew;
    const char* geolat;
    const char* geolon;
    double latValue, lonValue;
    // Set only for a place that cannot be used. It is a piece of text the location label must
    // contain in place of the name.
    const char* standort = nullptr;  // what the name label says instead of the name
};

void PrintTo(const MirrorCase& c, std::ostream* os) {
    *os << c.name;
}

class DailyMirrorTest : public DailyWindowTest, public testing::WithParamInterface<MirrorCase> {};

TEST_P(DailyMirrorTest, MirrorsTheLocationIntoLabelsAndCoordinateBoxes) {
    const MirrorCase& c = GetParam();
    // The test edits the stored place directly. The mirror tick reads it from the state.
    PlaceRecord& p = state_.currentLocation;
    p.Name = QString::fromUtf8(c.name);
    p.Breite_Grad = c.latDeg;
    p.Breite_Minuten = c.latMin;
    p.BreiteNS = QString::fromUtf8(c.ns);
    p.Laenge_Grad = c.lonDeg;
    p.Laenge_Minuten = c.lonMin;
    p.LaengeEW = QString::fromUtf8(c.ew);

    window().locationMirrorTick();

    if (c.standort) {
        EXPECT_TRUE(text("standort").contains(QString::fromUtf8(c.standort)))
            << text("standort").toStdString();
        EXPECT_FALSE(state_.locationProblem.isEmpty());
    } else {
        EXPECT_EQ(text("standort"), p.Name);
        EXPECT_TRUE(state_.locationProblem.isEmpty());
    }
    // Degrees and minutes are shown as QString::number gives them, plus a unit sign.
    EXPECT_EQ(text("breite_grad"), QString::number(c.latDeg) + QStringLiteral("°"));
    EXPECT_EQ(text("breite_minuten"), QString::number(c.latMin) + QStringLiteral("'"));
    EXPECT_EQ(text("ns"), p.BreiteNS);
    EXPECT_EQ(text("laenge_grad"), QString::number(c.lonDeg) + QStringLiteral("°"));
    EXPECT_EQ(text("laenge_minuten"), QString::number(c.lonMin) + QStringLiteral("'"));
    EXPECT_EQ(text("ew"), p.LaengeEW);
    EXPECT_EQ(text("geolat").toStdString(), c.geolat);
    EXPECT_EQ(text("geolon").toStdString(), c.geolon);
    EXPECT_DOUBLE_EQ(state_.location.latitude, c.latValue);
    EXPECT_DOUBLE_EQ(state_.location.longitude, c.lonValue);
}

// Traced: Hamburg 53°33' N is 53.55 and 9°59' E is 9.9833, shown as 9.98. Sydney 33°52' S is
// -33.8667, shown as -33.86, so the value is cut after two decimals, not rounded. West and south
// make the value negative.
INSTANTIATE_TEST_SUITE_P(
    Places, DailyMirrorTest,
    testing::Values(
        MirrorCase{"Hamburg", 53, 33, "N", 9, 59, "E", "53.55", "9.98", 53.55, 9.98},
        MirrorCase{"New York", 40, 42, "N", 74, 0, "W", "40.70", "-74.00", 40.70, -74.0},
        MirrorCase{"Sydney", 33, 52, "S", 151, 12, "E", "-33.86", "151.20", -33.86, 151.2},
        MirrorCase{"Neustadt", 53, 30, "S", 9, 5, "E", "-53.50", "9.08", -53.5, 9.08},
        // A place no map holds is shown as stored; the name label names the wrong field and the
        // boxes (and values) stay as they were.
        MirrorCase{
            "Irgendwo", 10, 0, "n", 20, 0, "O", "53.34", "9.59", 0, 0,
            "Der gespeicherte Ort „Irgendwo“ kann nicht verwendet werden: Die Breite N/S „n“"},
        MirrorCase{"Äquator <b>fett</b>", 0, 0, "", 0, 0, "", "53.34", "9.59", 0, 0,
                   "Die Breite N/S „“"},
        MirrorCase{"Lat95", 95, 0, "N", 500, 0, "E", "53.34", "9.59", 0, 0,
                   "Die Breite in Grad „95“"},
        MirrorCase{"Ostwärts", 10, 0, "N", 20, 75, "E", "53.34", "9.59", 0, 0,
                   "Die Länge in Minuten „75“"}));

// The boxes show the position; the houses take it from the checked location, never from a
// box's text, so a text in a box moves nothing.
TEST_F(DailyWindowTest, TheCoordinateBoxesAreWrittenFromThePositionAndNeverReadBack) {
    state_.currentLocation = hamburg();
    window().locationMirrorTick();
    // The position that the mirror tick worked out for Hamburg. No box text may change it.
    const GeoPosition hamburgPosition = state_.location;
    // The box texts are a valid number, a number with trailing junk, and an empty text.
    for (const QString& boxText : {QStringLiteral("-12.25"), QStringLiteral("7.5x"), QString()}) {
        window().setText("geolat", boxText);
        window().setText("geolon", boxText);
        EXPECT_EQ(state_.location, hamburgPosition) << boxText.toStdString();
    }
    // The next mirror tick writes the boxes from the position again, replacing whatever text they
    // held.
    window().locationMirrorTick();
    EXPECT_EQ(text("geolat"), QStringLiteral("53.55"));
    EXPECT_EQ(text("geolon"), QStringLiteral("9.98"));
}

TEST_F(DailyWindowTest, PlaceNamesAreShownAsPlainText) {
    state_.currentLocation = hamburg();
    state_.currentLocation.Name = QStringLiteral("<b>Köln</b>");
    window().locationMirrorTick();
    auto* label = qobject_cast<QLabel*>(window().control("standort"));
    ASSERT_NE(label, nullptr);
    // With plain-text format, the tags show as characters and are never rendered.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), QStringLiteral("<b>Köln</b>"));
}

// What a tooltip shows to the user: its text, or the text of its markup.
QString shownToolTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Names from a database, in a tooltip or a message box, show their characters, never markup.
TEST_F(DailyWindowTest, NamesInTooltipsAndMessageBoxesAreShownAsPlainText) {
    // 80 extra characters make each name long enough for the location label to shorten it and keep
    // the whole name in a tooltip.
    const QString long_ = QString(80, QLatin1Char('x'));
    const QString names[] = {
        QStringLiteral("<h1 style=\"color:red\">X</h1><img src=\"Img/kalvora.png\">") + long_,
        QStringLiteral("A<h1>GROSS</h1>") + long_,
        QStringLiteral("<b>Köln</b> & <i>Bonn</i>") + long_,
        QStringLiteral("Hamburg") + long_,
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // The elided location label keeps the whole name in its tooltip.
        state_.currentLocation = hamburg();
        state_.currentLocation.Name = name;
        window().locationMirrorTick();
        QWidget* label = window().control("standort");
        ASSERT_NE(label, nullptr);
        // A tooltip appears only when the label is shortened, so it is checked only when present.
        if (!label->toolTip().isEmpty()) EXPECT_EQ(shownToolTip(label->toolTip()), name);
        // Any tooltip the computation writes.
        window().setToolTip("haussystem", name);
        EXPECT_EQ(shownToolTip(window().control("haussystem")->toolTip()), name);

        // The "Ort löschen" question and a message with a detail.
        MessageBoxMessages boxes(&window());
        // Kind 0 asks a yes/no question. Kind 1 informs and also carries the name as a detail
        // text.
        for (int kind = 0; kind < 2; ++kind) {
            Qt::TextFormat format = Qt::AutoText;
            QString text;
            QString detail;
            // A zero-length single shot runs inside the modal box's nested event loop. It reads
            // the box and closes it with No, so the call below returns.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                format = box->textFormat();
                text = box->text();
                detail = box->informativeText();
                box->done(QMessageBox::No);
            });
            const QString question =
                QStringLiteral("Möchten Sie den Ort ") + name + QStringLiteral(" löschen?");
            if (kind == 0) {
                boxes.askYesNo(QStringLiteral("Ort löschen"), question);
            } else {
                boxes.inform(QStringLiteral("SQLite Error"), question, name);
                // The detail is passed through shownToolTip because it may be markup. What it
                // shows must still be the bare name.
                EXPECT_EQ(shownToolTip(detail), name);
            }
            EXPECT_EQ(format, Qt::PlainText);
            EXPECT_EQ(text, question);
        }
    }
}

// --- What a pass writes ---

TEST_F(DailyWindowTest, APassFillsTheWindow) {
    startLive();
    window().clockTick();
    window().schedulerTick();
    ASSERT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('|')).toStdString();

    // Every body row writes its degree into a label named after the body plus "grad", in the short
    // angle form.
    for (const char* body : {"sonne", "mond", "merkur", "venus", "mars", "jupiter", "saturn",
                             "uranus", "neptun", "pluto", "mondknoten", "chiron", "lilith"}) {
        const QString degree = text((std::string(body) + "grad").c_str());
        EXPECT_TRUE(kAngleText.match(degree).hasMatch()) << body << ": " << degree.toStdString();
    }
    // Every one of the 12 cusps has a degree label and a sign picture.
    for (int i = 1; i <= 12; ++i) {
        const QString cusp = text(("haus" + std::to_string(i)).c_str());
        EXPECT_TRUE(kAngleText.match(cusp).hasMatch()) << i << ": " << cusp.toStdString();
        EXPECT_FALSE(window().picture("imghaus" + std::to_string(i)).isNull()) << i;
    }
    for (const char* picture : {"imgzeichenso", "imgzeichenmo", "imgzeichenmk", "imgmondwechsel",
                                "imgzeichenms", "imgwochentag"}) {
        EXPECT_FALSE(window().picture(picture).isNull()) << picture;
    }
    EXPECT_TRUE(kAngleText.match(text("Mondsideralgrad")).hasMatch());
    EXPECT_FALSE(text("Label7").trimmed().isEmpty());
    EXPECT_FALSE(text("Label9").trimmed().isEmpty());
    EXPECT_EQ(text("LabelWochentag"), QStringLiteral("So."));  // 15 March 2026 is a Sunday
    // The Moon's node gets a single character.
    EXPECT_EQ(text("labelmondknotenr").size(), 1);
    // The Sun's row stays empty.
    EXPECT_EQ(text("labelsonner"), QString());
    EXPECT_FALSE(text("hauspossonne").isEmpty());
}

TEST_F(DailyWindowTest, HousesFollowANewLocationAtOnce) {
    // The first pass runs before the location has arrived (latitude and longitude 0); the houses
    // of the location must not wait for the pass three seconds later.
    startLive();
    window().clockTick();
    window().schedulerTick();
    const QString houseAtZero = text("haus1");

    state_.currentLocation = hamburg();
    window().locationMirrorTick();

    // A reference pass for the same moment at Hamburg's position gives the expected texts,
    // presented into a recording display.
    const PassOutcome reference = computePass(state_.calcTime, {}, GeoPosition{53.55, 9.98});
    ASSERT_TRUE(reference.computed());
    RecordingDisplay display;
    PassPresenter presenter(display);
    presenter.showPositions(*reference.result);
    presenter.showHouses(*reference.result);
    for (int i = 1; i <= 12; ++i) {
        const std::string name = "haus" + std::to_string(i);
        EXPECT_EQ(text(name.c_str()), display.text(name)) << name;
    }
    // The houses differ from those computed at latitude and longitude 0, so the new location
    // really took effect.
    EXPECT_NE(text("haus1"), houseAtZero);
    EXPECT_EQ(text("hauspossonne"), display.text("hauspossonne"));
}

// A stored place no map holds gets no houses: the cusp and house labels are emptied instead of
// showing the previous place's; a usable place brings them back at once.
TEST_F(DailyWindowTest, AnImpossibleLocationGetsNoHouses) {
    startLive();
    state_.currentLocation = hamburg();
    window().locationMirrorTick();
    window().clockTick();
    window().schedulerTick();
    const QString hamburgHouse = text("haus1");
    ASSERT_FALSE(hamburgHouse.isEmpty());

    // "X" is no valid N/S, which makes the stored place unusable.
    state_.currentLocation.BreiteNS = QStringLiteral("X");
    window().locationMirrorTick();
    EXPECT_TRUE(text("standort").contains(QStringLiteral("Die Breite N/S „X“")));
    // Both cusps and house positions are emptied, so no house of the previous place is left on
    // show.
    for (const char* label : {"haus1", "haus12", "hauspossonne", "hausposmond"}) {
        EXPECT_EQ(text(label), QString()) << label;
    }
    // A later pass still computes no houses while the place cannot be used.
    clock_.advanceSeconds(3);
    window().clockTick();
    window().schedulerTick();
    EXPECT_EQ(text("haus1"), QString());

    // With the place valid again, the houses return at the mirror tick, before any new pass.
    state_.currentLocation.BreiteNS = QStringLiteral("N");
    window().locationMirrorTick();
    EXPECT_EQ(text("standort"), QStringLiteral("Hamburg"));
    EXPECT_FALSE(text("haus1").isEmpty());
}

TEST_F(DailyWindowTest, BeforeAnyPassALocationChangeComputesNoHouses) {
    state_.currentLocation = hamburg();
    window().locationMirrorTick();
    // The cusp label keeps its design text, because without an earlier pass there is no moment to
    // compute houses for.
    EXPECT_EQ(text("haus1"), QStringLiteral("33° 33' 33''"));
    EXPECT_FALSE(window().engine().pass().last().has_value());
}

// --- Pictures ---

class DailyPictureTest : public DailyWindowTest {
  protected:
    // Writes a solid 12×10 picture as PNG data under whatever name is given, even a .gif name.
    QString writeImage(const QString& name, const QColor& color) {
        QImage image(12, 10, QImage::Format_RGB32);
        image.fill(color);
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));  // the reader goes by content, not by suffix
        return path;
    }

    // The temporary directory and its pictures are removed together with the fixture.
    QTemporaryDir dir_;
};

// Read once and kept, a picture still follows its file: the next pass after a change shows it.
TEST_F(DailyPictureTest, APictureChangedWhileTheProgramRunsIsShownAtTheNextPass) {
    const QString file = writeImage(QStringLiteral("widder.gif"), Qt::red);
    window().setPicture("imgzeichenso", file);
    ASSERT_FALSE(window().picture("imgzeichenso").isNull());
    EXPECT_EQ(window().picture("imgzeichenso").toImage().pixelColor(0, 0), QColor(Qt::red));
    // The read count before the repeated settings. An unchanged file must not be read again.
    const int reads = window().pictures().reads();
    for (int pass = 0; pass < 5; ++pass) window().setPicture("imgzeichenso", file);
    EXPECT_EQ(window().pictures().reads(), reads) << "kept, not read again";

    // The same path now holds blue content, so only a new read can show it.
    writeImage(QStringLiteral("widder.gif"), Qt::blue);
    // Keeps setting the picture until the change appears, because the test does not fix how soon a
    // changed file is noticed.
    EXPECT_TRUE(waitFor(
        [&] {
            window().setPicture("imgzeichenso", file);
            return window().picture("imgzeichenso").toImage().pixelColor(0, 0) == QColor(Qt::blue);
        },
        3000));
}

TEST_F(DailyPictureTest, AMissingOrUnreadableFileLeavesThePictureEmpty) {
    const QString good = writeImage(QStringLiteral("stier.gif"), Qt::green);
    // A file that starts with GIF header text but holds no image data.
    const QString broken = dir_.filePath(QStringLiteral("kaputt.gif"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a kaputt");
    file.close();

    // A FIFO would block the read for ever.
    const QString fifo = dir_.filePath(QStringLiteral("fifo.gif"));
    // mkfifo creates a named pipe. Opening it to read would block until a writer came.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);

    // The bad paths are: missing, broken, empty, a FIFO and a directory.
    for (const QString& bad :
         {dir_.filePath(QStringLiteral("fehlt.gif")), broken, QString(), fifo, dir_.path()}) {
        // The good picture is set first, so an empty result afterwards proves the bad path cleared
        // it.
        window().setPicture("imgzeichenmo", good);
        ASSERT_FALSE(window().picture("imgzeichenmo").isNull());
        window().setPicture("imgzeichenmo", bad);
        EXPECT_TRUE(window().picture("imgzeichenmo").isNull()) << bad.toStdString();
    }
    // A bad picture only leaves the label empty and raises no message.
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(DailyPictureTest, AStretchedPictureFillsItsFrame) {
    const QString file = writeImage(QStringLiteral("sonne.gif"), Qt::yellow);
    window().setPicture("imgwochentag", file);
    auto* weekday = qobject_cast<QLabel*>(window().control("imgwochentag"));
    auto* sign = qobject_cast<QLabel*>(window().control("imgzeichenso"));
    ASSERT_TRUE(weekday && sign);
    EXPECT_TRUE(weekday->hasScaledContents());
    EXPECT_FALSE(sign->hasScaledContents());
}

// --- The window as designed ---

TEST_F(DailyWindowTest, ControlsStandWhereTheDesignPutsThem) {
    // TwipsScale turns the design's twips into this window's pixels.
    const TwipsScale s(window());
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    // Each place is given in twips as left, top, width and height, taken from the design.
    for (const Place& p : std::vector<Place>{{"LabelNowT", 45, 105, 2850, 405},
                                             {"sonnegrad", 720, 1320, 1215, 300},
                                             {"imgzeichenso", 1920, 1320, 300, 300},
                                             {"lilithgrad", 720, 5400, 1215, 300},
                                             {"haus6", 3600, 3015, 1215, 300},
                                             {"imghaus12", 4800, 5055, 300, 300},
                                             {"labelkonstellationwechsel", 2760, 6720, 2460, 300},
                                             {"Label1(0)", 440, 6820, 370, 255},
                                             {"imgzeichenms", 2160, 7100, 300, 300}}) {
        const QWidget* w = window().control(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(), s.rect(p.left, p.top, p.width, p.height)) << p.name;
    }
    EXPECT_EQ(text("Label3"), QStringLiteral("----------->"));
    EXPECT_EQ(text("Label6"), QStringLiteral("AC"));
    EXPECT_EQ(text("Label17"), QStringLiteral("MC"));
    EXPECT_EQ(text("Label5(1)"), QStringLiteral("Länge"));
    EXPECT_EQ(text("sonnegrad"), QStringLiteral("33° 33' 33''"));
    EXPECT_EQ(foreColorOf(window().control("labelgmt")), QColor(128, 128, 128));
    EXPECT_EQ(foreColorOf(window().control("labelmarsr")), QColor(255, 0, 0));
    EXPECT_TRUE(window().control("LabelNowT")->font().bold());
    // 9.75 pt is kept exactly, not rounded to a whole point.
    EXPECT_DOUBLE_EQ(window().control("labelgmt")->font().pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(window().control("sonnegrad")->font().pointSizeF(), 12);
}

TEST_F(DailyWindowTest, TheGreyLinesAreDrawnWhereverARepaintReachesThem) {
    window().load();
    window().show();
    QWidget* surface = window().centralWidget();
    ASSERT_NE(surface, nullptr);
    const TwipsScale s(*surface);
    // kLineColor gives the RGB. The alpha byte is set to opaque so it compares with a grabbed
    // pixel.
    const QColor grey = QColor::fromRgb(0xFF000000u | kLineColor);
    for (const LineDesign& line : dailyLines()) {
        const QPoint from = s.point(line.x1, line.y1);
        const QPoint to = s.point(line.x2, line.y2);
        // A repaint of a few pixels round a point of the line: its ends and its middle.
        for (const QPoint& at : {from, to, (from + to) / 2}) {
            SCOPED_TRACE(testing::Message() << "line from " << from.x() << "," << from.y() << " at "
                                            << at.x() << "," << at.y());
            // A 3×3 area centred on the point, so pixel (1,1) of the grab is the point itself.
            const QRect around(at - QPoint(1, 1), QSize(3, 3));
            // grab() renders just that small area, as a partial repaint would.
            const QImage shown = surface->grab(around).toImage();
            EXPECT_EQ(shown.pixelColor(1, 1), grey);
        }
    }
}

TEST_F(DailyWindowTest, TheClocksNextSecondRepaintsNeitherTheDateNorTheWeekday) {
    window().load();
    window().show();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    };
    // One counter for the time label, and one for each control below it that must not be
    // repainted.
    PaintCounter clock;
    std::map<std::string, PaintCounter> below;
    window().control("LabelNowT")->installEventFilter(&clock);
    for (const char* name : {"LabelNowD", "LabelWochentag", "imgwochentag"})
        window().control(name)->installEventFilter(&below[name]);
    const auto allPainted = [&] {
        return clock.paints > 0 && std::all_of(below.begin(), below.end(),
                                               [](const auto& c) { return c.second.paints > 0; });
    };
    // Every counter must have seen at least one paint before the baseline can be taken.
    ASSERT_TRUE(waitFor(allPainted, 2000)) << "shown, all are painted";
    // The first time of the clock, then the next second.
    window().setText("LabelNowT", QStringLiteral("14:30:05"));
    clock.paints = 0;
    ASSERT_TRUE(waitFor([&] { return clock.paints > 0; }, 2000));
    // Handles any paints still pending, so they are not counted as caused by the next second.
    QCoreApplication::processEvents();
    clock.paints = 0;
    for (auto& [name, counter] : below) counter.paints = 0;

    window().setText("LabelNowT", QStringLiteral("14:30:06"));
    ASSERT_TRUE(waitFor([&] { return clock.paints > 0; }, 2000));
    QCoreApplication::processEvents();
    // The next second repainted the time label but none of the controls below it.
    for (const auto& [name, counter] : below) EXPECT_EQ(counter.paints, 0) << name;
}

TEST_F(DailyWindowTest, ControlsRightOfTheVisibleAreaExistButCannotBeReached) {
    window().load();
    const int visibleWidth = window().width();
    for (const char* name : {"geolat", "geolon", "et_flag", "is_apparent", "is_sidereal",
                             "Picture1", "lblCurrentTimezone2"}) {
        const QWidget* w = window().control(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_GE(w->x(), visibleWidth) << name;
        // No focus, so the keyboard cannot reach these controls.
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << name;
    }
    for (const char* option : {"et_flag", "is_apparent", "is_sidereal"}) {
        EXPECT_FALSE(isChecked(option)) << option;
        EXPECT_EQ(window().control(option)->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(text("et_flag"), QStringLiteral("Ephemeris time"));
    EXPECT_EQ(text("is_apparent"), QStringLiteral("apparent pos."));
    EXPECT_EQ(text("is_sidereal"), QStringLiteral("sidereal"));
    EXPECT_EQ(text("lblCurrentTimezone2"), QStringLiteral("Label1"));
    EXPECT_TRUE(window().control("lblCurrentTimezone2")->isHidden());
    // Though unreachable by the user, the option can still be set by code.
    window().setChecked("is_sidereal", true);
    EXPECT_TRUE(isChecked("is_sidereal"));
}

// The names come from what the computation really wrote: a headless engine runs the clock, the
// location mirror, a pass with the weekday and the three searches into a recording display.
TEST_F(DailyWindowTest, EveryControlTheComputationNamesExists) {
    // A headless engine with its own state writes into a recording display, which collects every
    // control name written.
    AppState state;
    state.liveMode = true;
    RecordingDisplay recording;
    DailyEngine engine(state, clock_, zone_, recording);
    state.currentLocation = hamburg();
    // The order is mirror, clock, one scheduler step, then each of the three searches.
    engine.mirror().tick();
    engine.clockTick().tick();
    engine.scheduler().tick(Scheduler::kStartupIntervalMs);
    engine.searches().mondwechselber();
    engine.searches().konstellationwechselber();
    engine.searches().mondphasenendeber();
    ASSERT_TRUE(recording.messages().isEmpty()) << recording.messages().join(u'|').toStdString();

    QStringList names = recording.controlsUsed();
    for (const char* label :
         {"sonnegrad", "Mondsideralgrad", "haus12", "labelmondwechsel", "labelkonstellationwechsel",
          "labelmondphasenende", "LabelWochentag", "standort"}) {
        EXPECT_TRUE(names.contains(QLatin1String(label))) << label << " was never written";
    }
    // The window's own captions and fixed pictures, which no computation writes.
    for (const char* fixed :
         {"imgmondphase", "Image1", "Image2", "imgsid", "Label4", "Label1(0)", "Label5(2)",
          "Label6", "Label8", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15",
          "Label16", "Label17", "Label18", "Label19"}) {
        names.append(QLatin1String(fixed));
    }
    // Every body that has a row in the window adds the name of its symbol picture.
    for (const BodyInfo& body : kBodies) {
        if (body.windowRow >= 0) names.append(toQString(body.symbolPicture));
    }
    // Every collected name must match a widget whose object name is exactly that name.
    for (const QString& name : names) {
        const QWidget* w = window().control(name.toStdString());
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_EQ(w->objectName(), name);
    }
}

TEST_F(DailyWindowTest, StartUpSetsStateSizeAndTimers) {
    window().load();
    // A QPointer becomes null when the location window is destroyed.
    QPointer<QWidget> location = window().placesWindows().locationWindow();

    EXPECT_EQ(state_.placesDbFile, QStringLiteral("de_welt.db"));
    EXPECT_TRUE(state_.liveMode);
    EXPECT_EQ(state_.calcStep, 0);
    ASSERT_TRUE(location);
    EXPECT_TRUE(location->isMinimized());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Kalvora Daily"));
    const TwipsScale s(window());
    // The window's frame is 5410×8330 twips, placed at 500,500.
    EXPECT_EQ(window().frameGeometry().size(), s.size(5410, 8330));
    EXPECT_EQ(window().frameGeometry().topLeft(), s.point(500, 500));
    EXPECT_EQ(window().minimumSize(), window().maximumSize()) << "fixed size";
    EXPECT_FALSE(window().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window().clockTimer().isActive());
    EXPECT_FALSE(window().schedulerTimer().isActive()) << "the clock enables it";
    EXPECT_TRUE(window().locationCloseTimer().isActive());
    EXPECT_EQ(window().locationCloseTimer().interval(), 1000);
    EXPECT_TRUE(window().locationMirrorTimer().isActive());
    EXPECT_EQ(window().locationMirrorTimer().interval(), 100);
}

TEST_F(DailyWindowTest, RealTimersRunTheStartUpSequence) {
    // The location database beside the program holds Hamburg, 53°35' N 10°01' E.
    window().load();
    window().show();
    QPointer<QWidget> location = window().placesWindows().locationWindow();
    ASSERT_TRUE(location);

    // Real timers must reach step 5 within two seconds, running the three searches in order.
    EXPECT_TRUE(waitFor([&] { return state_.calcStep >= 5; }, 2000));
    EXPECT_EQ(searches_->calls, (std::vector<std::string>{"mondphasenendeber", "mondwechselber",
                                                          "konstellationwechselber"}));
    EXPECT_EQ(window().schedulerTimer().interval(), 3000);
    EXPECT_TRUE(kAngleText.match(text("sonnegrad")).hasMatch());
    // The location arrives from the places database later than the first pass.
    EXPECT_TRUE(waitFor([&] { return state_.location.latitude != 0; }, 500));
    EXPECT_EQ(text("standort"), QStringLiteral("Hamburg"));
    // 53°35' is 53.583 and 10°01' is 10.0167, shown cut to 53.58 and 10.01.
    EXPECT_DOUBLE_EQ(state_.location.latitude, 53.58);
    EXPECT_DOUBLE_EQ(state_.location.longitude, 10.01);
    EXPECT_TRUE(placesMessages_.messages().isEmpty());
    EXPECT_TRUE(location) << "the location window stays open for about a second";

    // The close timer shuts the location window within two seconds.
    EXPECT_TRUE(waitFor([&] { return location.isNull(); }, 2000));
    EXPECT_FALSE(state_.locationWindowOpen);
    EXPECT_FALSE(window().locationCloseTimer().isActive());
    // Step 5 waits on the steady three-second interval, so it has not run yet.
    EXPECT_EQ(state_.calcStep, 5) << "the next pass waits three seconds";
}

TEST_F(DailyWindowTest, UnloadClosesEverythingInOrder) {
    std::vector<std::string> order;
    // Records when the tray entry is removed, so its place in the unload order can be checked.
    window().setTrayRemoval([&] { order.push_back("tray"); });
    window().load();
    window().show();
    startLive();
    window().clockTick();
    window().schedulerTick();
    PlacesWindows& places = window().placesWindows();
    QPointer<QWidget> location = places.locationWindow();
    QPointer<QWidget> browser = places.openPlacesBrowser();
    QPointer<QWidget> info = &window().infoWindow();
    info->show();
    window().timetableWindow().open();
    ASSERT_TRUE(location && browser && info);
    ASSERT_FALSE(state_.liveMode);
    QObject scope;  // ends the connections with this test (the info window lives on)
    for (QWidget* w : {location.data(), browser.data(), info.data()}) {
        // The pointer is captured by value because its name is read as the window is destroyed.
        QObject::connect(w, &QObject::destroyed, &scope,
                         [&order, w] { order.push_back(w->objectName().toStdString()); });
    }
    int unloaded = 0;
    QObject::connect(&window(), &frmdaily::unloaded, &scope, [&] { ++unloaded; });

    // Closing the window runs the whole unload and emits unloaded once.
    window().close();

    EXPECT_EQ(unloaded, 1);
    EXPECT_FALSE(window().timetableWindow().isOpen());
    EXPECT_FALSE(state_.timetableOpen);
    EXPECT_TRUE(state_.liveMode);
    EXPECT_FALSE(info->isVisible());
    EXPECT_FALSE(state_.locationWindowOpen);
    for (QTimer* t : {&window().clockTimer(), &window().schedulerTimer(),
                      &window().locationCloseTimer(), &window().locationMirrorTimer()}) {
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
    }
    // The closed windows are deleted later, from the event loop.
    waitMs(20);  // deferred deletion of the closed windows
    EXPECT_TRUE(location.isNull());
    EXPECT_TRUE(browser.isNull());
    // The tray comes first, then the location window, then the places browser. The info window is
    // only hidden, not destroyed.
    EXPECT_EQ(order, (std::vector<std::string>{"tray", "frmstandort", "frmorte"}));
    EXPECT_TRUE(placesMessages_.messages().isEmpty());
}

}  // namespace
}  // namespace kd::test

namespace kd::test {
namespace {

// The design's frames overlap (a phase or nakshatra name's frame reaches under the event time's):
// fitting keeps the texts apart, so a short name never pushes the time out of its label.
TEST_F(DailyWindowTest, EventTimesStayWholeBesideTheNamesOfTheirRows) {
    struct Row {
        const char* name;
        const char* nameText;
        const char* event;
    };
    // Each name is set together with an event time, using both short and long names.
    for (const Row& row : {Row{"Label7", "7. zunehmende", "labelmondphasenende"},
                           Row{"Label7", "14. zunehmende", "labelmondphasenende"},
                           Row{"Label9", "25. Purvabhadra", "labelkonstellationwechsel"},
                           Row{"Label9", "24. Satabhishak", "labelkonstellationwechsel"}}) {
        window().setText(row.name, QString::fromUtf8(row.nameText));
        window().setText(row.event, QStringLiteral("heute 17:17:06"));
        // Both the time and the name must keep their whole text after fitting.
        EXPECT_EQ(window().control(row.event)->property("text").toString(),
                  QStringLiteral("heute 17:17:06"))
            << row.nameText;
        EXPECT_EQ(window().control(row.name)->property("text").toString(),
                  QString::fromUtf8(row.nameText));
    }
}

}  // namespace
}  // namespace kd::test

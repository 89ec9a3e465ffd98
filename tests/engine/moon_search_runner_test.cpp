// What the main window's moon event searches move, show and leave alone: the found second
// becomes the chosen moment and its label's text; nothing else of the window changes.

#include "engine/moon_search_runner.h"

#include "base/app_state.h"
#include "base/recording_display.h"
#include "engine/moon_event_presenter.h"
#include "ephemeris/compute_pass.h"
#include "ephemeris/swe_api.h"
#include "tests/common/test_support.h"
#include "timebase/chosen_time.h"
#include "timebase/chosen_time_view.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/ut_moment_fields.h"
#include "timebase/zone_record.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <vector>

namespace kd {
namespace {

// Counts the rebuilds of the chosen moment (each hands its result to the view).
struct CountingChosenTimeView : ChosenTimeView {
    void showChosenTime(const ChosenTimeShown&) override { ++rebuilds; }
    int rebuilds = 0;
};

// Friday 17 May 2024, 10:20:30, in a zone without daylight saving (UT).
const double kStart = makeDateValue(2024, 5, 17, 10, 20, 30);

struct Searched {
    EventKind kind;
    const char* label;
    void (MoonSearchRunner::*run)();
    std::int32_t EventEnds::*end;
    std::int32_t PassResult::*passEnd;
};

const Searched kSearched[] = {
    {EventKind::Sign, "labelmondwechsel", &MoonSearchRunner::mondwechselber,
     &EventEnds::moonSignEnd, &PassResult::moonSignEnd},
    {EventKind::Nakshatra, "labelkonstellationwechsel", &MoonSearchRunner::konstellationwechselber,
     &EventEnds::nakshatraEnd, &PassResult::nakshatraEnd},
    {EventKind::Phase, "labelmondphasenende", &MoonSearchRunner::mondphasenendeber,
     &EventEnds::phaseEnd, &PassResult::phaseEnd},
};

class MoonSearchRunnerTest : public testing::Test {
  protected:
    MoonSearchRunnerTest() {
        state.liveMode = true;
        swe::setEphePath(swe::epheFolder());
        runner.setSampleObserver([this](const SearchSample& s) { samples.push_back(s); });
    }

    // The ends a pass leaves in force at the moment (UT).
    void setEndsOfPassAt(double utValue) {
        const PassOutcome pass = computePass(utMomentOfDateValue(utValue), options, std::nullopt);
        ASSERT_TRUE(pass.result);
        for (const Searched& s : kSearched) ends.*s.end = (*pass.result).*s.passEnd;
    }

    void run(const Searched& s) {
        samples.clear();
        (runner.*s.run)();
    }

    test::ScopedLocale german{test::german()};
    AppState state;
    RecordingDisplay display;
    MoonEventPresenter presenter{display};
    CountingChosenTimeView chosenView;
    FixedZoneSource zone{TimeZoneInformation{}};
    FixedClock clock{kStart};
    TimeZoneFacade facade{zone, clock};
    ChosenTime chosen{state, facade, clock, chosenView};
    CalculationOptions options;
    EventEnds ends;
    MoonSearchRunner runner{state, chosen, presenter, options, ends};
    std::vector<SearchSample> samples;
};

// The found second is the search's own, and becomes the chosen moment: in UT, on the wall clock,
// as the offset from the present; the label names it as the clock reads it. The chosen moment is
// written once, never rebuilt from offsets on the way; the moment the next pass computes, the
// ends and the other labels stay as they were.
TEST_F(MoonSearchRunnerTest, MovesTheChosenMomentToTheFoundSecondAndNamesIt) {
    const UtMoment passMoment = utMomentOf(2001, 2, 3, 4, 5, 6);
    for (const Searched& s : kSearched) {
        SCOPED_TRACE(s.label);
        setEndsOfPassAt(kStart);
        state.calcTime = passMoment;
        for (const Searched& other : kSearched)
            display.setText(other.label, QStringLiteral("vorher"));
        const EventEnds before = ends;
        const MoonEventSearchResult expected =
            searchMoonEvent(s.kind, ends.*s.end, toSeconds(kStart), options);
        ASSERT_TRUE(expected.found);

        run(s);
        EXPECT_EQ(state.chosenUtc, *expected.found);
        EXPECT_EQ(state.chosenLocalSecond, expected.found->second) << "the zone is UT";
        EXPECT_EQ(state.offsets.seconds, expected.found->second - toSeconds(kStart));
        EXPECT_EQ(chosenView.rebuilds, 0);
        EXPECT_NEAR(samples.front().jd, 2460447.5 + (10 * 3600 + 20 * 60 + 30) / 86400.0, 1e-8)
            << "the search starts at the present second";

        const QDateTime at = QDateTime::fromSecsSinceEpoch(
            expected.found->second - toSeconds(makeDateValue(1970, 1, 1)), QTimeZone::utc());
        const qint64 days = QDate(2024, 5, 17).daysTo(at.date());
        const QString text = days == 0   ? QStringLiteral("heute ") + at.toString("HH:mm:ss")
                             : days == 1 ? QStringLiteral("morgen ") + at.toString("HH:mm:ss")
                                         : at.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        EXPECT_EQ(display.text(s.label), text);
        ASSERT_NE(presenter.shown(s.kind), nullptr);
        EXPECT_EQ(presenter.shown(s.kind)->text, text);
        EXPECT_EQ(presenter.shown(s.kind)->ut, expected.found);

        EXPECT_EQ(state.calcTime, passMoment);
        EXPECT_EQ(ends, before);
        for (const Searched& other : kSearched) {
            if (other.kind != s.kind)
                EXPECT_EQ(display.text(other.label), QStringLiteral("vorher")) << other.label;
        }

        // The next search starts from the present again, not from the moment it moved to.
        run(s);
        EXPECT_EQ(state.chosenUtc, *expected.found);
        EXPECT_EQ(display.text(s.label), text);
    }
}

// An end the Moon has already passed is shown at once, as the present moment.
TEST_F(MoonSearchRunnerTest, AnEndAlreadyPassedNamesThePresentSecond) {
    for (const Searched& s : kSearched) {
        SCOPED_TRACE(s.label);
        // Three days back every quantity stood in an earlier range.
        setEndsOfPassAt(kStart - 3);
        run(s);
        EXPECT_EQ(samples.size(), 1u);
        EXPECT_EQ(display.text(s.label), QStringLiteral("heute 10:20:30"));
        EXPECT_EQ(state.chosenLocalSecond, toSeconds(kStart));
        EXPECT_EQ(state.offsets.seconds, 0);
    }
}

// A zone that tells how its readings were held: a source like the tz database's looks for a
// change of the zone (a system call) at every reading not held with others.
struct HoldWatchingZone : FixedZoneSource {
    ZoneReading read(double present) const override {
        note();
        return FixedZoneSource::read(present);
    }
    ZoneMoment atLocal(qint64 local) const override {
        note();
        return ZoneSource::atLocal(local);
    }
    ZoneMoment atUt(qint64 ut) const override {
        note();
        return ZoneSource::atUt(ut);
    }
    void holdLooks() const override {
        ++holds;
        ++holdsTaken;
    }
    void releaseLooks() const override { --holds; }
    void note() const {
        ++readings;
        if (holds == 0) ++unheldReadings;
    }
    mutable int holds = 0;
    mutable int holdsTaken = 0;
    mutable int readings = 0;
    mutable int unheldReadings = 0;
};

// A search reads the zone for its present and for the second it found under one hold, so that
// the zone is looked at once per search, not at every reading.
TEST_F(MoonSearchRunnerTest, ASearchReadsTheZoneUnderOneHold) {
    HoldWatchingZone watching;
    TimeZoneFacade watchedFacade{watching, clock};
    ChosenTime watchedChosen{state, watchedFacade, clock, chosenView};
    MoonSearchRunner watchedRunner{state, watchedChosen, presenter, options, ends};
    setEndsOfPassAt(kStart);
    for (const Searched& s : kSearched) {
        SCOPED_TRACE(s.label);
        watching.holdsTaken = watching.readings = watching.unheldReadings = 0;
        (watchedRunner.*s.run)();
        EXPECT_GE(watching.readings, 2);
        EXPECT_EQ(watching.unheldReadings, 0);
        EXPECT_EQ(watching.holdsTaken, 1);
        EXPECT_EQ(watching.holds, 0) << "the hold ends with the search";
    }
}

// With the timetable open the user steers the chosen moment: no search runs, nothing moves and
// no label changes.
TEST_F(MoonSearchRunnerTest, WithTheTimetableOpenNothingChanges) {
    setEndsOfPassAt(kStart);
    state.liveMode = false;
    state.offsets.hours = 5;
    state.chosenLocalSecond = 12345;
    const AppState before = state;
    for (const Searched& s : kSearched) run(s);
    EXPECT_TRUE(samples.empty());
    for (const Searched& s : kSearched) {
        EXPECT_TRUE(display.text(s.label).isEmpty());
        EXPECT_EQ(presenter.shown(s.kind), nullptr);
    }
    EXPECT_EQ(state.offsets.hours, before.offsets.hours);
    EXPECT_EQ(state.offsets.seconds, before.offsets.seconds);
    EXPECT_EQ(state.chosenLocalSecond, before.chosenLocalSecond);
    EXPECT_EQ(state.chosenUtc, before.chosenUtc);
    EXPECT_TRUE(display.messages().isEmpty());
}

// A search that finds nothing moves no chosen moment and opens no box (the clock would repeat
// it); it tells why; a later search that finds its moment has no reason again.
TEST_F(MoonSearchRunnerTest, AFailedSearchMovesNothingAndSaysWhy) {
    for (const Searched& s : kSearched) {
        SCOPED_TRACE(s.label);
        clock.set(makeDateValue(20000, 1, 1, 12));
        state.chosenUtc = utMomentOf(2001, 2, 3, 4, 5, 6);
        ends.*s.end = s.kind == EventKind::Phase ? 43200 : 108001;
        run(s);
        EXPECT_EQ(state.chosenUtc, utMomentOf(2001, 2, 3, 4, 5, 6));
        EXPECT_TRUE(display.messages().isEmpty());
        EXPECT_TRUE(runner.lastProblem().startsWith(
            QStringLiteral("Der Zeitpunkt ließ sich nicht berechnen: ")))
            << runner.lastProblem().toStdString();
        ASSERT_NE(presenter.shown(s.kind), nullptr);
        EXPECT_FALSE(presenter.shown(s.kind)->found());
        EXPECT_EQ(presenter.shown(s.kind)->problem, runner.lastProblem());

        clock.set(kStart);
        setEndsOfPassAt(kStart);
        run(s);
        EXPECT_TRUE(runner.lastProblem().isEmpty());
        EXPECT_TRUE(presenter.shown(s.kind)->found());
    }
}

// The window's hidden option boxes neither steer a search nor are written by it.
TEST_F(MoonSearchRunnerTest, TheOptionBoxesOfTheWindowDoNotSteerTheSearch) {
    setEndsOfPassAt(kStart);
    for (const Searched& s : kSearched) {
        SCOPED_TRACE(s.label);
        for (const char* box : {"et_flag", "is_apparent", "is_sidereal"})
            display.setChecked(box, false);
        run(s);
        const UtMoment plain = state.chosenUtc;
        for (const char* box : {"et_flag", "is_apparent", "is_sidereal"})
            display.setChecked(box, true);
        run(s);
        EXPECT_EQ(state.chosenUtc, plain);
        for (const char* box : {"et_flag", "is_apparent", "is_sidereal"})
            EXPECT_TRUE(display.isChecked(box)) << box;
    }
}

}  // namespace
}  // namespace kd

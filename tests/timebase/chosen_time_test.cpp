/*
 * Tests ChosenTime, which turns a base local time plus year-to-second offsets held in AppState
 * into a chosen local second, a UT moment and a daylight-saving verdict shown on a recording view.
 * gmtPre computes all three from the current base and offsets. voralleaufnull zeros the offsets
 * without computing or showing anything. Each vor/zurück step and step changes one offset by a
 * clamped amount and then computes again. While state.timetableOpen is false the base follows the
 * clock; once it is true the base stays at the value last taken. A Berlin zone record, a fixed
 * clock at 29 March 2025 12:00 and a German locale make every result reproducible.
 */
#include "timebase/chosen_time.h"

#include "tests/common/test_support.h"
#include "tests/timebase/timebase_fixtures.h"
#include "timebase/clock_tick.h"
#include "timebase/date_value.h"
#include "timebase/ut_moment_fields.h"
#include "timebase/when_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace kd {
namespace {

// Members are initialised in declaration order, so zone and clock exist before the facade and
// ChosenTime that are built from them.
class ChosenTimeTest : public testing::Test {
  protected:
    ChosenTimeTest() { zone.setRecord(test::berlinRecord()); }

    // Freezes the base at `base` the way the timetable does, then sets the offsets.
    void chooseFrom(double base, int years, int months, int days, int hours, int minutes,
                    int seconds) {
        clock.set(base);
        // With the timetable closed, this gmtPre takes the clock as base. Opening it before the
        // second gmtPre keeps that base while the offsets apply.
        state.timetableOpen = false;
        chosen.voralleaufnull();
        chosen.gmtPre();
        state.timetableOpen = true;
        state.offsets.years = years;
        state.offsets.months = months;
        state.offsets.days = days;
        state.offsets.hours = hours;
        state.offsets.minutes = minutes;
        state.offsets.seconds = seconds;
        chosen.gmtPre();
    }

    test::ScopedLocale german{test::german()};
    AppState state;
    FixedZoneSource zone;
    FixedClock clock{makeDateValue(2025, 3, 29, 12)};
    test::RecordingChosenTimeView view;
    TimeZoneFacade facade{zone, clock};
    ChosenTime chosen{state, facade, clock, view};
};

// One day from 29 March 12:00 gives 30 March 12:00, which lies after Berlin's switch that morning.
// The verdict is therefore "Ja", UT is local minus two hours (10:00), and the when-text says
// tomorrow.
TEST_F(ChosenTimeTest, WorkedExample) {
    state.offsets.days = 1;
    chosen.gmtPre();
    EXPECT_EQ(fromSeconds(state.chosenLocalSecond), makeDateValue(2025, 3, 30, 12));
    EXPECT_EQ(view.verdict(), "Ja");
    EXPECT_EQ(utDateValueOf(state.chosenUtc), makeDateValue(2025, 3, 30, 10));
    EXPECT_EQ(state.chosenUtc, (utMomentOf(2025, 3, 30, 10, 0, 0)));
    EXPECT_EQ(whenTextOf(state.chosenLocalSecond, toSeconds(clock.nowLocal())), "morgen 12:00:00");
}

struct OffsetCase {
    const char* what;
    double base;
    int years, months, days, hours, minutes, seconds;
    double expected;
};

// Offsets apply from seconds up to years, and a month step clamps to the month's end. Worked
// example for "every unit at once": 31 December 2025 23:59:59 + 6 s gives 1 January 00:00:05, then
// 00:05:05, then 04:05:05, then 4 January, then 4 March 2026 and finally 4 March 2027. For "months
// clamp before years", 31 January 2023 becomes 28 February 2023 and then 28 February 2024.
TEST_F(ChosenTimeTest, OffsetsAddFromSecondsUpToYears) {
    const OffsetCase table[] = {
        {"day before month", makeDateValue(2024, 1, 31, 10), 0, 1, 1, 0, 0, 0,
         makeDateValue(2024, 3, 1, 10)},
        {"month end clamps in a leap year", makeDateValue(2024, 1, 31, 10), 0, 1, 0, 0, 0, 0,
         makeDateValue(2024, 2, 29, 10)},
        {"month end clamps", makeDateValue(2025, 1, 31, 10), 0, 1, 0, 0, 0, 0,
         makeDateValue(2025, 2, 28, 10)},
        {"leap day plus a year", makeDateValue(2024, 2, 29, 6), 1, 0, 0, 0, 0, 0,
         makeDateValue(2025, 2, 28, 6)},
        {"leap day plus four years", makeDateValue(2024, 2, 29, 6), 4, 0, 0, 0, 0, 0,
         makeDateValue(2028, 2, 29, 6)},
        {"months clamp before years", makeDateValue(2023, 1, 31), 1, 1, 0, 0, 0, 0,
         makeDateValue(2024, 2, 28)},
        {"90 seconds carry into minutes", makeDateValue(2025, 5, 1, 10), 0, 0, 0, 0, 0, 90,
         makeDateValue(2025, 5, 1, 10, 1, 30)},
        {"backwards through a year end", makeDateValue(2026, 1, 1, 0, 0, 30), 0, 0, 0, 0, 0, -31,
         makeDateValue(2025, 12, 31, 23, 59, 59)},
        {"a month back from 31 March", makeDateValue(2025, 3, 31, 8), 0, -1, 0, 0, 0, 0,
         makeDateValue(2025, 2, 28, 8)},
        {"thirteen months back", makeDateValue(2025, 1, 15), 0, -13, 0, 0, 0, 0,
         makeDateValue(2023, 12, 15)},
        {"every unit at once", makeDateValue(2025, 12, 31, 23, 59, 59), 1, 2, 3, 4, 5, 6,
         makeDateValue(2027, 3, 4, 4, 5, 5)},
        {"hours across a month end", makeDateValue(2025, 4, 30, 22), 0, 0, 0, 3, 0, 0,
         makeDateValue(2025, 5, 1, 1)},
    };
    for (const OffsetCase& c : table) {
        SCOPED_TRACE(c.what);
        chooseFrom(c.base, c.years, c.months, c.days, c.hours, c.minutes, c.seconds);
        EXPECT_EQ(splitDateValue(fromSeconds(state.chosenLocalSecond)).day,
                  splitDateValue(c.expected).day);
        EXPECT_EQ(fromSeconds(state.chosenLocalSecond), c.expected);
    }
}

struct VerdictCase {
    const char* what;
    TimeZoneInformation record;
    double local;
    const char* text;
    double ut;
};

// Each row sets a zone record and a local time with zero offsets, then checks the verdict text,
// the UT and local second the view received, and the stored UT. Berlin reads "Nein" exactly at D
// and "Ja" one second later, and the UT offset changes from 1 to 2 hours. Sydney reads
// "Normalzeit" in July and "Ja" exactly at S. Kolkata always reads "Nein".
TEST_F(ChosenTimeTest, VerdictTable) {
    using test::berlinRecord;
    using test::kolkataRecord;
    using test::sydneyRecord;
    const VerdictCase table[] = {
        {"exactly at D", berlinRecord(), makeDateValue(2025, 3, 30, 2), "Nein",
         makeDateValue(2025, 3, 30, 1)},
        {"a second after D", berlinRecord(), makeDateValue(2025, 3, 30, 2, 0, 1), "Ja",
         makeDateValue(2025, 3, 30, 0, 0, 1)},
        {"in the skipped hour", berlinRecord(), makeDateValue(2025, 3, 30, 2, 30), "Ja",
         makeDateValue(2025, 3, 30, 0, 30)},
        {"in the repeated hour", berlinRecord(), makeDateValue(2025, 10, 26, 2, 30), "Ja",
         makeDateValue(2025, 10, 26, 0, 30)},
        {"exactly at S", berlinRecord(), makeDateValue(2025, 10, 26, 3), "Nein",
         makeDateValue(2025, 10, 26, 2)},
        {"winter", berlinRecord(), makeDateValue(2025, 12, 24, 18), "Nein",
         makeDateValue(2025, 12, 24, 17)},
        {"south, July", sydneyRecord(), makeDateValue(2025, 7, 1, 12), "Normalzeit",
         makeDateValue(2025, 7, 1, 2)},
        {"south, January", sydneyRecord(), makeDateValue(2025, 1, 10, 12), "Ja",
         makeDateValue(2025, 1, 10, 1)},
        {"south, exactly at S", sydneyRecord(), makeDateValue(2025, 4, 6, 3), "Ja",
         makeDateValue(2025, 4, 5, 16)},
        {"south, exactly at D", sydneyRecord(), makeDateValue(2025, 10, 5, 2), "Ja",
         makeDateValue(2025, 10, 4, 15)},
        {"south, a second after S", sydneyRecord(), makeDateValue(2025, 4, 6, 3, 0, 1),
         "Normalzeit", makeDateValue(2025, 4, 5, 17, 0, 1)},
        {"no daylight saving, summer", kolkataRecord(), makeDateValue(2025, 7, 1, 12), "Nein",
         makeDateValue(2025, 7, 1, 6, 30)},
        {"no daylight saving, winter", kolkataRecord(), makeDateValue(2025, 1, 1, 3), "Nein",
         makeDateValue(2024, 12, 31, 21, 30)},
    };
    for (const VerdictCase& c : table) {
        SCOPED_TRACE(c.what);
        zone.setRecord(c.record);
        chooseFrom(c.local, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(view.verdict(), c.text);
        // The view and the state must show the same UT moment.
        EXPECT_EQ(fromSeconds(view.last.ut.second), c.ut);
        EXPECT_EQ(fromSeconds(view.last.localSecond), c.local);
        EXPECT_EQ(utDateValueOf(state.chosenUtc), c.ut);
        EXPECT_EQ(state.chosenUtc, utMomentOfDateValue(c.ut));
    }
}

TEST_F(ChosenTimeTest, TransitionDatesFollowTheChosenYear) {
    // 2026-03-29 12:00 lies after D of 2026; with the dates of the base year 2025 it would lie
    // after S and read "Nein".
    chooseFrom(makeDateValue(2025, 12, 29, 12), 0, 3, 0, 0, 0, 0);
    EXPECT_EQ(fromSeconds(state.chosenLocalSecond), makeDateValue(2026, 3, 29, 12));
    EXPECT_EQ(view.verdict(), "Ja");
    // 29 December 2024 01:00 + 3 months + 1 day gives 30 March 2025 01:00, which lies before
    // 2025's D at 02:00.
    chooseFrom(makeDateValue(2024, 12, 29, 1), 0, 3, 1, 0, 0, 0);
    EXPECT_EQ(fromSeconds(state.chosenLocalSecond), makeDateValue(2025, 3, 30, 1));
    EXPECT_EQ(view.verdict(), "Nein");  // 2024's D (31 March) must not apply
    // One day more gives 31 March 01:00, which lies after 2025's D.
    chooseFrom(makeDateValue(2024, 12, 29, 1), 0, 3, 2, 0, 0, 0);
    EXPECT_EQ(fromSeconds(state.chosenLocalSecond), makeDateValue(2025, 3, 31, 1));
    EXPECT_EQ(view.verdict(), "Ja");
}

// With neither transition date naming a day, the verdict is "Nein" and UT is local minus one hour
// (11:00 for 12:00). Hour steps still move the UT moment and the when-text by one hour each.
TEST_F(ChosenTimeTest, RulesWithoutDatesSayNeinAndStillMoveTheMoment) {
    TimeZoneInformation r = test::berlinRecord();
    r.DaylightDate.wDay = 0;
    r.StandardDate.wDay = 0;  // daylight saving "exists" but neither rule names a day
    zone.setRecord(r);
    chosen.voralleaufnull();
    chosen.gmtPre();
    EXPECT_EQ(view.verdict(), "Nein");
    EXPECT_EQ(utDateValueOf(state.chosenUtc), makeDateValue(2025, 3, 29, 11));
    for (int i = 1; i <= 3; ++i) {
        chosen.vorStunde();
        EXPECT_EQ(utDateValueOf(state.chosenUtc), makeDateValue(2025, 3, 29, 11 + i));
        EXPECT_EQ(state.chosenUtc, utMomentOf(2025, 3, 29, 11 + i));
        EXPECT_EQ(whenTextOf(state.chosenLocalSecond, toSeconds(clock.nowLocal())),
                  QStringLiteral("heute %1:00:00").arg(12 + i));
    }
}

// The first gmtPre takes the clock as base. Ten seconds later the next gmtPre follows the clock to
// 13:00:10. Once the timetable is open, the hour the clock then moves is ignored: the base stays
// 12:00:10 and vorSekunde adds one second to it.
TEST_F(ChosenTimeTest, BaseFollowsTheClockUntilTheTimetableFreezesIt) {
    state.offsets.hours = 1;
    chosen.gmtPre();
    EXPECT_EQ(chosen.baseTime(), clock.nowLocal());
    clock.advanceSeconds(10);
    chosen.gmtPre();
    EXPECT_EQ(fromSeconds(state.chosenLocalSecond), makeDateValue(2025, 3, 29, 13, 0, 10));
    state.timetableOpen = true;
    clock.advanceSeconds(3600);
    chosen.vorSekunde();
    EXPECT_EQ(chosen.baseTime(), makeDateValue(2025, 3, 29, 12, 0, 10));
    EXPECT_EQ(fromSeconds(state.chosenLocalSecond), makeDateValue(2025, 3, 29, 13, 0, 11));
}

// Member pointers let one loop call each step method and read its offset. Each case starts from
// zero offsets at 15 June 12:00, when Berlin's UT is local minus 7200 seconds.
TEST_F(ChosenTimeTest, EachStepMovesItsOwnUnitByOne) {
    struct Step {
        void (ChosenTime::*op)();
        int TimeOffsets::*offset;
        int delta;
    } steps[] = {
        {&ChosenTime::vorJahr, &TimeOffsets::years, 1},
        {&ChosenTime::zurückJahr, &TimeOffsets::years, -1},
        {&ChosenTime::vorMonat, &TimeOffsets::months, 1},
        {&ChosenTime::zurückMonat, &TimeOffsets::months, -1},
        {&ChosenTime::vorTag, &TimeOffsets::days, 1},
        {&ChosenTime::zurückTag, &TimeOffsets::days, -1},
        {&ChosenTime::vorStunde, &TimeOffsets::hours, 1},
        {&ChosenTime::zurückStunde, &TimeOffsets::hours, -1},
        {&ChosenTime::vorMinute, &TimeOffsets::minutes, 1},
        {&ChosenTime::zurückMinute, &TimeOffsets::minutes, -1},
        {&ChosenTime::vorSekunde, &TimeOffsets::seconds, 1},
        {&ChosenTime::zurückSekunde, &TimeOffsets::seconds, -1},
    };
    const double base = makeDateValue(2025, 6, 15, 12);
    const double expected[] = {
        makeDateValue(2026, 6, 15, 12),       makeDateValue(2024, 6, 15, 12),
        makeDateValue(2025, 7, 15, 12),       makeDateValue(2025, 5, 15, 12),
        makeDateValue(2025, 6, 16, 12),       makeDateValue(2025, 6, 14, 12),
        makeDateValue(2025, 6, 15, 13),       makeDateValue(2025, 6, 15, 11),
        makeDateValue(2025, 6, 15, 12, 1),    makeDateValue(2025, 6, 15, 11, 59),
        makeDateValue(2025, 6, 15, 12, 0, 1), makeDateValue(2025, 6, 15, 11, 59, 59),
    };
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        chooseFrom(base, 0, 0, 0, 0, 0, 0);
        (chosen.*steps[i].op)();
        EXPECT_EQ(state.offsets.*steps[i].offset, steps[i].delta);
        EXPECT_EQ(fromSeconds(state.chosenLocalSecond), expected[i]);
        EXPECT_EQ(utDateValueOf(state.chosenUtc), addSeconds(expected[i], -7200));
    }
}

// A reset alone neither calls the view nor moves the chosen moment. Only the next gmtPre returns
// it to the base.
TEST_F(ChosenTimeTest, ResetAloneChangesNothingVisible) {
    state.offsets.days = 3;
    chosen.gmtPre();
    const double before = fromSeconds(state.chosenLocalSecond);
    const QString label = view.verdict();
    const int shown = view.calls;
    chosen.voralleaufnull();
    EXPECT_EQ(view.calls, shown);
    EXPECT_EQ(state.offsets.days, 0);
    EXPECT_EQ(fromSeconds(state.chosenLocalSecond), before);
    EXPECT_EQ(view.verdict(), label);
    chosen.gmtPre();
    EXPECT_EQ(fromSeconds(state.chosenLocalSecond), clock.nowLocal());
}

// The moon event labels' text of a chosen moment.
TEST_F(ChosenTimeTest, WhenTextSaysTodayTomorrowOrTheDate) {
    // Now is 10 August 23:58. Adding 1 minute stays today and 3 minutes crosses into tomorrow.
    // Adding 1442 minutes reaches 12 August 00:00 exactly, which shows as the date alone, and 1443
    // minutes adds the time.
    clock.set(makeDateValue(2025, 8, 10, 23, 58));
    struct Case {
        int minutes;
        const char* text;
    } table[] = {
        {1, "heute 23:59:00"},         {3, "morgen 00:01:00"}, {1441, "morgen 23:59:00"},
        {1442, "12.08.2025"},  // midnight of the day after tomorrow: the date alone
        {1443, "12.08.2025 00:01:00"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.text);
        state.offsets.minutes = c.minutes;
        chosen.gmtPre();
        EXPECT_EQ(whenTextOf(state.chosenLocalSecond, toSeconds(clock.nowLocal())), c.text);
    }
    state.offsets.minutes = -24 * 60;  // yesterday: no text
    chosen.gmtPre();
    EXPECT_EQ(whenTextOf(state.chosenLocalSecond, toSeconds(clock.nowLocal())), std::nullopt);
}

TEST_F(ChosenTimeTest, StepsStopAtTheEndOfTheirRange) {
    // Offsets saturate at the limits of int instead of overflowing.
    state.offsets.seconds = std::numeric_limits<int>::max();
    chosen.vorSekunde();
    EXPECT_EQ(state.offsets.seconds, std::numeric_limits<int>::max());
    state.offsets.seconds = 0;
    state.offsets.years = std::numeric_limits<int>::min();
    chosen.zurückJahr();
    EXPECT_EQ(state.offsets.years, std::numeric_limits<int>::min());
    // Larger steps stop there too, from either side of zero.
    state.offsets.years = 0;
    state.offsets.days = -5;
    // From -5, a step of INT_MAX lands on INT_MAX - 5 without overflow. A further 10 stops at
    // INT_MAX, and from 5 a step of INT_MIN lands on INT_MIN + 5.
    chosen.step(TimeUnit::Day, std::numeric_limits<int>::max());
    EXPECT_EQ(state.offsets.days, std::numeric_limits<int>::max() - 5);
    chosen.step(TimeUnit::Day, 10);
    EXPECT_EQ(state.offsets.days, std::numeric_limits<int>::max());
    state.offsets.days = 5;
    chosen.step(TimeUnit::Day, std::numeric_limits<int>::min());
    EXPECT_EQ(state.offsets.days, std::numeric_limits<int>::min() + 5);
}

// A step of n in one unit is n single steps: 31 January + 1 month clips to the month's end.
TEST_F(ChosenTimeTest, AStepOfSeveralIsThatManySingleSteps) {
    const double base = makeDateValue(2025, 1, 31, 12);
    chooseFrom(base, 0, 0, 0, 0, 0, 0);
    chosen.step(TimeUnit::Month, 1);
    EXPECT_EQ(fromSeconds(state.chosenLocalSecond), makeDateValue(2025, 2, 28, 12));
    chosen.step(TimeUnit::Hour, -36);
    EXPECT_EQ(state.offsets.hours, -36);
    // Hours before months: 30 January 00:00 plus one month.
    EXPECT_EQ(fromSeconds(state.chosenLocalSecond), makeDateValue(2025, 2, 28, 0));
    // Undoing the 36 hours and adding 90 seconds gives 31 January 12:01:30. One month then clamps
    // this to 28 February 12:01:30.
    chosen.step(TimeUnit::Hour, 36);
    chosen.step(TimeUnit::Second, 90);
    EXPECT_EQ(fromSeconds(state.chosenLocalSecond), makeDateValue(2025, 2, 28, 12, 1, 30));
}

}  // namespace
}  // namespace kd

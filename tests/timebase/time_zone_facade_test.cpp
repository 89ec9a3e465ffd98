#include "timebase/time_zone_facade.h"

#include "tests/timebase/timebase_fixtures.h"
#include "timebase/date_value.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

using test::rule;

struct TransitionCase {
    const char* what;
    SystemTime rule;
    int year;
    double expected;
};

TEST(TransitionDate, WorkedRulesAndEdges) {
    const TransitionCase table[] = {
        {"last Sunday of March", rule(3, 0, 5, 2), 2024, makeDateValue(2024, 3, 31, 2)},
        {"last Sunday of March", rule(3, 0, 5, 2), 2026, makeDateValue(2026, 3, 29, 2)},
        {"second Sunday of March", rule(3, 0, 2, 2), 2024, makeDateValue(2024, 3, 10, 2)},
        {"second Sunday of March, month begins on Sunday", rule(3, 0, 2, 2), 2026,
         makeDateValue(2026, 3, 8, 2)},
        {"first Sunday of March, month begins on Sunday", rule(3, 0, 1, 0), 2026,
         makeDateValue(2026, 3, 1)},
        {"first Sunday of November", rule(11, 0, 1, 2), 2024, makeDateValue(2024, 11, 3, 2)},
        {"first Sunday of November", rule(11, 0, 1, 2), 2026, makeDateValue(2026, 11, 1, 2)},
        {"last Friday of March", rule(3, 5, 5, 0), 2024, makeDateValue(2024, 3, 29)},
        {"last Sunday of October at 03:00", rule(10, 0, 5, 3), 2025,
         makeDateValue(2025, 10, 26, 3)},
        {"fourth Sunday when there are only four: wDay 5 gives the fourth", rule(2, 0, 5, 2), 2026,
         makeDateValue(2026, 2, 22, 2)},
        {"fifth Sunday where there are five", rule(3, 0, 5, 2), 2026,
         makeDateValue(2026, 3, 29, 2)},
        {"last Thursday of a leap February", rule(2, 4, 5, 0), 2024, makeDateValue(2024, 2, 29)},
        {"minutes and seconds",
         [] {
             auto r = rule(9, 0, 5, 2, 45);
             r.wSecond = 30;
             return r;
         }(),
         2026, makeDateValue(2026, 9, 27, 2, 45, 30)},
        {"wDay 0 (no daylight saving)", rule(0, 0, 0, 0), 2026, 0},
        {"wDay 6", rule(3, 0, 6, 2), 2026, 0},
        {"month 13", rule(13, 0, 1, 2), 2026, 0},
        {"weekday 7", rule(3, 7, 1, 2), 2026, 0},
    };
    for (const TransitionCase& c : table) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TransitionDate(c.rule, c.year), c.expected);
    }
}

class FacadeTest : public testing::Test {
  protected:
    AppState state;
    FixedZoneSource zone;
    FixedClock clock{makeDateValue(2025, 7, 1, 14)};
    TimeZoneFacade facade{state, zone, clock};
};

TEST_F(FacadeTest, GermanyInSummerAndWinter) {
    zone.setRecord(test::berlinRecord());
    EXPECT_EQ(facade.CurrentBias(), 120);
    EXPECT_EQ(facade.GMTTime(), makeDateValue(2025, 7, 1, 12));
    clock.set(makeDateValue(2025, 12, 1, 14));
    EXPECT_EQ(facade.CurrentBias(), 60);
    EXPECT_EQ(facade.GMTTime(), makeDateValue(2025, 12, 1, 13));
    EXPECT_EQ(facade.StandardBias2(), 60);
    EXPECT_EQ(facade.DaylightBias2(), 120);
    EXPECT_TRUE(facade.DaylightSavingExists2());
}

TEST_F(FacadeTest, NewYorkLiesWestOfGreenwich) {
    zone.setRecord(test::newYorkRecord());
    EXPECT_EQ(facade.StandardBias2(), -300);
    EXPECT_EQ(facade.DaylightBias2(), -240);
    EXPECT_EQ(facade.GMTTime(), makeDateValue(2025, 7, 1, 18));
    clock.set(makeDateValue(2025, 1, 15, 22, 30));
    EXPECT_EQ(facade.GMTTime(), makeDateValue(2025, 1, 16, 3, 30));
}

TEST_F(FacadeTest, ZoneWithoutDaylightSaving) {
    zone.setRecord(test::kolkataRecord());
    state.chosenLocalSecond = toSeconds(makeDateValue(2026, 6, 1));
    EXPECT_FALSE(facade.DaylightSavingExists2());
    EXPECT_EQ(facade.CurrentBias(), facade.StandardBias2());
    EXPECT_EQ(facade.CurrentBias(), 330);
    EXPECT_EQ(facade.FirstDateDaylight2(), 0);
    EXPECT_EQ(facade.FirstDateStandard2(), 0);
    EXPECT_EQ(facade.GMTTime(), makeDateValue(2025, 7, 1, 8, 30));
}

TEST_F(FacadeTest, TransitionDatesFollowTheYearOfTheChosenMoment) {
    zone.setRecord(test::berlinRecord());
    state.chosenLocalSecond = toSeconds(makeDateValue(2024, 12, 31, 23, 59, 59));
    EXPECT_EQ(facade.FirstDateDaylight2(), makeDateValue(2024, 3, 31, 2));
    EXPECT_EQ(facade.FirstDateStandard2(), makeDateValue(2024, 10, 27, 3));
    state.chosenLocalSecond = toSeconds(makeDateValue(2026, 1, 1));
    EXPECT_EQ(facade.FirstDateDaylight2(), makeDateValue(2026, 3, 29, 2));
    EXPECT_EQ(facade.FirstDateStandard2(), makeDateValue(2026, 10, 25, 3));
    const ChosenZone z = facade.chosenZoneAt(clock.nowLocal());
    EXPECT_EQ(z.firstDaylight, facade.FirstDateDaylight2());
    EXPECT_EQ(z.firstStandard, facade.FirstDateStandard2());
    EXPECT_EQ(z.standardOffset, 60);
    EXPECT_EQ(z.daylightOffset, 120);
    EXPECT_TRUE(z.daylightExists);
}

TEST_F(FacadeTest, EveryPropertyReadsTheRecordAfresh) {
    zone.setRecord(test::berlinRecord());
    EXPECT_EQ(facade.StandardBias2(), 60);
    zone.setRecord(test::newYorkRecord());
    EXPECT_EQ(facade.StandardBias2(), -300);
    EXPECT_EQ(facade.CurrentBias(), -240);
}

TEST_F(FacadeTest, EmptyRecordMeansUniversalTime) {
    EXPECT_EQ(facade.CurrentBias(), 0);
    EXPECT_EQ(facade.GMTTime(), clock.nowLocal());
    EXPECT_FALSE(facade.DaylightSavingExists2());
}

TEST_F(FacadeTest, OffsetsBeyondSixteenBitsAreHeldAtTheLimit) {
    TimeZoneInformation r;
    r.Bias = -40000;
    zone.setRecord(r);
    EXPECT_EQ(facade.StandardBias2(), 32767);
}

struct VerdictCase {
    const char* what;
    TimeZoneInformation record;
    double local;
    bool daylight;
};

// A hand-made record decides its own verdict for the present moment, north and south.
TEST(FixedZoneSource, DecidesDaylightByItsOwnRules) {
    const VerdictCase table[] = {
        {"Germany, July", test::berlinRecord(), makeDateValue(2025, 7, 1, 12), true},
        {"Germany, January", test::berlinRecord(), makeDateValue(2025, 1, 1, 12), false},
        {"Germany, exactly at D", test::berlinRecord(), makeDateValue(2025, 3, 30, 2), false},
        {"Germany, a second after D", test::berlinRecord(), makeDateValue(2025, 3, 30, 2, 0, 1),
         true},
        {"Germany, exactly at S", test::berlinRecord(), makeDateValue(2025, 10, 26, 3), false},
        {"south, July", test::sydneyRecord(), makeDateValue(2025, 7, 1, 12), false},
        {"south, January", test::sydneyRecord(), makeDateValue(2025, 1, 1, 12), true},
        {"south, exactly at S", test::sydneyRecord(), makeDateValue(2025, 4, 6, 3), true},
        {"no daylight saving", test::kolkataRecord(), makeDateValue(2025, 7, 1, 12), false},
    };
    for (const VerdictCase& c : table) {
        SCOPED_TRACE(c.what);
        FixedZoneSource source(c.record);
        EXPECT_EQ(source.read(c.local).daylightNow, c.daylight);
    }
}

}  // namespace
}  // namespace kd

/*
 * Checks the timebase's local-to-UT conversion from three sides: transitionLocalSeconds against a
 * table of recurring switch rules, TimeZoneFacade turning the clock's local reading into UT with
 * whatever record a FixedZoneSource holds, and the daylight verdict a FixedZoneSource reaches for
 * a hand-made record. FacadeTest wires the facade to a zone source and a clock it owns. Tests
 * steer it only by setting the record and moving the clock, then read the result back through
 * GMTTimeAt.
 */
#include "timebase/time_zone_facade.h"

#include "tests/timebase/timebase_fixtures.h"
#include "timebase/date_value.h"
#include "timebase/daylight_rules.h"

#include <gtest/gtest.h>

#include <optional>

namespace kd {
namespace {

using test::rule;

// One table row: a label for SCOPED_TRACE, the rule, the year to place it in, and the expected
// moment as a date value.
struct TransitionCase {
    const char* what;
    SystemTime rule;
    int year;
    std::optional<double> expected;  // none: the rule names no day
};

// Judging by the rows, wDay 1 to 4 picks that occurrence of the weekday and 5 picks the last one.
// February 2026 has only four Sundays, so wDay 5 lands on the 22nd. Out-of-range fields (wDay 0 or
// 6, month 13, weekday 7) give no day at all.
TEST(TransitionLocalSeconds, WorkedRulesAndEdges) {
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
             // rule() stops at minutes, so the seconds field is set by hand; 02:45 plus wSecond 30
             // is expected as 02:45:30.
             auto r = rule(9, 0, 5, 2, 45);
             r.wSecond = 30;
             return r;
         }(),
         2026, makeDateValue(2026, 9, 27, 2, 45, 30)},
        {"wDay 0 (no daylight saving)", rule(0, 0, 0, 0), 2026, std::nullopt},
        {"wDay 6", rule(3, 0, 6, 2), 2026, std::nullopt},
        {"month 13", rule(13, 0, 1, 2), 2026, std::nullopt},
        {"weekday 7", rule(3, 7, 1, 2), 2026, std::nullopt},
    };
    for (const TransitionCase& c : table) {
        SCOPED_TRACE(c.what);
        // The expected date value is turned into whole seconds so the comparison is exact; a row
        // without a day stays nullopt.
        const std::optional<qint64> expected =
            c.expected ? std::optional<qint64>(toSeconds(*c.expected)) : std::nullopt;
        EXPECT_EQ(transitionLocalSeconds(c.rule, c.year), expected);
    }
}

// The clock starts at 1 July 2025 14:00 local. The zone source holds no record until a test sets
// one.
class FacadeTest : public testing::Test {
  protected:
    // The Universal Time of the clock's present.
    double ut() const { return facade.GMTTimeAt(clock.nowLocal()); }
    // The offset in force at the present, minutes east of Greenwich.
    qint64 offsetMinutes() const { return (toSeconds(clock.nowLocal()) - toSeconds(ut())) / 60; }

    // Members are built in declaration order, so zone and clock exist before the facade is
    // constructed from them.
    FixedZoneSource zone;
    FixedClock clock{makeDateValue(2025, 7, 1, 14)};
    TimeZoneFacade facade{zone, clock};
};

TEST_F(FacadeTest, GermanyInSummerAndWinter) {
    zone.setRecord(test::berlinRecord());
    EXPECT_EQ(offsetMinutes(), 120);
    EXPECT_EQ(ut(), makeDateValue(2025, 7, 1, 12));
    clock.set(makeDateValue(2025, 12, 1, 14));
    EXPECT_EQ(offsetMinutes(), 60);
    EXPECT_EQ(ut(), makeDateValue(2025, 12, 1, 13));
}

TEST_F(FacadeTest, NewYorkLiesWestOfGreenwich) {
    zone.setRecord(test::newYorkRecord());
    EXPECT_EQ(offsetMinutes(), -240);
    EXPECT_EQ(ut(), makeDateValue(2025, 7, 1, 18));
    clock.set(makeDateValue(2025, 1, 15, 22, 30));
    EXPECT_EQ(offsetMinutes(), -300);
    // 22:30 local plus five hours crosses midnight, so UT falls on the next day at 03:30.
    EXPECT_EQ(ut(), makeDateValue(2025, 1, 16, 3, 30));
}

TEST_F(FacadeTest, ZoneWithoutDaylightSaving) {
    // The record's Bias of -330 reads as 330 minutes east, with the same UT shift in July and in
    // January.
    zone.setRecord(test::kolkataRecord());
    EXPECT_EQ(offsetMinutes(), 330);
    EXPECT_EQ(ut(), makeDateValue(2025, 7, 1, 8, 30));
    clock.set(makeDateValue(2025, 1, 15, 14));
    EXPECT_EQ(ut(), makeDateValue(2025, 1, 15, 8, 30));
}

TEST_F(FacadeTest, EveryCallReadsTheRecordAfresh) {
    zone.setRecord(test::berlinRecord());
    EXPECT_EQ(offsetMinutes(), 120);
    // Only the record changes between the two reads, so a second offset of -240 shows nothing was
    // kept from the first read.
    zone.setRecord(test::newYorkRecord());
    EXPECT_EQ(offsetMinutes(), -240);
}

TEST_F(FacadeTest, EmptyRecordMeansUniversalTime) {
    // With no record set, the default TimeZoneInformation leaves UT equal to the local reading.
    EXPECT_EQ(ut(), clock.nowLocal());
}

TEST_F(FacadeTest, OffsetsBeyondSixteenBitsAreHeldAtTheLimit) {
    // Bias counts minutes west, so -40000 would be 40000 minutes east; the expected offset is held
    // at 32767.
    TimeZoneInformation r;
    r.Bias = -40000;
    zone.setRecord(r);
    EXPECT_EQ(offsetMinutes(), 32767);
}

struct VerdictCase {
    const char* what;
    TimeZoneInformation record;
    double local;
    bool daylight;
};

// A hand-made record decides its own verdict for the present moment, north and south.
TEST(FixedZoneSource, DecidesDaylightByItsOwnRules) {
    // The rows sit on the switch instants. Germany at 30 March 02:00 still reads standard time and
    // one second later reads daylight time; at 26 October 03:00 it reads standard. Sydney at 6
    // April 03:00 still reads daylight.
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
        // A fresh source built from each row's record, so no row sees another row's record.
        FixedZoneSource source(c.record);
        EXPECT_EQ(source.read(c.local).daylightNow, c.daylight);
    }
}

}  // namespace
}  // namespace kd

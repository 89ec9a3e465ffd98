// The yoga and karana changes of the event engine against a scan and bisection written here,
// on positions asked of the library directly.

#include <gtest/gtest.h>

#include "ephemeris/event_engine.h"
#include "ephemeris/moon_calendar.h"
#include "ephemeris/swe_api.h"

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace kd::test {
namespace {

// Origin of the integer seconds the engine counts in; jdOfSecond and secondOfDate convert both
// ways with it, so the reference and the engine compare on one time scale.
constexpr double kJdOfSecondZero = 2415018.5;  // 1899-12-30 00:00 UT
constexpr double kSecond = 1.0 / 86400.0;

// The library's sidereal mode is global, so it is set again before each sidereal call; otherwise
// the ayanamsa of an earlier case could linger. Tropical calls ignore the ayanamsa argument.
double longitudeUt(int body, double jdUt, std::int32_t flags, int ayanamsa) {
    if (flags & SEFLG_SIDEREAL) swe_set_sid_mode(ayanamsa, 0, 0);
    double xx[6] = {0};
    char serr[AS_MAXCH] = {0};
    if (swe_calc_ut(jdUt, body, flags, xx, serr) < 0) throw std::runtime_error(serr);
    return xx[0];
}

// The exact angle that counts: sidereal Sun plus sidereal Moon, or Moon minus Sun (tropical).
double angleAt(EventKind kind, double jdUt, int ayanamsa) {
    // Only yogas need sidereal positions; the karana elongation Moon minus Sun is the same in
    // either frame, because the ayanamsa cancels in the difference.
    const std::int32_t flags =
        SEFLG_SWIEPH | SEFLG_TRUEPOS | (kind == EventKind::Yoga ? SEFLG_SIDEREAL : 0);
    const double moon = longitudeUt(SE_MOON, jdUt, flags, ayanamsa);
    const double sun = longitudeUt(SE_SUN, jdUt, flags, ayanamsa);
    // Both longitudes lie in [0, 360), so moon - sun + 360 is never negative before fmod, and moon
    // + sun below 720 folds once. Example: Moon 10, Sun 350 gives 10 - 350 + 360 = 20 degrees.
    const double a = kind == EventKind::Yoga ? moon + sun : moon - sun + 360.0;
    return std::fmod(a, 360.0);
}

// Yogas are counted from 0 degrees, karanas from just after the conjunction.
int partAt(EventKind kind, double jdUt, int ayanamsa) {
    const double a = angleAt(kind, jdUt, ayanamsa);
    // A yoga spans 360/27 = 40/3 degrees, giving indices 1 to 27; an angle of 100 gives int(7.5) +
    // 1 = 8. Karanas span 6 degrees, giving 1 to 60, and the first begins at elongation 0.
    if (kind == EventKind::Yoga) return int(a / (40.0 / 3.0)) + 1;
    return int(a / 6.0) + 1;
}

// One change: the index of the part entered, and the Julian day UT it is entered.
struct Change {
    int index;
    double jd;
};

// Every change in [jdFrom, jdTo): a scan every hour (no part lasts that short), each change
// then bisected to a hundredth of a second.
std::vector<Change> scanAndBisect(EventKind kind, double jdFrom, double jdTo, int ayanamsa) {
    std::vector<Change> out;
    constexpr double kStep = 1.0 / 24.0;
    // The first sample lies one step before jdFrom, and the loop runs one step past jdTo, so a
    // change close to either end still sits between two samples.
    double before = jdFrom - kStep;
    int partBefore = partAt(kind, before, ayanamsa);
    for (double after = jdFrom; after < jdTo + kStep; after += kStep) {
        const int partAfter = partAt(kind, after, ayanamsa);
        // Two changes inside one hour would look like one or none, so this relies on every part
        // lasting longer than the step.
        if (partAfter != partBefore) {
            double lo = before;
            double hi = after;
            // lo always keeps the old part and hi a different one; the loop stops once they are a
            // hundredth of a second apart, and hi is the moment just after the change.
            while (hi - lo > 0.01 * kSecond) {
                const double mid = (lo + hi) / 2;
                (partAt(kind, mid, ayanamsa) == partBefore ? lo : hi) = mid;
            }
            // Changes bracketed by the extra samples beyond the span are dropped, keeping the same
            // half-open span [jdFrom, jdTo) the engine is asked for.
            if (hi >= jdFrom && hi < jdTo) out.push_back({partAfter, hi});
        }
        before = after;
        partBefore = partAfter;
    }
    return out;
}

double jdOfSecond(qint64 s) {
    return kJdOfSecondZero + double(s) * kSecond;
}

// The seconds of the engine for midnight UT of a Gregorian date, rounded to the nearest whole
// second.
qint64 secondOfDate(int y, int m, int d) {
    return qint64(std::llround((swe_julday(y, m, d, 0, SE_GREG_CAL) - kJdOfSecondZero) * 86400));
}

struct Case {
    EventKind kind;
    int ayanamsa;
    int year, month, day, days;
    double toleranceSeconds;  // karanas: the window's whole-arcsecond elongation, as the phase
};

// Lets the test runner name a failing parameter readably instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << (c.kind == EventKind::Yoga ? "yoga" : "karana") << " ayanamsa " << c.ayanamsa << ' '
        << c.year << '-' << c.month << '-' << c.day << " +" << c.days << " days";
}

class YogaKarana : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { swe::setEphePath(swe::epheFolder()); }
};

TEST_P(YogaKarana, ChangesMatchBisection) {
    const Case c = GetParam();
    const qint64 from = secondOfDate(c.year, c.month, c.day);
    const qint64 to = from + qint64(c.days) * 86400;
    // The engine gets the same ayanamsa the reference passes to longitudeUt, so both search the
    // same sidereal frame.
    CalculationOptions options;
    options.ayanamsa = c.ayanamsa;
    const EventEngine engine(options);
    std::vector<EventEntry> found;
    QString error;
    ASSERT_TRUE(engine.changes(c.kind, from, to, found, &error)) << error.toStdString();
    const auto reference = scanAndBisect(c.kind, jdOfSecond(from), jdOfSecond(to), c.ayanamsa);
    // Equal counts come first so the comparison below pairs entries by position; more than ten
    // shows the span held enough changes to test.
    ASSERT_EQ(found.size(), reference.size());
    ASSERT_GT(found.size(), size_t(10));
    for (size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].index, reference[i].index);
        // The first whole second at or after the exact crossing.
        const double exactSecond = (reference[i].jd - kJdOfSecondZero) * 86400.0;
        // The engine reports whole seconds, so the exact crossing is rounded up before the
        // comparison.
        EXPECT_NEAR(double(found[i].start), std::ceil(exactSecond), c.toleranceSeconds);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, YogaKarana,
    ::testing::Values(Case{EventKind::Yoga, SE_SIDM_LAHIRI, 2026, 12, 1, 40, 1.0},
                      Case{EventKind::Yoga, SE_SIDM_FAGAN_BRADLEY, 1975, 7, 1, 20, 1.0},
                      Case{EventKind::Karana, SE_SIDM_LAHIRI, 2026, 12, 1, 20, 4.0},
                      Case{EventKind::Karana, SE_SIDM_LAHIRI, 2100, 2, 20, 10, 4.0}));

// Every second karana begins at the very second the window's phase step changes.
TEST(YogaKaranaPhase, OddKaranasBeginWithThePhaseSteps) {
    // Karanas 1, 3, 5 and so on begin every 12 degrees of elongation; the test expects those
    // starts to equal the phase changes exactly, and two karanas to each phase step.
    swe::setEphePath(swe::epheFolder());
    const qint64 from = secondOfDate(2027, 3, 1);
    const qint64 to = from + 30 * 86400;
    const EventEngine engine{CalculationOptions{}};
    std::vector<EventEntry> karanas;
    std::vector<EventEntry> phases;
    QString error;
    ASSERT_TRUE(engine.changes(EventKind::Karana, from, to, karanas, &error));
    ASSERT_TRUE(engine.changes(EventKind::Phase, from, to, phases, &error));
    std::vector<qint64> oddStarts;
    for (const EventEntry& k : karanas)
        if (k.index % 2 == 1) oddStarts.push_back(k.start);
    std::vector<qint64> phaseStarts;
    for (const EventEntry& p : phases) phaseStarts.push_back(p.start);
    EXPECT_EQ(oddStarts, phaseStarts);
    EXPECT_EQ(karanas.size(), 2 * phases.size());
}

// For each kind over one day: the first period covers from, the last reaches at least to, each
// period is non-empty and starts where the previous one ended, and every later period starts
// inside the span.
TEST(YogaKaranaPeriods, PeriodsCoverTheSpanWithoutGaps) {
    swe::setEphePath(swe::epheFolder());
    const qint64 from = secondOfDate(2026, 12, 16);
    const qint64 to = from + 86400;
    const EventEngine engine{CalculationOptions{}};
    for (EventKind kind : {EventKind::Sign, EventKind::Nakshatra, EventKind::Phase, EventKind::Yoga,
                           EventKind::Karana}) {
        std::vector<EventEntry> periods;
        QString error;
        ASSERT_TRUE(engine.periods(kind, from, to, periods, &error)) << error.toStdString();
        ASSERT_FALSE(periods.empty());
        EXPECT_LE(periods.front().start, from);
        ASSERT_TRUE(periods.back().end.has_value());
        EXPECT_GT(*periods.back().end, to - 1);
        for (size_t i = 0; i < periods.size(); ++i) {
            ASSERT_TRUE(periods[i].end.has_value());
            EXPECT_LT(periods[i].start, *periods[i].end);
            if (i > 0) EXPECT_EQ(periods[i].start, periods[i - 1].end);
            if (i > 0) EXPECT_LT(periods[i].start, to);
        }
    }
}

// Index 1 and index 60 have names of their own; indices 2 to 57 run through a cycle of seven, so 9
// = 2 + 7 repeats Bava and 57 = 8 + 7 * 7 repeats Vishti.
TEST(YogaKaranaNames, NamesFollowTheirOrder) {
    EXPECT_EQ(moonChangeName(EventKind::Yoga, 1), QStringLiteral("Vishkambha"));
    EXPECT_EQ(moonChangeName(EventKind::Yoga, 27), QStringLiteral("Vaidhriti"));
    EXPECT_EQ(moonChangeName(EventKind::Karana, 1), QStringLiteral("Kimstughna"));
    EXPECT_EQ(moonChangeName(EventKind::Karana, 2), QStringLiteral("Bava"));
    EXPECT_EQ(moonChangeName(EventKind::Karana, 8), QStringLiteral("Vishti"));
    EXPECT_EQ(moonChangeName(EventKind::Karana, 9), QStringLiteral("Bava"));
    EXPECT_EQ(moonChangeName(EventKind::Karana, 57), QStringLiteral("Vishti"));
    EXPECT_EQ(moonChangeName(EventKind::Karana, 60), QStringLiteral("Naga"));
}

}  // namespace
}  // namespace kd::test

namespace kd::test {
namespace {

// Day after day, the periods come partly from what the days before found: they must be the
// very changes a search over the whole span finds.
TEST(YogaKaranaPeriods, DayAfterDayAgreesWithOneSearch) {
    swe::setEphePath(swe::epheFolder());
    const qint64 first = secondOfDate(2027, 6, 1);
    const EventEngine engine{CalculationOptions{}};
    for (EventKind kind : {EventKind::Sign, EventKind::Phase, EventKind::Yoga, EventKind::Karana}) {
        std::vector<EventEntry> whole;
        QString error;
        // The whole search starts three days early and ends two days past the last daily span, so
        // each daily period's own start and the change after it lie inside it.
        ASSERT_TRUE(engine.changes(kind, first - 3 * 86400, first + 12 * 86400, whole, &error));
        for (int day = 0; day < 10; ++day) {
            // Starts move by day % 5 hours, so daily spans also begin at 01:00, 02:00 and so on.
            const qint64 from = first + day * 86400 + 3600 * (day % 5);  // not only midnights
            std::vector<EventEntry> periods;
            ASSERT_TRUE(engine.periods(kind, from, from + 86400, periods, &error));
            for (const EventEntry& p : periods) {
                const auto same = std::find_if(
                    whole.begin(), whole.end(),
                    [&](const EventEntry& w) { return w.start == p.start && w.index == p.index; });
                ASSERT_NE(same, whole.end()) << day << ' ' << p.start;
                // Each period must have a following change in the whole search, and its end must
                // be that change's start.
                ASSERT_NE(same + 1, whole.end());
                EXPECT_EQ(p.end, (same + 1)->start);
            }
        }
    }
}

}  // namespace
}  // namespace kd::test

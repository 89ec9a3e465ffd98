// The moment each moon event search reports, against the ephemeris library itself: the first
// whole second at or after the exact crossing of the next range's first arcsecond (swe_mooncross
// for the Moon, a bisection of the elongation for the phase), the first second at which the
// whole-arcsecond quantity lies in the next range, and the first second at which the
// calculation pass shows the next sign, nakshatra or phase step.

#include <gtest/gtest.h>

#include "ephemeris/event_engine.h"
#include "ephemeris/moon_change_finder.h"
#include "ephemeris/swe_api.h"
#include "tests/common/test_support.h"
#include "tests/ephemeris/pass_probe.h"
#include "tests/ephemeris/search_reference.h"
#include "tests/ephemeris/search_rig.h"
#include "timebase/date_value.h"
#include "timebase/ut_moment_fields.h"

#include <QTimeZone>

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kd::test {
namespace {

constexpr double kSecond = 1.0 / 86400.0;
constexpr double kHour = 1.0 / 24.0;
constexpr Event kEvents[] = {Event::SignChange, Event::NakshatraChange, Event::PhaseEnd};

const char* nameOf(Event e) {
    switch (e) {
        case Event::SignChange:
            return "sign";
        case Event::NakshatraChange:
            return "nakshatra";
        case Event::PhaseEnd:
            return "phase";
    }
    return "";
}

std::string describe(double local) {
    return toQDateTime(local).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

// Largest distance seen between a reported moment and the first second after the crossing.
struct Deviation {
    double worstSeconds = 0;
    int searches = 0;
    void add(double seconds) {
        worstSeconds = std::max(worstSeconds, std::fabs(seconds));
        ++searches;
    }
};

// How far the found second may lie from the first second after the exact crossing. The Moon's
// whole arcseconds reach the end value exactly when its longitude does, so the sign and nakshatra
// searches must hit that second (the slack covers rounding of Julian days). The elongation is the
// difference of two values each cut to whole arcseconds, so it can run up to one arcsecond ahead
// of or behind the exact elongation: as many seconds as the elongation needs for one arcsecond
// (about two), plus the second by which the first second after the crossing rounds up.
double allowedSeconds(Event event, double jdCrossing) {
    constexpr double kRounding = 0.001;
    if (event != Event::PhaseEnd) return kRounding;
    return 1.0 + 3600.0 / elongationSpeedArcsecPerHour(jdCrossing) + kRounding;
}

struct Outcome {
    double jdFound = 0;     // the found moment (UT)
    double jdCrossing = 0;  // the library's exact crossing
};

// Runs one search from the rig's clock and checks what it reports. The rig's zone must be the
// one that tz names (UTC when tz is invalid).
Outcome expectFirstSecondAfterCrossing(SearchRig& rig, Event event, std::int32_t endValue,
                                       const QTimeZone& tz, Deviation& deviation) {
    const std::string what = std::string(nameOf(event)) + " search to " + std::to_string(endValue) +
                             " from " + describe(rig.clock.nowLocal());
    SCOPED_TRACE(what);
    rig.run(event, endValue);
    Outcome out;
    EXPECT_TRUE(rig.found) << "the search did not come to its end: " << rig.problem.toStdString();
    if (rig.samples.empty()) {
        ADD_FAILURE() << "nothing sampled";
        return out;
    }
    const double jdStart = julianDayOf(rig.samples.front());
    out.jdFound = jdOfDateValue(utDateValueOf(rig.foundUt));

    // The whole-arcsecond quantity lies in the next range at the found second and not one second
    // earlier (unless it did at the start); the calculation pass agrees.
    EXPECT_TRUE(shows(event, endValue, quantityAt(event, out.jdFound)));
    EXPECT_TRUE(passShowsNext(event, endValue, out.jdFound));
    if (rig.samples.size() > 1) {
        EXPECT_FALSE(shows(event, endValue, quantityAt(event, out.jdFound - kSecond)))
            << "a second earlier already shows the next value";
        EXPECT_FALSE(passShowsNext(event, endValue, out.jdFound - kSecond))
            << "the pass a second earlier already shows the next value";
    }

    // The found moment on the local wall clock.
    EXPECT_NEAR(
        (fromSeconds(rig.foundLocalSecond) - localOfUt(dateValueOfJd(out.jdFound), tz)) / kSecond,
        0, 0.5);

    if (rig.samples.size() == 1) return out;  // shown at the start: no crossing ahead
    out.jdCrossing = crossingOf(event, nextRangeStartOf(event, endValue), jdStart);
    // The search samples whole seconds counted from its start.
    const double firstSecondAfter =
        jdStart + std::ceil((out.jdCrossing - jdStart) / kSecond - 1e-6) * kSecond;
    const double offBy = (out.jdFound - firstSecondAfter) / kSecond;
    const double allowed = allowedSeconds(event, out.jdCrossing);
    EXPECT_LE(std::fabs(offBy), allowed)
        << "crossing at " << describe(dateValueOfJd(out.jdCrossing));
    deviation.add(offBy);

    // The same moment read from the chosen local time and the crossing converted to local time.
    const double expectedLocal = localOfUt(dateValueOfJd(firstSecondAfter), tz);
    EXPECT_LE(std::fabs((fromSeconds(rig.foundLocalSecond) - expectedLocal) / kSecond), allowed)
        << "found " << describe(fromSeconds(rig.foundLocalSecond)) << ", expected "
        << describe(expectedLocal);
    return out;
}

// Start moments spread over 1950 to 2050, at odd minutes and seconds.
std::vector<double> spreadStarts() {
    std::vector<double> starts;
    for (int i = 0; i < 34; ++i) {
        starts.push_back(dateValueOf(1950 + (i * 37) % 101, 1 + (i * 7) % 12, 1 + (i * 13) % 28,
                                     (i * 5) % 24, (i * 17) % 60, (i * 29) % 60));
    }
    return starts;
}

TEST(SearchAccuracy, ReportsTheFirstSecondAfterTheCrossingFrom1950To2050) {
    ScopedLocale german(kd::test::german());
    Deviation deviation[3];
    for (double start : spreadStarts()) {
        for (Event event : kEvents) {
            SearchRig rig(start);
            const std::int32_t endValue = endValueAt(event, jdOfDateValue(start));
            expectFirstSecondAfterCrossing(rig, event, endValue, QTimeZone(),
                                           deviation[static_cast<int>(event)]);
        }
    }
    for (Event event : kEvents) {
        const Deviation& d = deviation[static_cast<int>(event)];
        std::printf(
            "[ %s ] %d searches, worst distance from the first second after the crossing %.2f s\n",
            nameOf(event), d.searches, d.worstSeconds);
    }
}

// A start moment from which a walk in whole hours would carry the quantity past its end value
// on its last hour step (the case the former hour-step search had to go back for): a few whole
// hours plus the fraction of an hour at whose end the remaining distance is still above 2000
// arcseconds. Needs a Moon faster than 2000 arcseconds an hour at the crossing.
double overshootingStart(double jdCrossing, double arcsecPerHour, int wholeHours) {
    const double lastHourFraction = (2000.0 + (arcsecPerHour - 2000.0) / 2) / arcsecPerHour;
    const double jd = jdCrossing - (wholeHours + lastHourFraction) * kHour;
    return std::round(dateValueOfJd(jd) / kSecond) * kSecond;
}

struct FastCase {
    double startUt = 0;
    std::int32_t endValue = 0;
};

// The first crossings of each decade from 1950 on at which the quantity is fast.
std::vector<FastCase> fastCases(Event event, std::int32_t fixedEndValue, double minArcsecPerHour) {
    std::vector<FastCase> cases;
    for (int year = 1950; year < 2050; year += 10) {
        double jd = jdOfDateValue(dateValueOf(year, 1, 1, 0, 0, 0));
        for (int tries = 0; tries < 80; ++tries) {
            const std::int32_t endValue = fixedEndValue ? fixedEndValue : endValueAt(event, jd);
            const double crossing = crossingOf(event, endValue, jd);
            const double speed = event == Event::PhaseEnd ? elongationSpeedArcsecPerHour(crossing)
                                                          : moonSpeedArcsecPerHour(crossing);
            if (speed >= minArcsecPerHour) {
                cases.push_back({overshootingStart(crossing, speed, 3 + year % 7), endValue});
                break;
            }
            jd = crossing + (fixedEndValue ? 5.0 : 0.37);
        }
    }
    return cases;
}

void expectFastCasesFound(Event event, std::int32_t fixedEndValue, bool acrossFullCircle) {
    ScopedLocale german(kd::test::german());
    // The elongation is slower than the Moon by the Sun's hourly motion.
    const std::vector<FastCase> cases =
        fastCases(event, fixedEndValue, event == Event::PhaseEnd ? 2040 : 2080);
    ASSERT_GE(cases.size(), 8u) << "too few fast crossings found for the table";
    Deviation deviation;
    for (const FastCase& c : cases) {
        SearchRig rig(c.startUt);
        const Outcome out =
            expectFirstSecondAfterCrossing(rig, event, c.endValue, QTimeZone(), deviation);
        if (acrossFullCircle) {
            // The change lies across 360 degrees: the quantity restarted near 0.
            EXPECT_LT(quantityAt(event, out.jdFound), 10000) << "from " << describe(c.startUt);
        }
    }
    std::printf("[ %s ] %d fast searches, worst distance %.2f s\n", nameOf(event),
                deviation.searches, deviation.worstSeconds);
}

TEST(SearchAccuracy, FastMoonPastASignBoundaryOnItsLastHourStep) {
    expectFastCasesFound(Event::SignChange, 0, false);
}

TEST(SearchAccuracy, FastMoonPastANakshatraBoundaryOnItsLastHourStep) {
    expectFastCasesFound(Event::NakshatraChange, 0, false);
}

TEST(SearchAccuracy, FastElongationPastAPhaseStepEndOnItsLastHourStep) {
    expectFastCasesFound(Event::PhaseEnd, 0, false);
}

TEST(SearchAccuracy, PiscesToAriesAcross360Degrees) {
    expectFastCasesFound(Event::SignChange, 1295999, true);
}

TEST(SearchAccuracy, RevatiToAswiniAcross360Degrees) {
    expectFastCasesFound(Event::NakshatraChange, 1295999, true);
}

TEST(SearchAccuracy, NewMoonAcross360Degrees) {
    expectFastCasesFound(Event::PhaseEnd, 1296000, true);
}

// Searches that start from slow positions just below 360 degrees, at every distance, end at the
// right second too (not only the constructed overshoots).
TEST(SearchAccuracy, LastSignAndNakshatraAndNewMoonFromManyDistances) {
    ScopedLocale german(kd::test::german());
    Deviation deviation;
    const struct {
        Event event;
        std::int32_t endValue;
    } lastSteps[] = {{Event::SignChange, 1295999},
                     {Event::NakshatraChange, 1295999},
                     {Event::PhaseEnd, 1296000}};
    for (const auto& last : lastSteps) {
        double jd = jdOfDateValue(dateValueOf(1987, 6, 1, 0, 0, 0));
        for (int i = 0; i < 4; ++i) {
            const double crossing = crossingOf(last.event, last.endValue, jd);
            for (double hoursBefore : {0.2, 1.5, 7.3, 19.9}) {
                const double start =
                    std::round((dateValueOfJd(crossing) - hoursBefore * kHour) / kSecond) * kSecond;
                SearchRig rig(start);
                expectFirstSecondAfterCrossing(rig, last.event, last.endValue, QTimeZone(),
                                               deviation);
            }
            jd = crossing + 3.0 + 97.0 * i;
        }
    }
    std::printf("[ 360 ] %d searches, worst distance %.2f s\n", deviation.searches,
                deviation.worstSeconds);
}

// Searches in a zone with daylight saving that run across the spring and autumn switches.
TEST(SearchAccuracy, AcrossTheDaylightSavingSwitchesInBerlin) {
    ScopedLocale german(kd::test::german());
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    Deviation deviation;
    int acrossSpring = 0;
    int acrossAutumn = 0;
    for (int year : {1998, 2004, 2009, 2013, 2021, 2027, 2033}) {
        for (int month : {3, 10}) {
            // The last Sunday of the month; the clocks change at 01:00 UT.
            int day = 31;
            while (QDate(year, month, day).dayOfWeek() != Qt::Sunday) --day;
            const double switchUt = dateValueOf(year, month, day, 1, 0, 0);
            for (double daysBefore : {2.61, 1.93, 1.27, 0.58, 0.21}) {
                const double startLocal =
                    std::round(localOfUt(switchUt - daysBefore, berlin) / kSecond) * kSecond;
                for (Event event : kEvents) {
                    const double startUt = utOfLocal(startLocal, berlin);
                    const std::int32_t endValue = endValueAt(event, jdOfDateValue(startUt));
                    const double crossing =
                        dateValueOfJd(crossingOf(event, endValue, jdOfDateValue(startUt)));
                    SearchRig rig(startLocal, berlinRecord());
                    expectFirstSecondAfterCrossing(rig, event, endValue, berlin, deviation);
                    if (crossing > switchUt) (month == 3 ? acrossSpring : acrossAutumn) += 1;
                }
            }
        }
    }
    EXPECT_GE(acrossSpring, 10);
    EXPECT_GE(acrossAutumn, 10);
    std::printf(
        "[ Berlin ] %d searches (%d across spring, %d across autumn), worst distance %.2f s\n",
        deviation.searches, acrossSpring, acrossAutumn, deviation.worstSeconds);
}

}  // namespace
}  // namespace kd::test

namespace kd::test {
namespace {

struct RealZone {
    const char* name;
    TimeZoneInformation record;
};

// The UT moment (date value) at which the zone's clocks go back in a year.
double autumnSwitchUt(const QTimeZone& tz, int year) {
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    for (const auto& t : tz.transitions(from, from.addYears(1))) {
        if (t.daylightTimeOffset == 0) {
            const QDateTime at = t.atUtc;
            return dateValueOf(at.date().year(), at.date().month(), at.date().day(),
                               at.time().hour(), at.time().minute(), at.time().second());
        }
    }
    return 0;
}

// Around every autumn switch from 2025 to 2045 in three zones: searches that start in the day
// before and end in or after the repeated hour announce the first second at which the pass shows
// the next value, and name it on the wall clock as the tz database reads it (the second pass of
// the hour in standard time).
TEST(SearchAccuracy, TheRepeatedAutumnHourIn2025To2045) {
    ScopedLocale german(kd::test::german());
    const RealZone zones[] = {{"Europe/Berlin", berlinRecord()},
                              {"America/New_York", newYorkRecord()},
                              {"Australia/Sydney", sydneyRecord()}};
    Deviation deviation;
    int inFirstPass = 0;
    int inSecondPass = 0;
    for (const RealZone& zone : zones) {
        const QTimeZone tz(zone.name);
        ASSERT_TRUE(tz.isValid()) << zone.name;
        for (int year = 2025; year <= 2045; ++year) {
            const double switchUt = autumnSwitchUt(tz, year);
            ASSERT_NE(switchUt, 0) << zone.name << " " << year;
            for (Event event : kEvents) {
                // The next change after the start of the first pass, and a start before it.
                const double firstPassUt = switchUt - kHour;
                const std::int32_t endValue = endValueAt(event, jdOfDateValue(firstPassUt));
                const double crossing = dateValueOfJd(crossingOf(
                    event, nextRangeStartOf(event, endValue), jdOfDateValue(firstPassUt)));
                // A start in the same range, up to half a day before, so the search runs to
                // this very change.
                double before = 0.6 + (year % 5) * 0.05;
                double startUt = crossing - before;
                while (endValueAt(event, jdOfDateValue(startUt)) != endValue &&
                       before > kHour / 60) {
                    before /= 2;
                    startUt = crossing - before;
                }
                const double startLocal = std::round(localOfUt(startUt, tz) / kSecond) * kSecond;
                SearchRig rig(startLocal, zone.record);
                const std::int32_t startEnd =
                    endValueAt(event, jdOfDateValue(utOfLocal(startLocal, tz)));
                const Outcome out =
                    expectFirstSecondAfterCrossing(rig, event, startEnd, tz, deviation);
                const double found = dateValueOfJd(out.jdFound);
                if (found >= firstPassUt && found < switchUt) ++inFirstPass;
                if (found >= switchUt && found < switchUt + kHour) {
                    ++inSecondPass;
                    SCOPED_TRACE(std::string(zone.name) + " " + describe(found));
                    EXPECT_EQ(rig.shownText(event).right(8),
                              toQDateTime(localOfUt(found, tz))
                                  .time()
                                  .toString(QStringLiteral("HH:mm:ss")));
                }
            }
        }
    }
    EXPECT_GE(inFirstPass + inSecondPass, 5) << "too few changes inside the repeated hours";
    EXPECT_GE(inSecondPass, 2) << "too few changes in the second pass of the repeated hours";
    std::printf(
        "[ autumn ] %d searches, %d changes in the first pass, %d in the second, worst %.2f s\n",
        deviation.searches, inFirstPass, inSecondPass, deviation.worstSeconds);
}

// The case from the report: Sydney, 4 April 2026 14:54:43. The change in the second pass of the
// repeated hour is the sidereal Moon's entry into Visakha: it reaches 200°00'00" at 02:05:40
// standard time (swetest -sid1: 19°59'59.83" Libra at 16:05:39 UT, 20°00'00.34" at 16:05:40),
// which the window still shows as Svathi (its range ends at 720000 arcseconds); it shows Visakha
// from 200°00'01", at 02:05:42 (20°00'01.35" at 16:05:42 UT). The tropical sign changes on 6 April.
TEST(SearchAccuracy, SydneyNakshatraChangeInTheSecondPassOfTheRepeatedHour) {
    ScopedLocale german(kd::test::german());
    const QTimeZone sydney("Australia/Sydney");
    const double startLocal = dateValueOf(2026, 4, 4, 14, 54, 43);
    SearchRig rig(startLocal, sydneyRecord());
    rig.run(Event::NakshatraChange,
            endValueAt(Event::NakshatraChange, jdOfDateValue(utOfLocal(startLocal, sydney))));
    EXPECT_EQ(rig.shownText(Event::NakshatraChange), QStringLiteral("morgen 02:05:42"));
    EXPECT_NEAR((utDateValueOf(rig.foundUt) - dateValueOf(2026, 4, 4, 16, 5, 42)) / kSecond, 0,
                0.01);
    EXPECT_NEAR((fromSeconds(rig.foundLocalSecond) - dateValueOf(2026, 4, 5, 2, 5, 42)) / kSecond,
                0, 0.01);
}

}  // namespace
}  // namespace kd::test

namespace kd::test {
namespace {

// The whole-arcsecond quantity of a kind with positions (with speeds, as the window asks for
// them) taken from the library here: the sign, nakshatra and phase as the reference measures
// them, the karana as the phase, the yoga as the whole arcseconds of the sidereal sum.
std::int32_t referenceQuantity(EventKind kind, double jdUt) {
    switch (kind) {
        case EventKind::Sign:
            return quantityAt(Event::SignChange, jdUt);
        case EventKind::Nakshatra:
            return quantityAt(Event::NakshatraChange, jdUt);
        case EventKind::Yoga: {
            const double jdEt = jdUt + swe_deltat(jdUt);
            double sum = 0;
            for (const int body : {SE_MOON, SE_SUN}) {
                swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
                double xx[6] = {0};
                char serr[AS_MAXCH] = {0};
                swe_calc(jdEt, body, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_TRUEPOS | SEFLG_SIDEREAL,
                         xx, serr);
                sum += xx[0];
            }
            return std::int32_t(std::floor(std::fmod(sum, 360.0) * 3600.0));
        }
        default:
            return quantityAt(Event::PhaseEnd, jdUt);
    }
}

// The part of the circle a quantity lies in, counted as the kind counts it.
int referencePart(EventKind kind, std::int32_t q) {
    switch (kind) {
        case EventKind::Sign:
            return q / 108000;
        case EventKind::Nakshatra:
            return (q + 48000 - 1) / 48000;
        case EventKind::Yoga:
            return q / 48000;
        case EventKind::Phase:
            return (q + 43200 - 1) / 43200;
        default:
            return (q + 21600 - 1) / 21600;
    }
}

// A chain of searches, each aimed from the change before (its measurements on whole seconds,
// most samples without speeds), finds every change at the second a search alone finds it, and
// that second is the first at which the library's positions put the quantity in the next part.
TEST(ChainedSearch, FindsEveryChangeAtTheSecondASearchAloneFinds) {
    swe::setEphePath(swe::epheFolder());
    const MoonChangeFinder finder;
    const qint64 from = qint64(daysFromCivil(2027, 5, 3)) * 86400 + 4321;
    for (const EventKind kind : {EventKind::Sign, EventKind::Nakshatra, EventKind::Phase,
                                 EventKind::Yoga, EventKind::Karana}) {
        SCOPED_TRACE(int(kind));
        std::int32_t target = rangeEndOf(kind, *finder.quantityAt(kind, from));
        qint64 second = from;
        MoonChangeFinder::Motion motion;
        int changes = 0;
        int chainedSamples = 0;
        int aloneSamples = 0;
        int* counted = &chainedSamples;
        MoonChangeFinder counting;
        counting.setSampleObserver([&](double) { ++*counted; });
        while (second < from + 40 * 86400) {
            counted = &chainedSamples;
            const auto chained = counting.firstSecondAfter(
                kind, target, second, std::numeric_limits<qint64>::max(), &motion);
            counted = &aloneSamples;
            const auto alone = counting.firstSecondAfter(kind, target, second);
            ASSERT_EQ(chained.status, MoonChangeFinder::Status::Found);
            ASSERT_EQ(alone.status, MoonChangeFinder::Status::Found);
            EXPECT_EQ(chained.second, alone.second);
            EXPECT_EQ(chained.quantity, alone.quantity);
            const double jd = julianDayOfSecond(chained.second);
            const double jdBefore = julianDayOfSecond(chained.second - 1);
            const int part = referencePart(kind, referenceQuantity(kind, jd));
            EXPECT_EQ(part, referencePart(kind, chained.quantity));
            EXPECT_NE(part, referencePart(kind, referenceQuantity(kind, jdBefore)))
                << "a second earlier already lies in the next part";
            target = rangeEndOf(kind, chained.quantity);
            second = chained.second;
            ++changes;
        }
        EXPECT_GE(changes, 12);
        // Aimed from the change before, a chain asks for fewer positions: about two a change
        // (a search alone asks for about five), the sign's longer steps needing a third now and
        // then.
        EXPECT_LT(chainedSamples, aloneSamples);
        EXPECT_LE(2 * chainedSamples, 5 * changes);
    }
}

// The Julian day of a whole second is the library's own value to the last bit (the calculation
// pass asks the library with the moment's six fields): at every second of the day, on days of
// one search after another and on days far outside the ephemeris files, where the doubles of
// Julian days are spaced unevenly.
TEST(JulianDayOfSecond, IsTheLibrarysValueToTheLastBit) {
    const QDate epoch(1899, 12, 30);
    auto libraryJulianDay = [&](qint64 second) {
        const qint64 days = second / 86400 - (second % 86400 < 0);
        const qint64 ofDay = second - days * 86400;
        const QDate date = epoch.addDays(days);
        const double hour =
            int(ofDay / 3600) + int(ofDay / 60 % 60) / 60.0 + int(ofDay % 60) / 3600.0;
        return swe_julday(date.year(), date.month(), date.day(), hour, SE_GREG_CAL);
    };
    auto secondOf = [&](int year, int month, int day, int ofDay) {
        return epoch.daysTo(QDate(year, month, day)) * 86400LL + ofDay;
    };
    std::vector<qint64> seconds;
    for (const int year :
         {100, 1028, 1029, 1030, 1800, 1899, 1900, 1969, 2000, 2024, 2399, 6770, 6771, 6772, 9000})
        for (const int ofDay : {0, 1, 43199, 43200, 86398, 86399})
            seconds.push_back(secondOf(year, 3, 1, ofDay));
    // Every second of one day, and days jumping back and forth as chained searches go.
    for (int s = 0; s < 86400; ++s) seconds.push_back(secondOf(2031, 7, 14, s));
    for (int i = 0; i < 20000; ++i)
        seconds.push_back(secondOf(1800 + (i * 37) % 600, 1 + (i * 7) % 12, 1 + (i * 13) % 28,
                                   (i * 7919) % 86400));
    for (const qint64 second : seconds) {
        const double library = libraryJulianDay(second);
        ASSERT_EQ(julianDayOfSecond(second), library) << "second " << second;
    }
}

}  // namespace
}  // namespace kd::test

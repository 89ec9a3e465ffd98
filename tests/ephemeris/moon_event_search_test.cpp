// What the moon event search finds, from the present second as the window runs it.

#include <gtest/gtest.h>

#include "tests/common/test_support.h"
#include "tests/ephemeris/pass_probe.h"
#include "tests/ephemeris/search_reference.h"
#include "tests/ephemeris/search_rig.h"
#include "timebase/date_value.h"
#include "timebase/ut_moment_fields.h"

#include <swephexp.h>

#include <cmath>
#include <string_view>

namespace kd::test {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

struct EventSetting {
    Event event;
    std::string_view label;
};

constexpr EventSetting kSettings[] = {
    {Event::SignChange, "labelmondwechsel"},
    {Event::NakshatraChange, "labelkonstellationwechsel"},
    {Event::PhaseEnd, "labelmondphasenende"},
};

QString timeOf(double local) {
    return toQDateTime(local).time().toString(QStringLiteral("HH:mm:ss"));
}

// Start: Friday 17 May 2024, 10:20:30 UT, in a zone without daylight saving.
const double kStart = dateValueOf(2024, 5, 17, 10, 20, 30);

// The target of the range before the one that ends at endValue.
std::int32_t previousTargetOf(Event event, std::int32_t endValue) {
    for (std::int32_t candidate = 1; candidate <= 1296000; ++candidate) {
        if (nextTargetOf(event, candidate) == endValue) return candidate;
    }
    return 0;
}

// A stale target (of the range before the present one) is already passed: the search ends at
// once and names the present moment.
TEST(MoonEventSearch, AnEndAlreadyPassedShowsTheWordTodayAndThePresentTime) {
    ScopedLocale german(kd::test::german());
    for (const EventSetting& s : kSettings) {
        SCOPED_TRACE(std::string(s.label));
        SearchRig rig(kStart);
        const std::int32_t present = endValueAt(s.event, jdOfDateValue(kStart));
        rig.run(s.event, previousTargetOf(s.event, present));
        EXPECT_EQ(rig.samples.size(), 1u);
        EXPECT_EQ(rig.shownText(s.event), QStringLiteral("heute 10:20:30"));
        EXPECT_NEAR((fromSeconds(rig.foundLocalSecond) - kStart) / kSecond, 0, 0.01);
    }
}

// The label names the found moment as the local clock reads it: today, tomorrow or a date.
TEST(MoonEventSearch, TheLabelNamesTodayTomorrowOrTheDate) {
    ScopedLocale german(kd::test::german());
    const struct {
        double hoursBefore;  // the start, this long before the change
        Event event;
        qint64 days;  // calendar days from the start to the change
    } cases[] = {
        {1.5, Event::PhaseEnd, 0}, {14.0, Event::NakshatraChange, 1}, {40.0, Event::SignChange, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hoursBefore);
        // The first change from May 2024 on that lies so many days after such a start.
        double t = jdOfDateValue(dateValueOf(2024, 5, 17, 20, 0, 0));
        double change = 0;
        double start = 0;
        for (int tries = 0; tries < 40; ++tries) {
            const std::int32_t endValue = endValueAt(c.event, t);
            change = dateValueOfJd(crossingOf(c.event, nextRangeStartOf(c.event, endValue), t));
            start = std::round((change - c.hoursBefore / 24.0) / kSecond) * kSecond;
            t = jdOfDateValue(change) + 1.0 / 24;
            if (endValueAt(c.event, jdOfDateValue(start)) != endValue) continue;
            if (qint64(std::floor(change)) - qint64(std::floor(start)) == c.days) break;
        }
        SearchRig rig(start);
        rig.run(c.event, endValueAt(c.event, jdOfDateValue(start)));
        const double found = fromSeconds(rig.foundLocalSecond);
        const QString expected =
            c.days == 0   ? QStringLiteral("heute ") + timeOf(found)
            : c.days == 1 ? QStringLiteral("morgen ") + timeOf(found)
                          : toQDateTime(found).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        EXPECT_EQ(rig.shownText(c.event), expected);
        EXPECT_NEAR((found - change) / kSecond, 0, 3.5);
    }
}

// A target further ahead than the next change (one range further) is reached by passing the
// next change: the search announces the change after it.
TEST(MoonEventSearch, AnEndBeyondTheNextChangeIsStillReached) {
    ScopedLocale german(kd::test::german());
    for (const EventSetting& s : kSettings) {
        SCOPED_TRACE(std::string(s.label));
        SearchRig rig(kStart);
        const std::int32_t further =
            nextTargetOf(s.event, endValueAt(s.event, jdOfDateValue(kStart)));
        rig.run(s.event, further);
        const double found = jdOfDateValue(utDateValueOf(rig.foundUt));
        EXPECT_TRUE(passShowsNext(s.event, further, found));
        EXPECT_FALSE(passShowsNext(s.event, further, found - kSecond));
    }
}

// At the seconds in which the Moon's and the Sun's whole arcseconds are equal the window shows no
// phase step: the new-moon step's search passes them and announces the first second of
// "1. zunehmende", also when it starts inside them.
TEST(MoonEventSearch, TheNewMoonSearchPassesTheBlankPhaseSeconds) {
    ScopedLocale german(kd::test::german());
    double jd = jdOfDateValue(dateValueOf(2031, 1, 1, 0, 0, 0));
    int checked = 0;
    for (int moon = 0; moon < 12 && checked < 3; ++moon) {
        const double crossing = crossingOf(Event::PhaseEnd, 1296000, jd);
        jd = crossing + 5;
        // The first whole second of equal arcseconds next to the crossing, if there is one.
        const double near = std::round(dateValueOfJd(crossing) / kSecond) * kSecond;
        double equal = 0;
        for (int s = -4; s <= 4 && equal == 0; ++s) {
            const double t = near + s * kSecond;
            if (quantityAt(Event::PhaseEnd, jdOfDateValue(t)) == 1296000) equal = t;
        }
        if (equal == 0) continue;
        SCOPED_TRACE(toQDateTime(equal).toString().toStdString());
        EXPECT_EQ(passTargetAt(Event::PhaseEnd, jdOfDateValue(equal), 1296000), 1296000)
            << "the pass keeps the new-moon target at a blank phase";
        for (double start : {equal - 2917 * kSecond, equal}) {
            SearchRig rig(start);
            rig.run(Event::PhaseEnd, 1296000);
            const double found = utDateValueOf(rig.foundUt);
            EXPECT_GT(found, equal);
            EXPECT_TRUE(passShowsNext(Event::PhaseEnd, 1296000, jdOfDateValue(found)));
            EXPECT_FALSE(passShowsNext(Event::PhaseEnd, 1296000, jdOfDateValue(found) - kSecond));
        }
        ++checked;
    }
    EXPECT_EQ(checked, 3) << "too few new moons with a second of equal arcseconds";
}

// At sidereal 0 arcseconds the window shows no nakshatra and keeps Revati's target: a search
// started there announces the first second of Aswini.
TEST(MoonEventSearch, TheNakshatraSearchPassesTheBlankAtZero) {
    ScopedLocale german(kd::test::german());
    double jd = jdOfDateValue(dateValueOf(2029, 3, 1, 0, 0, 0));
    int checked = 0;
    for (int month = 0; month < 6 && checked < 3; ++month) {
        const double crossing = crossingOf(Event::NakshatraChange, 0, jd);
        jd = crossing + 20;
        const double first = std::ceil(dateValueOfJd(crossing) / kSecond) * kSecond;
        if (quantityAt(Event::NakshatraChange, jdOfDateValue(first)) != 0) continue;
        SearchRig rig(first);
        rig.run(Event::NakshatraChange, 1295999);
        const double found = utDateValueOf(rig.foundUt);
        EXPECT_GT(found, first);
        EXPECT_EQ(passTargetAt(Event::NakshatraChange, jdOfDateValue(found), 1295999), 48000);
        EXPECT_EQ(passTargetAt(Event::NakshatraChange, jdOfDateValue(found) - kSecond, 1295999),
                  1295999);
        ++checked;
    }
    EXPECT_GE(checked, 2) << "too few whole seconds at sidereal 0";
}

// Far outside the ephemeris files the library answers no position. A time that was not found
// must not look like one: the search gives no moment and no text but says why; a later search
// that finds its moment has no reason again.
TEST(MoonEventSearch, AFailedSearchGivesNoMomentButTheReason) {
    ScopedLocale german(kd::test::german());
    for (const EventSetting& s : kSettings) {
        SCOPED_TRACE(std::string(s.label));
        SearchRig rig(dateValueOf(20000, 1, 1, 12, 0, 0));
        rig.run(s.event, s.event == Event::PhaseEnd ? 43200 : 108001);
        EXPECT_FALSE(rig.found);
        EXPECT_TRUE(rig.shownText(s.event).isEmpty());
        EXPECT_TRUE(
            rig.problem.startsWith(QStringLiteral("Der Zeitpunkt ließ sich nicht berechnen: ")))
            << rig.problem.toStdString();
        EXPECT_GT(rig.problem.size(), 45) << "the library's reason follows";

        rig.clock.set(kStart);
        rig.run(s.event, endValueAt(s.event, jdOfDateValue(kStart)));
        EXPECT_TRUE(rig.found);
        EXPECT_FALSE(rig.shownText(s.event).isEmpty());
        EXPECT_TRUE(rig.problem.isEmpty());
    }
}

// From the widest distance, a whole sign, a search needs a handful of position requests: the
// iteration towards the crossing and the settling of the whole second, not a walk in steps.
TEST(MoonEventSearch, AWholeSignTakesAHandfulOfSamples) {
    ScopedLocale german(kd::test::german());
    double jd = jdOfDateValue(kStart);
    for (int i = 0; i < 6; ++i) {
        // Just after the Moon entered a sign.
        const std::int32_t endValue = endValueAt(Event::SignChange, jd);
        const double entered =
            crossingOf(Event::SignChange, nextRangeStartOf(Event::SignChange, endValue), jd) +
            20 * kSecond;
        jd = entered + 3;
        SearchRig rig(std::round(dateValueOfJd(entered) / kSecond) * kSecond);
        rig.run(Event::SignChange, endValueAt(Event::SignChange, entered));
        EXPECT_GE(rig.samples.size(), 3u);
        EXPECT_LT(rig.samples.size(), 20u);
    }
}

// The search itself is a function of its kind, end and start: it gives the same second however
// often and whatever ran in between, and that second is the first at
// which the library's own positions show the next range.
TEST(SearchMoonEvent, GivesTheFirstSecondShowingTheNextRangeEveryTime) {
    ScopedLocale german(kd::test::german());
    const struct {
        Event event;
        EventKind kind;
    } cases[] = {{Event::SignChange, EventKind::Sign},
                 {Event::NakshatraChange, EventKind::Nakshatra},
                 {Event::PhaseEnd, EventKind::Phase}};
    const qint64 from = toSeconds(kStart);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.event));
        const std::int32_t endValue = endValueAt(c.event, jdOfDateValue(kStart));
        const MoonEventSearchResult found = searchMoonEvent(c.kind, endValue, from, {});
        ASSERT_TRUE(found.found) << found.problem.toStdString();
        EXPECT_TRUE(found.problem.isEmpty());
        const double jd = jdOfDateValue(utDateValueOf(*found.found));
        EXPECT_TRUE(shows(c.event, endValue, quantityAt(c.event, jd)));
        EXPECT_FALSE(shows(c.event, endValue, quantityAt(c.event, jd - kSecond)));

        // Another search in between, from elsewhere and with other options.
        searchMoonEvent(c.kind, nextTargetOf(c.event, endValue), from + 86400 * 400,
                        {.houseSystem = 'K', .ayanamsa = 3});
        const MoonEventSearchResult again = searchMoonEvent(c.kind, endValue, from, {});
        ASSERT_TRUE(again.found);
        EXPECT_EQ(*again.found, *found.found);
    }
}

// Beyond the files' span there is no second to find; the reason says so.
TEST(SearchMoonEvent, OutsideTheFilesGivesTheReasonAndNoMoment) {
    ScopedLocale german(kd::test::german());
    // Half a day before the files end; the change after the next one lies days ahead.
    const double start = dateValueOf(2399, 12, 31, 12, 0, 0);
    const std::int32_t beyondNext =
        nextTargetOf(Event::SignChange, endValueAt(Event::SignChange, jdOfDateValue(start)));
    const MoonEventSearchResult found =
        searchMoonEvent(EventKind::Sign, beyondNext, toSeconds(start), {});
    EXPECT_FALSE(found.found);
    EXPECT_TRUE(found.problem.startsWith(QStringLiteral("Der Zeitpunkt ließ sich nicht berechnen")))
        << found.problem.toStdString();
}

}  // namespace
}  // namespace kd::test

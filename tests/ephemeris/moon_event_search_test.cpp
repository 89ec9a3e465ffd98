// What the moon event searches show and what they leave alone.

#include <gtest/gtest.h>

#include "tests/common/test_support.h"
#include "tests/ephemeris/search_reference.h"
#include "tests/ephemeris/search_rig.h"
#include "timebase/date_value.h"

#include <swephexp.h>

#include <string_view>

namespace kd::test {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

struct EventSetting {
    Event event;
    std::string_view label;
    bool AppState::*flag;
    QString AppState::*text;
};

constexpr EventSetting kSettings[] = {
    {Event::SignChange, "labelmondwechsel", &AppState::moonSearchActive, &AppState::moonChangeText},
    {Event::NakshatraChange, "labelkonstellationwechsel", &AppState::nakshatraSearchActive,
     &AppState::nakshatraChangeText},
    {Event::PhaseEnd, "labelmondphasenende", &AppState::phaseSearchActive, &AppState::phaseEndText},
};

QString timeOf(double local) {
    return toQDateTime(local).time().toString(QStringLiteral("HH:mm:ss"));
}

// Start: Friday 17 May 2024, 10:20:30 UT, in a zone without daylight saving.
const double kStart = dateValueOf(2024, 5, 17, 10, 20, 30);

TEST(MoonEventSearch, AnEndAlreadyReachedShowsTheWordTodayAndThePresentTime) {
    ScopedLocale german(kd::test::german());
    for (const EventSetting& s : kSettings) {
        SCOPED_TRACE(std::string(s.label));
        SearchRig rig(kStart);
        const std::int32_t q = quantityAt(s.event, jdOfDateValue(kStart));
        for (std::int32_t endValue : {q, q - 1}) {
            rig.display.setText(s.label, QStringLiteral("alt"));
            rig.run(s.event, endValue);
            EXPECT_EQ(rig.samples.size(), 1u);
            EXPECT_EQ(rig.display.text(s.label), QStringLiteral("heute 10:20:30"));
            EXPECT_EQ(rig.state.*s.text, QStringLiteral("heute 10:20:30"));
            EXPECT_FALSE(rig.state.*s.flag);
            EXPECT_NEAR((rig.state.chosenLocal - kStart) / kSecond, 0, 0.01);
        }
    }
}

// The label names the found moment as the chosen moment reads: today, tomorrow or a date.
TEST(MoonEventSearch, TheLabelNamesTodayTomorrowOrTheDate) {
    ScopedLocale german(kd::test::german());
    const double start = dateValueOf(2024, 5, 17, 20, 0, 0);
    const struct {
        std::int32_t ahead;  // arcseconds between the Moon and the end value at the start
        int daysLater;
        QString prefix;
    } cases[] = {
        {3000, 0, QStringLiteral("heute ")},        // about an hour and a half
        {30000, 1, QStringLiteral("morgen ")},      // about 14 hours
        {80000, 2, QStringLiteral("19.05.2024 ")},  // about 40 hours: only a sign is that wide
    };
    for (const EventSetting& s : kSettings) {
        for (const auto& c : cases) {
            if (c.ahead > 43200 && s.event != Event::SignChange) continue;
            SCOPED_TRACE(std::string(s.label) + " " + c.prefix.toStdString());
            SearchRig rig(start);
            const std::int32_t endValue =
                (quantityAt(s.event, jdOfDateValue(start)) + c.ahead) % 1296000;
            rig.run(s.event, endValue);
            const double found = rig.state.chosenLocal;
            EXPECT_EQ(splitDateValue(found).day, 17 + c.daysLater);
            EXPECT_EQ(rig.display.text(s.label), c.prefix + timeOf(found));
            // The library agrees that this is the first second at the end value.
            EXPECT_TRUE(reached(endValue, quantityAt(s.event, jdOfDateValue(found))));
            EXPECT_FALSE(reached(endValue, quantityAt(s.event, jdOfDateValue(found) - kSecond)));
        }
    }
}

// An end value further ahead than the widest sign, nakshatra or phase step (a stale one) is still
// walked to in hour steps, instead of the search standing still for ever.
TEST(MoonEventSearch, AnEndBeyondTheWidestStepIsStillReached) {
    ScopedLocale german(kd::test::german());
    const struct {
        Event event;
        std::int32_t ahead;
    } cases[] = {
        {Event::SignChange, 118001}, {Event::NakshatraChange, 58000}, {Event::PhaseEnd, 53200}};
    for (const auto& c : cases) {
        SearchRig rig(kStart);
        const std::int32_t endValue =
            (quantityAt(c.event, jdOfDateValue(kStart)) + c.ahead) % 1296000;
        rig.run(c.event, endValue);
        const double found = jdOfDateValue(rig.state.chosenLocal);
        EXPECT_TRUE(reached(endValue, quantityAt(c.event, found)));
        EXPECT_FALSE(reached(endValue, quantityAt(c.event, found - kSecond)));
    }
}

// At the second in which the Moon's and the Sun's whole arcseconds are equal the elongation
// counts as the full circle, so the new-moon step ends in that very second.
TEST(MoonEventSearch, TheNewMoonStepEndsInTheSecondOfEqualArcseconds) {
    ScopedLocale german(kd::test::german());
    double jd = jdOfDateValue(dateValueOf(2031, 1, 1, 0, 0, 0));
    int checked = 0;
    for (int moon = 0; moon < 12 && checked < 3; ++moon) {
        const double crossing = crossingOf(Event::PhaseEnd, 1296000, jd);
        jd = crossing + 5;
        // The whole second of equal arcseconds next to the crossing, if there is one.
        const double firstSecond = std::round(dateValueOfJd(crossing) / kSecond) * kSecond;
        double equal = 0;
        for (int s = -4; s <= 4 && equal == 0; ++s) {
            const double t = firstSecond + s * kSecond;
            if (quantityAt(Event::PhaseEnd, jdOfDateValue(t)) == 1296000 &&
                quantityAt(Event::PhaseEnd, jdOfDateValue(t - kSecond)) == 1295999) {
                equal = t;
            }
        }
        if (equal == 0) continue;
        SCOPED_TRACE(toQDateTime(equal).toString().toStdString());
        SearchRig rig(equal - 2917 * kSecond);
        rig.run(Event::PhaseEnd, 1296000);
        EXPECT_NEAR((rig.state.chosenLocal - equal) / kSecond, 0, 0.01);
        EXPECT_FALSE(rig.state.phaseSearchActive);
        ++checked;
    }
    EXPECT_EQ(checked, 3) << "too few new moons with a second of equal arcseconds";
}

// Far outside the ephemeris files the library answers no position; the search gives up
// silently: no message, the label keeps its text and the flag stays set.
TEST(MoonEventSearch, AMomentTheEphemerisDoesNotCoverEndsTheSearchSilently) {
    ScopedLocale german(kd::test::german());
    SearchRig rig(dateValueOf(20000, 1, 1, 12, 0, 0));
    rig.display.setText("labelmondwechsel", QStringLiteral("vorher"));
    rig.run(Event::SignChange, 108001);
    EXPECT_TRUE(rig.display.messages().isEmpty());
    EXPECT_EQ(rig.display.text("labelmondwechsel"), QStringLiteral("vorher"));
    EXPECT_TRUE(rig.state.moonSearchActive);
}

TEST(MoonEventSearch, WithTheTimetableOpenNothingChanges) {
    ScopedLocale german(kd::test::german());
    SearchRig rig(kStart);
    rig.state.liveMode = false;
    rig.state.offsetHours = 5;
    rig.state.chosenLocal = 12345;
    rig.display.setChecked("is_sidereal", false);
    const AppState before = rig.state;
    for (const EventSetting& s : kSettings) rig.run(s.event, 1295999);
    EXPECT_TRUE(rig.samples.empty());
    for (const EventSetting& s : kSettings) {
        EXPECT_FALSE(rig.state.*s.flag);
        EXPECT_TRUE((rig.state.*s.text).isEmpty());
        EXPECT_TRUE(rig.display.text(s.label).isEmpty());
    }
    EXPECT_EQ(rig.state.offsetHours, before.offsetHours);
    EXPECT_EQ(rig.state.offsetSeconds, before.offsetSeconds);
    EXPECT_EQ(rig.state.chosenLocal, before.chosenLocal);
    EXPECT_EQ(rig.state.chosenUtc, before.chosenUtc);
    EXPECT_FALSE(rig.display.isChecked("is_sidereal"));
    EXPECT_TRUE(rig.display.messages().isEmpty());
}

// Only the nakshatra search measures the sidereal Moon: it ticks "is_sidereal" for as long as it
// runs and clears it at its end.
TEST(MoonEventSearch, OnlyTheNakshatraSearchTicksSiderealWhileItRuns) {
    ScopedLocale german(kd::test::german());
    for (const EventSetting& s : kSettings) {
        SCOPED_TRACE(std::string(s.label));
        SearchRig rig(kStart);
        int tickedSamples = 0;
        int samples = 0;
        rig.search.setSampleObserver([&](const SearchSample&) {
            ++samples;
            if (rig.display.isChecked("is_sidereal")) ++tickedSamples;
        });
        rig.run(s.event, endValueAt(s.event, jdOfDateValue(kStart)));
        ASSERT_GT(samples, 1);
        EXPECT_EQ(tickedSamples, s.event == Event::NakshatraChange ? samples : 0);
        EXPECT_FALSE(rig.display.isChecked("is_sidereal"));
    }
}

// A search writes its own flag, text and label only, and none of the pass's results.
TEST(MoonEventSearch, LeavesThePassResultsAndTheOtherSearchesAlone) {
    ScopedLocale german(kd::test::german());
    for (const EventSetting& s : kSettings) {
        SCOPED_TRACE(std::string(s.label));
        SearchRig rig(kStart);
        rig.state.jdUt = 1.5;
        rig.state.jdEt = 2.5;
        rig.state.positions[Body::mond].arcsec = 42;
        rig.state.positions[Body::sonne].angleText = QStringLiteral("x");
        for (const EventSetting& other : kSettings)
            rig.state.*other.text = QStringLiteral("vorher");
        rig.run(s.event, endValueAt(s.event, jdOfDateValue(kStart)));
        EXPECT_EQ(rig.state.jdUt, 1.5);
        EXPECT_EQ(rig.state.jdEt, 2.5);
        EXPECT_EQ(rig.state.positions[Body::mond].arcsec, 42);
        EXPECT_EQ(rig.state.positions[Body::sonne].angleText, QStringLiteral("x"));
        for (const EventSetting& other : kSettings) {
            if (other.event == s.event) continue;
            EXPECT_EQ(rig.state.*other.text, QStringLiteral("vorher"));
            EXPECT_TRUE(rig.display.text(other.label).isEmpty());
        }
        EXPECT_NE(rig.display.text(s.label), QStringLiteral("vorher"));
    }
}

// The chosen moment stays at the found moment; the next search starts from the present again.
TEST(MoonEventSearch, StaysAtTheFoundMomentAndStartsAfreshNextTime) {
    ScopedLocale german(kd::test::german());
    SearchRig rig(kStart);
    const std::int32_t endValue = endValueAt(Event::SignChange, jdOfDateValue(kStart));
    rig.run(Event::SignChange, endValue);
    const double found = rig.state.chosenLocal;
    const QString label = rig.display.text("labelmondwechsel");
    EXPECT_GT(found, kStart);
    EXPECT_NE(rig.state.offsetHours, 0);
    rig.run(Event::SignChange, endValue);
    EXPECT_EQ(rig.state.chosenLocal, found);
    EXPECT_EQ(rig.display.text("labelmondwechsel"), label);
    EXPECT_NEAR(julianDayOf(rig.samples.front()), jdOfDateValue(kStart), 1e-8);
}

// From the widest distance, a whole sign, a search takes some sixty hour steps and then finishes
// with minutes and seconds: a few hundred samples, not one for every second.
TEST(MoonEventSearch, AWholeSignTakesAFewHundredSamples) {
    ScopedLocale german(kd::test::german());
    double jd = jdOfDateValue(kStart);
    for (int i = 0; i < 6; ++i) {
        // Just after the Moon entered a sign.
        const std::int32_t endValue = endValueAt(Event::SignChange, jd);
        const double entered = crossingOf(Event::SignChange, endValue, jd) + 20 * kSecond;
        jd = entered + 3;
        SearchRig rig(std::round(dateValueOfJd(entered) / kSecond) * kSecond);
        rig.run(Event::SignChange, endValueAt(Event::SignChange, entered));
        EXPECT_GT(rig.samples.size(), 50u);
        EXPECT_LT(rig.samples.size(), 400u);
    }
}

}  // namespace
}  // namespace kd::test

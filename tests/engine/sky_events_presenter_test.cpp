// The sky events' presenter: the engine's events of the twelve months from the moment's local
// day, at the location, in the tz database's local time; the kinds' filter; the next eclipse on
// top with its circumstances, from swetest.
#include "engine/sky_events_presenter.h"
#include "ephemeris/event_engine.h"
#include "ephemeris/swe_api.h"
#include "tests/common/test_support.h"
#include "tests/common/zones.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/zone_record.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>

namespace kd {
namespace {

// Hamburg as swetest was asked: -geopos10.0,53.55,0.
constexpr GeoPosition kHamburg{53.55, 10.0};

qint64 utSecondOf(const QDateTime& t) {
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0), QTimeZone::utc()).secsTo(t);
}

// A UT second on Berlin's wall clock by the system's tz database, as the window writes it in
// German.
QString berlinText(qint64 utSecond) {
    const QDateTime ut =
        QDateTime(QDate(1899, 12, 30), QTime(0, 0), QTimeZone::utc()).addSecs(utSecond);
    return ut.toTimeZone(QTimeZone("Europe/Berlin"))
        .toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QDateTime berlin(int y, int mo, int d, int h = 0, int mi = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone("Europe/Berlin"));
}

class SkyEventsPresenterTest : public ::testing::Test {
  protected:
    SkyEventsPresenterTest()
        : locale_(test::german()),
          clock_(makeDateValue(2027, 8, 1, 12, 0, 0)),
          zone_(test::berlinRecord()),
          facade_(zone_, clock_),
          presenter_(state_, clock_, facade_, options_) {
        state_.location = kHamburg;
        swe::setEphePath(swe::epheFolder());
    }

    static std::vector<std::pair<EventKind, QString>> linesOf(const SkyEventsView& v) {
        std::vector<std::pair<EventKind, QString>> out;
        for (const SkyEventLine& l : v.lines) out.push_back({l.kind, l.when});
        std::sort(out.begin(), out.end());
        return out;
    }

    static QString eclipseValue(const SkyEventsView& v, const char* caption) {
        for (const auto& [c, value] : v.eclipse) {
            if (c == QString::fromUtf8(caption)) return value;
        }
        return {};
    }

    test::ScopedLocale locale_;
    AppState state_;
    FixedClock clock_;
    FixedZoneSource zone_;
    TimeZoneFacade facade_;
    CalculationOptions options_;
    SkyEventsPresenter presenter_;
};

// Every line is an event the engine finds for the place in the local days 1 August 2027 to
// 31 July 2028, at its start on Berlin's wall clock; and every such event has its line.
TEST_F(SkyEventsPresenterTest, WritesTheEnginesEventsOfTheYearInLocalTime) {
    const SkyEventsView view = presenter_.view(kEverySkyEvent);
    ASSERT_TRUE(view.problem.isEmpty()) << view.problem.toStdString();
    EXPECT_EQ(view.heading, QStringLiteral("Vom 01.08.2027 bis 31.07.2028 (Ortszeit)"));

    const EventEngine engine(options_);
    const EventQuery query{utSecondOf(berlin(2027, 8, 1)), utSecondOf(berlin(2028, 8, 1)), kHamburg,
                           false};
    std::vector<std::pair<EventKind, QString>> expected;
    for (const EventKind kind : kSkyEventKinds) {
        std::vector<EventEntry> found;
        QString error;
        ASSERT_TRUE(engine.find(kind, query, found, &error)) << error.toStdString();
        if (kind == EventKind::Perigee || kind == EventKind::Apogee) {
            // About thirteen of each in a year.
            EXPECT_GE(found.size(), 12u);
            EXPECT_LE(found.size(), 14u);
        }
        for (const EventEntry& e : found) expected.push_back({kind, berlinText(e.start)});
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(linesOf(view), expected);

    // swetest -solecl -local -geopos10.0,53.55,0: the partial eclipse of 2 August 2027 begins
    // 08:15:58.3 UT (10:15:59 summer time) with magnitude 0.4302.
    const auto eclipse =
        std::find_if(view.lines.begin(), view.lines.end(),
                     [](const SkyEventLine& l) { return l.kind == EventKind::Eclipse; });
    ASSERT_NE(eclipse, view.lines.end());
    EXPECT_EQ(eclipse->when, QStringLiteral("02.08.2027 10:15:59"));
    EXPECT_EQ(eclipse->what, QStringLiteral("Sonnenfinsternis (partiell), Größe 0,430"));
}

// The kinds switched off leave the list and nothing else; the year is not computed again.
TEST_F(SkyEventsPresenterTest, TheFilterChoosesKindsWithoutComputingAgain) {
    const SkyEventsView all = presenter_.view(kEverySkyEvent);
    ASSERT_EQ(presenter_.computations(), 1);
    const SkyEventFilter cases[] = {
        {false, true, false, false, true},  // stations and eclipses
        {true, false, false, false, false},
        {false, false, false, false, false},
    };
    for (const SkyEventFilter& filter : cases) {
        const SkyEventsView some = presenter_.view(filter);
        std::vector<SkyEventLine> expected;
        std::copy_if(all.lines.begin(), all.lines.end(), std::back_inserter(expected),
                     [&](const SkyEventLine& l) {
                         const auto at =
                             std::find(kSkyEventKinds.begin(), kSkyEventKinds.end(), l.kind);
                         return filter[size_t(at - kSkyEventKinds.begin())];
                     });
        EXPECT_EQ(some.lines, expected);
        EXPECT_EQ(some.eclipse, all.eclipse) << "the eclipse on top stays";
        EXPECT_EQ(some.heading, all.heading);
    }
    EXPECT_FALSE(presenter_.view(cases[0]).lines.empty());
    EXPECT_EQ(presenter_.computations(), 1);
}

// The eclipse on top, from swetest -solecl/-lunecl -local -geopos10.0,53.55,0 and -rise: each
// time the first whole second at or after the library's, on Berlin's wall clock.
TEST_F(SkyEventsPresenterTest, TheNextEclipseWithItsLocalCircumstances) {
    struct Case {
        double localNow;
        const char* title;
        const char* type;
        const char* start;
        const char* end;
        const char* magnitude;
        bool maximumBelowHorizon;
    };
    const Case cases[] = {
        // 2 August 2027: first contact 08:15:58.3 UT, last 10:07:02.7 UT, 0.4302 covered.
        {makeDateValue(2027, 8, 1, 12, 0, 0), "Nächste Finsternis: Sonnenfinsternis", "partiell",
         "02.08.2027 10:15:59", "02.08.2027 12:07:03", "0,430", false},
        // During it, it stays on top until its end.
        {makeDateValue(2027, 8, 2, 12, 7, 2), "Nächste Finsternis: Sonnenfinsternis", "partiell",
         "02.08.2027 10:15:59", "02.08.2027 12:07:03", "0,430", false},
        // 6 July 2028: the Moon rises (19:55:12.3 UT) after the greatest eclipse, seen only in
        // the penumbra (0.7718) until the last contact at 20:55:10.7 UT.
        {makeDateValue(2028, 2, 1, 12, 0, 0), "Nächste Finsternis: Mondfinsternis", "halbschattig",
         "06.07.2028 21:55:13", "06.07.2028 22:55:11", "0,772", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        clock_.set(c.localNow);
        const SkyEventsView v = presenter_.view(kEverySkyEvent);
        EXPECT_EQ(v.eclipseTitle, QString::fromUtf8(c.title));
        EXPECT_EQ(eclipseValue(v, "Art"), QString::fromUtf8(c.type));
        EXPECT_EQ(eclipseValue(v, "Beginn"), QString::fromUtf8(c.start));
        EXPECT_EQ(eclipseValue(v, "Ende"), QString::fromUtf8(c.end));
        EXPECT_EQ(eclipseValue(v, "Größe"), QString::fromUtf8(c.magnitude));
        EXPECT_EQ(eclipseValue(v, "Maximum").contains(QStringLiteral("Maximum unter dem Horizont")),
                  c.maximumBelowHorizon)
            << eclipseValue(v, "Maximum").toStdString();
    }
}

// The timetable's chosen moment and the location are followed; a moment on the same local day
// computes nothing again.
TEST_F(SkyEventsPresenterTest, FollowsTheChosenMomentAndTheLocation) {
    presenter_.view(kEverySkyEvent);
    clock_.advanceSeconds(3600);
    presenter_.view(kEverySkyEvent);
    EXPECT_EQ(presenter_.computations(), 1);

    state_.timetableOpen = true;
    state_.chosenLocalSecond = toSeconds(makeDateValue(2028, 3, 10, 9, 0, 0));
    EXPECT_EQ(presenter_.view(kEverySkyEvent).heading,
              QStringLiteral("Vom 10.03.2028 bis 09.03.2029 (Ortszeit)"));
    EXPECT_EQ(presenter_.computations(), 2);

    // Sydney sees other eclipses than Hamburg: the list changes with the place.
    const SkyEventsView hamburg = presenter_.view(kEverySkyEvent);
    state_.location = {-33.87, 151.21};
    const SkyEventsView sydney = presenter_.view(kEverySkyEvent);
    EXPECT_EQ(presenter_.computations(), 3);
    EXPECT_NE(hamburg.eclipse, sydney.eclipse);
}

// What the info window says: the maximum's local time where it is seen, else the visible start
// (swetest -solecl/-lunecl -local -geopos10.0,53.55,0; the 6 July 2028 eclipse's greatest phase
// is below the horizon, the Moon rises at 19:55:12.3 UT).
TEST_F(SkyEventsPresenterTest, TheInfoLineNamesTheMaximumOrTheVisibleStart) {
    struct Case {
        double localNow;
        const char* expected;
    };
    const Case cases[] = {
        {makeDateValue(2027, 8, 1, 12, 0, 0),
         "Nächste Finsternis hier: Sonnenfinsternis (partiell), Maximum 02.08.2027 11:10:36"},
        {makeDateValue(2028, 2, 1, 12, 0, 0),
         "Nächste Finsternis hier: Mondfinsternis (halbschattig), sichtbar ab 06.07.2028 21:55:13"},
    };
    for (const Case& c : cases) {
        clock_.set(c.localNow);
        EXPECT_EQ(nextEclipseInfo(state_, clock_, facade_, options_),
                  QString::fromUtf8(c.expected));
    }
}

}  // namespace
}  // namespace kd

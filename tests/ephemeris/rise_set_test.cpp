// Rises and sets of the Sun and the Moon over runs of local days, each asked for in turn as an
// almanac year asks: every one to the second as the library finds it from the day's own midnight,
// searched again from an hour before where it lay farther (the library's search drifts when it
// starts far away).

#include <gtest/gtest.h>

#include "ephemeris/muhurta_day.h"
#include "ephemeris/rise_set.h"
#include "ephemeris/swe_api.h"
#include "tests/ephemeris/sunrise_conventions.h"

#include <QDateTime>
#include <QTimeZone>

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kd::test {
namespace {

const QDateTime kSecondZero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
constexpr double kJdOfSecondZero = 2415018.5;

struct DayRun {
    const char* place;
    const char* zone;
    double lat;
    double lon;
    QDate first;
    int days;
};

void PrintTo(const DayRun& r, std::ostream* os) {
    *os << r.place << ' ' << r.first.toString(Qt::ISODate).toStdString();
}

// The library's answer from jd, straight from swe_rise_trans.
std::optional<double> librarySearch(int body, bool rise, const DayRun& r, std::int32_t bits,
                                    double jd) {
    double geopos[3] = {r.lon, r.lat, 0};
    double tret[10] = {0};
    char serr[AS_MAXCH] = {0};
    const std::int32_t got =
        swe_rise_trans(jd, body, nullptr, SEFLG_SWIEPH, (rise ? SE_CALC_RISE : SE_CALC_SET) | bits,
                       geopos, 1013.25, 15, tret, serr);
    EXPECT_NE(got, ERR) << serr;
    if (got != 0) return std::nullopt;
    return tret[0];
}

// From the day's midnight; found more than two hours on, again from an hour before it.
std::optional<qint64> referenceSecond(int body, bool rise, const DayRun& r, std::int32_t bits,
                                      qint64 from, qint64 to) {
    const double jdFrom = kJdOfSecondZero + double(from) / 86400.0;
    std::optional<double> found = librarySearch(body, rise, r, bits, jdFrom);
    if (found && *found - jdFrom > 2.0 / 24) {
        const std::optional<double> again = librarySearch(body, rise, r, bits, *found - 1.0 / 24);
        if (again && std::abs(*again - *found) <= 1.0 / 24) found = again;
    }
    if (!found) return std::nullopt;
    const qint64 second = qint64(std::ceil((*found - kJdOfSecondZero) * 86400.0 - 1e-6));
    if (second >= to) return std::nullopt;
    return second;
}

class RiseSetRuns : public ::testing::TestWithParam<DayRun> {
  protected:
    void SetUp() override { swe::setEphePath(swe::epheFolder()); }
};

TEST_P(RiseSetRuns, EveryDayInTurnAsTheLibraryFindsIt) {
    const DayRun r = GetParam();
    const QTimeZone zone(r.zone);
    const GeoPosition place{r.lat, r.lon};
    // The conventions in turn within each day: what one convention found never stands for
    // another's.
    for (int i = 0; i < r.days; ++i) {
        for (const Convention& c : kConventions) {
            const QDate date = r.first.addDays(i);
            SCOPED_TRACE(date.toString(Qt::ISODate).toStdString() + " convention " +
                         std::to_string(int(c.value)));
            const qint64 from = kSecondZero.secsTo(QDateTime(date, QTime(0, 0), zone));
            const qint64 to = kSecondZero.secsTo(QDateTime(date.addDays(1), QTime(0, 0), zone));
            for (const int body : {swe::kSun, swe::kMoon}) {
                const RiseSetResult got = riseSetIn(body, place, from, to, c.value);
                ASSERT_TRUE(got.ok) << got.error.toStdString();
                EXPECT_EQ(got.times.rise, referenceSecond(body, true, r, c.bits, from, to))
                    << "body " << body << " rise";
                EXPECT_EQ(got.times.set, referenceSecond(body, false, r, c.bits, from, to))
                    << "body " << body << " set";
            }
        }
    }
}

// Hamburg through the winter solstice (the sunrise's step turns) and spring's quick days, and
// into January 2026, where the moonrise of the 6th, found minutes from where the steps before
// lead, lies within milliseconds of a whole second (a search from nearer to it finds the next
// second); Chennai and Quito near the equator; Tromsø towards the midnight sun, where no step is
// steady.
INSTANTIATE_TEST_SUITE_P(
    Table, RiseSetRuns,
    ::testing::Values(DayRun{"Hamburg", "Europe/Berlin", 53.55, 9.99, QDate(2026, 12, 10), 40},
                      DayRun{"Hamburg", "Europe/Berlin", 53.55, 9.99, QDate(2025, 12, 27), 14},
                      DayRun{"Hamburg", "Europe/Berlin", 53.55, 9.99, QDate(2027, 3, 15), 30},
                      DayRun{"Chennai", "Asia/Kolkata", 13.08, 80.27, QDate(2027, 6, 1), 30},
                      DayRun{"Quito", "America/Guayaquil", -0.18, -78.47, QDate(2027, 9, 1), 30},
                      DayRun{"Tromso", "Europe/Oslo", 69.65, 18.96, QDate(2027, 4, 20), 20}));

// What a local day shows of the Sun's and the Moon's rises and sets, its night and its windows,
// each to the second.
struct DayAnswers {
    std::vector<std::optional<qint64>> seconds;
    bool hasWindows = false;
    int vara = -1;

    bool operator==(const DayAnswers&) const = default;
};

void PrintTo(const DayAnswers& d, std::ostream* os) {
    *os << "windows " << d.hasWindows << " vara " << d.vara << ':';
    for (const std::optional<qint64>& s : d.seconds) *os << ' ' << (s ? std::to_string(*s) : "-");
}

struct LocalDay {
    qint64 from = 0;
    qint64 to = 0;
};

LocalDay localDayOf(const DayRun& r, QDate date) {
    const QTimeZone zone(r.zone);
    return {kSecondZero.secsTo(QDateTime(date, QTime(0, 0), zone)),
            kSecondZero.secsTo(QDateTime(date.addDays(1), QTime(0, 0), zone))};
}

std::optional<qint64> secondOf(const std::optional<double>& jd) {
    if (!jd) return std::nullopt;
    return secondAtOrAfter(*jd);
}

DayAnswers answersOf(const DayRun& r, QDate date, SunriseConvention convention) {
    const QTimeZone zone(r.zone);
    const GeoPosition place{r.lat, r.lon};
    const LocalDay day = localDayOf(r, date);
    const RiseSetResult sun = riseSetIn(swe::kSun, place, day.from, day.to, convention);
    const RiseSetResult moon = riseSetIn(swe::kMoon, place, day.from, day.to, convention);
    EXPECT_TRUE(sun.ok && moon.ok);
    const SunDay sunDay = sunDayAfter(place, sun.times, convention);
    EXPECT_TRUE(sunDay.ok) << sunDay.error.toStdString();
    const auto weekdayOf = [&](qint64 s) {
        return kSecondZero.addSecs(s).toTimeZone(zone).date().dayOfWeek();
    };
    const MuhurtaSearch muhurta = muhurtaDayAt(place, sun.times, sunDay, weekdayOf, convention);
    EXPECT_TRUE(muhurta.ok) << muhurta.error.toStdString();
    DayAnswers a;
    a.seconds = {sun.times.rise,
                 sun.times.set,
                 moon.times.rise,
                 moon.times.set,
                 secondOf(sunDay.sunsetJd),
                 secondOf(sunDay.nextSunriseJd)};
    if (muhurta.day) {
        const MuhurtaDay& m = *muhurta.day;
        a.hasWindows = true;
        a.vara = m.vara.index;
        for (const MuhurtaWindow* w :
             {&m.rahuKalam, &m.yamaganda, &m.gulikaKalam, &m.abhijit, &m.brahma}) {
            a.seconds.push_back(w->start);
            a.seconds.push_back(w->end);
        }
        for (const ChoghadiyaWindow& c : m.choghadiya) a.seconds.push_back(c.start);
        a.seconds.push_back(m.choghadiya.back().end);
    }
    return a;
}

// Days at a far place in turn, so that nothing asked before at the place under test is still
// remembered: what follows is asked as if alone.
void askElsewhere() {
    const DayRun elsewhere{"Quito", "America/Guayaquil", -0.18, -78.47, QDate(2026, 1, 1), 12};
    for (int i = 0; i < elsewhere.days; ++i)
        answersOf(elsewhere, elsewhere.first.addDays(i), SunriseConvention::limb);
}

class AloneOrInARun : public ::testing::TestWithParam<DayRun> {
  protected:
    void SetUp() override { swe::setEphePath(swe::epheFolder()); }
};

// A day's answers depend on the day alone: asked on its own, after the days before it, or after
// the days after it, each to the same second, and the night before the sunrise present alike.
TEST_P(AloneOrInARun, EveryDayAnswersTheSame) {
    const DayRun r = GetParam();
    for (const Convention& c : kConventions) {
        SCOPED_TRACE("convention " + std::to_string(int(c.value)));
        std::vector<DayAnswers> alone;
        for (int i = 0; i < r.days; ++i) {
            askElsewhere();
            alone.push_back(answersOf(r, r.first.addDays(i), c.value));
        }
        askElsewhere();
        for (int i = 0; i < r.days; ++i) {
            SCOPED_TRACE("after the days before " +
                         r.first.addDays(i).toString(Qt::ISODate).toStdString());
            EXPECT_EQ(answersOf(r, r.first.addDays(i), c.value), alone[size_t(i)]);
        }
        askElsewhere();
        for (int i = r.days - 1; i >= 0; --i) {
            SCOPED_TRACE("after the days after " +
                         r.first.addDays(i).toString(Qt::ISODate).toStdString());
            EXPECT_EQ(answersOf(r, r.first.addDays(i), c.value), alone[size_t(i)]);
        }
    }
}

// Tromsø into the midnight sun, where the library's answer moves most with its search's start
// and where some searches from just after a sunset miss the next one; Hamburg through spring,
// and in July 2026, where the Moon's Hindu set 17 minutes after midnight is missed by the search
// from midnight but found by one from the evening before.
INSTANTIATE_TEST_SUITE_P(
    Table, AloneOrInARun,
    ::testing::Values(DayRun{"Tromso", "Europe/Oslo", 69.65, 18.96, QDate(2026, 5, 1), 24},
                      DayRun{"Tromso", "Europe/Oslo", 69.65, 18.96, QDate(2027, 5, 12), 12},
                      DayRun{"Tromso", "Europe/Oslo", 69.65, 18.96, QDate(2028, 5, 12), 10},
                      DayRun{"Hamburg", "Europe/Berlin", 53.55, 9.99, QDate(2027, 3, 20), 14},
                      DayRun{"Hamburg", "Europe/Berlin", 53.55, 9.99, QDate(2026, 7, 18), 8}));

struct EdgeDay {
    QDate date;
    Convention convention;
};

// Days at the edge of the midnight sun whose night began at a sunset that the library, searching
// from just after the sunset before, does not find: asked alone they still have their windows,
// the night's sunset as the library finds it from the local midnight of the day before.
TEST(RiseSetEdgeOfMidnightSun, DayAloneHasTheNightBeforeItsSunrise) {
    swe::setEphePath(swe::epheFolder());
    const DayRun tromso{"Tromso", "Europe/Oslo", 69.65, 18.96, QDate(), 0};
    const EdgeDay days[] = {{QDate(2026, 5, 16), kConventions[0]},
                            {QDate(2026, 5, 17), kConventions[1]},
                            {QDate(2027, 5, 20), kConventions[2]},
                            {QDate(2028, 5, 19), kConventions[2]}};
    for (const EdgeDay& d : days) {
        SCOPED_TRACE(d.date.toString(Qt::ISODate).toStdString());
        askElsewhere();
        const DayAnswers got = answersOf(tromso, d.date, d.convention.value);
        ASSERT_TRUE(got.hasWindows);

        // The library from the local midnights: the day's sunrise, and the sunset of the day
        // before (after that day's sunrise), with no sunrise between them.
        const LocalDay day = localDayOf(tromso, d.date);
        const LocalDay before = localDayOf(tromso, d.date.addDays(-1));
        const auto jdOf = [](qint64 s) { return kJdOfSecondZero + double(s) / 86400.0; };
        const std::optional<double> rise =
            librarySearch(swe::kSun, true, tromso, d.convention.bits, jdOf(day.from));
        const std::optional<double> riseBefore =
            librarySearch(swe::kSun, true, tromso, d.convention.bits, jdOf(before.from));
        ASSERT_TRUE(rise && riseBefore && *riseBefore < *rise);
        std::optional<double> setBefore =
            librarySearch(swe::kSun, false, tromso, d.convention.bits, jdOf(before.from));
        if (setBefore && *setBefore < *riseBefore)
            setBefore = librarySearch(swe::kSun, false, tromso, d.convention.bits, *riseBefore);
        ASSERT_TRUE(setBefore && *setBefore < *rise);
        const std::optional<double> riseAfterSet =
            librarySearch(swe::kSun, true, tromso, d.convention.bits, *setBefore);
        ASSERT_TRUE(riseAfterSet);
        EXPECT_NEAR(*riseAfterSet, *rise, 0.05 / 86400);

        // The Brahma muhurta: the fourteenth fifteenth of that night, to the second the library's
        // moments give (the library's answer for a crossing moves by some milliseconds with its
        // search's start: one second either way where the moment falls that near a whole one).
        const double brahmaStart = *setBefore + (*rise - *setBefore) * 13 / 15;
        const double brahmaEnd = *setBefore + (*rise - *setBefore) * 14 / 15;
        const size_t brahma = 6 + 2 * 4;  // after the six rises and sets, the fifth window
        EXPECT_NEAR(double(*got.seconds[brahma]), double(secondAtOrAfter(brahmaStart)), 1.0);
        EXPECT_NEAR(double(*got.seconds[brahma + 1]), double(secondAtOrAfter(brahmaEnd)), 1.0);
        EXPECT_NEAR(double(*got.seconds[0]), double(secondAtOrAfter(*rise)), 1.0);
    }
}

}  // namespace
}  // namespace kd::test

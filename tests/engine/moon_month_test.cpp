// The gardener's month: its days are made of the event engine's own events, and the Moon at
// each day's noon agrees with swetest (true positions).
#include <gtest/gtest.h>

#include "engine/moon_month.h"
#include "ephemeris/event_engine.h"
#include "ephemeris/swe_api.h"
#include "tests/common/process_run.h"
#include "tests/common/zones.h"
#include "timebase/clock.h"
#include "timebase/date_value.h"
#include "timebase/time_zone_facade.h"
#include "timebase/wall_time.h"
#include "timebase/zone_record.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace kd {
namespace {

constexpr GeoPosition kHamburg{53.55, 9.99};

TEST(PlantPart, FollowsTheElementOfTheSign) {
    // Fire fruit, earth root, air flower, water leaf.
    const std::map<int, PlantPart> expected = {
        {1, PlantPart::Fruit},  {2, PlantPart::Root},    {3, PlantPart::Flower},
        {4, PlantPart::Leaf},   {5, PlantPart::Fruit},   {6, PlantPart::Root},
        {7, PlantPart::Flower}, {8, PlantPart::Leaf},    {9, PlantPart::Fruit},
        {10, PlantPart::Root},  {11, PlantPart::Flower}, {12, PlantPart::Leaf}};
    for (const auto& [sign, part] : expected) EXPECT_EQ(plantPartOfSign(sign), part) << sign;
}

class MoonMonthTest : public testing::TestWithParam<std::pair<int, int>> {
  protected:
    void SetUp() override { swe::setEphePath(swe::epheFolder()); }
    FixedZoneSource zone{test::berlinRecord()};
    FixedClock clock{makeDateValue(2027, 4, 10, 12, 0, 0)};
    TimeZoneFacade facade{zone, clock};

    MoonMonth month(int year, int number, Zodiac zodiac = Zodiac::Tropical) {
        MoonMonthRequest request;
        request.year = year;
        request.month = number;
        request.options.zodiac = zodiac;
        request.place = kHamburg;
        request.today = QDate(2027, 4, 10);
        return moonMonthOf(request, facade);
    }
    qint64 localOf(qint64 ut) { return wallTimeOf(facade, {.second = ut}).second; }
};

// Every sign change, declination turn, new and full moon, perigee, apogee and node crossing the
// event engine finds in the month stands on its local day, and nothing else does; the sign and
// the course at each midnight are those of the engine's last change before it. October holds the
// end of daylight time, March its start: days of 25 and 23 hours.
TEST_P(MoonMonthTest, DaysHoldTheEngineEventsOfTheirLocalDay) {
    const auto [year, number] = GetParam();
    const MoonMonth m = month(year, number);
    ASSERT_TRUE(m.complete) << m.error.toStdString();
    ASSERT_EQ(int(m.days.size()), daysInMonth(year, number));

    const qint64 firstLocal = daysFromCivil(year, number, 1) * kSecondsPerDay;
    const qint64 endLocal = firstLocal + qint64(m.days.size()) * kSecondsPerDay;
    const qint64 fromUt = utMomentOfWall(facade, firstLocal - 4 * kSecondsPerDay).ut.second;
    const qint64 toUt = utMomentOfWall(facade, endLocal).ut.second;
    const EventEngine engine(CalculationOptions{});
    std::vector<EventEntry> signs, phases, perigees, apogees, nodes, turns;
    QString error;
    const qint64 turnsFromUt = utMomentOfWall(facade, firstLocal - 20 * kSecondsPerDay).ut.second;
    ASSERT_TRUE(engine.declinationTurns(EventKind::Ascending, turnsFromUt, toUt, turns, &error));
    ASSERT_TRUE(engine.declinationTurns(EventKind::Descending, turnsFromUt, toUt, turns, &error));
    std::sort(turns.begin(), turns.end(),
              [](const EventEntry& a, const EventEntry& b) { return a.start < b.start; });
    ASSERT_TRUE(engine.nodeCrossings(fromUt, toUt, nodes, &error));
    ASSERT_TRUE(engine.changes(EventKind::Sign, fromUt, toUt, signs, &error));
    ASSERT_TRUE(engine.changes(EventKind::Phase, fromUt, toUt, phases, &error));
    ASSERT_TRUE(engine.moonDistanceExtremes(EventKind::Perigee, fromUt, toUt, perigees, &error));
    ASSERT_TRUE(engine.moonDistanceExtremes(EventKind::Apogee, fromUt, toUt, apogees, &error));

    // The sign in force at each local midnight, and the later changes of each day.
    for (size_t d = 0; d < m.days.size(); ++d) {
        const qint64 midnight = firstLocal + qint64(d) * kSecondsPerDay;
        int atMidnight = 0;
        std::vector<DayChange> inDay;
        for (const EventEntry& e : signs) {
            const qint64 local = localOf(e.start);
            if (local <= midnight) atMidnight = e.index;
            if (local > midnight && local < midnight + kSecondsPerDay)
                inDay.push_back({local, e.index});
        }
        EXPECT_EQ(m.days[d].signAtStart, atMidnight) << "day " << d + 1;
        EXPECT_EQ(m.days[d].signChanges, inDay) << "day " << d + 1;

        std::optional<MoonCourse> course;
        std::vector<DayChange> switches;
        for (const EventEntry& e : turns) {
            const qint64 local = localOf(e.start);
            const MoonCourse c =
                e.kind == EventKind::Ascending ? MoonCourse::Ascending : MoonCourse::Descending;
            if (local <= midnight) course = c;
            if (local > midnight && local < midnight + kSecondsPerDay)
                switches.push_back({local, int(c)});
        }
        EXPECT_EQ(m.days[d].courseAtStart, course) << "day " << d + 1;
        EXPECT_EQ(m.days[d].courseChanges, switches) << "day " << d + 1;
    }

    std::multiset<std::pair<int, qint64>> expected;  // (kind order, local second)
    for (const EventEntry& e : phases) {
        if (e.index == kNewMoonPhaseStep || e.index == kFullMoonPhaseStep)
            expected.insert({int(EventKind::Phase) * 100 + e.index, localOf(e.start)});
    }
    for (const EventEntry& e : perigees) expected.insert({int(e.kind) * 100, localOf(e.start)});
    for (const EventEntry& e : apogees) expected.insert({int(e.kind) * 100, localOf(e.start)});
    for (const EventEntry& e : nodes) expected.insert({int(e.kind) * 100, localOf(e.start)});
    std::erase_if(expected,
                  [&](const auto& e) { return e.second < firstLocal || e.second >= endLocal; });
    std::multiset<std::pair<int, qint64>> found;
    for (const MoonMonthDay& day : m.days) {
        const qint64 midnight = daysFromCivil(year, number, day.date.day()) * kSecondsPerDay;
        for (const CalendarEntry& mark : day.marks) {
            EXPECT_GE(mark.localStart, midnight);
            EXPECT_LT(mark.localStart, midnight + kSecondsPerDay);
            if (mark.event.kind == EventKind::Eclipse) continue;
            const int index = mark.event.kind == EventKind::Phase ? mark.event.index : 0;
            found.insert({int(mark.event.kind) * 100 + index, mark.localStart});
        }
    }
    EXPECT_EQ(found, expected);
    // A month holds at least one new or full moon, a perigee, an apogee and two node crossings.
    EXPECT_GE(expected.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Months, MoonMonthTest,
                         testing::Values(std::pair{2027, 3}, std::pair{2027, 4},
                                         std::pair{2027, 10}, std::pair{2028, 2}));

TEST_F(MoonMonthTest, TodayIsMarkedOnItsDayOnly) {
    const MoonMonth april = month(2027, 4);
    ASSERT_TRUE(april.complete);
    for (const MoonMonthDay& day : april.days) EXPECT_EQ(day.today, day.date.day() == 10);
    const MoonMonth may = month(2027, 5);
    ASSERT_TRUE(may.complete);
    for (const MoonMonthDay& day : may.days) EXPECT_FALSE(day.today);
}

// A month the ephemeris files do not reach is not shown as computed.
TEST_F(MoonMonthTest, MonthBeyondTheFilesIsNotComputed) {
    const MoonMonth far = month(2500, 1);
    EXPECT_FALSE(far.complete);
    EXPECT_TRUE(far.days.empty());
    EXPECT_FALSE(far.error.isEmpty());
}

struct NoonReference {
    double moon = 0, moonLat = 0, sun = 0, sunLat = 0;
};

// swetest -b1.4.2027 -ut10:00 -p01 -fPlb -n30 -s1 -true: the Sun and the Moon at every noon
// of April 2027 in Berlin (daylight time, UT + 2 h); with -sid1 in the sidereal zodiac (Lahiri).
std::vector<NoonReference> aprilNoonsFromSwetest(const QStringList& extra = {}) {
    const test::ProcessRun run = test::runProcess(
        QStringLiteral("swetest"),
        QStringList{"-b1.4.2027", "-ut10:00", "-p01", "-fPlb", "-n30", "-s1", "-true", "-head",
                    QStringLiteral("-edir") + swe::epheFolder()} +
            extra,
        {.timeoutMs = 30000});
    EXPECT_EQ(run.exitCode, 0) << run.describe();
    static const QRegularExpression row(
        QStringLiteral("^(Sun|Moon)\\s+(-?\\d+\\.\\d+)\\s+(-?\\d+\\.\\d+)\\s*$"));
    std::vector<NoonReference> noons;
    for (const QString& line : QString::fromLatin1(run.out).split(QLatin1Char('\n'))) {
        const auto match = row.match(line.trimmed());
        if (!match.hasMatch()) continue;
        if (match.captured(1) == QLatin1String("Sun")) {
            noons.push_back({});
            noons.back().sun = match.captured(2).toDouble();
            noons.back().sunLat = match.captured(3).toDouble();
        } else if (!noons.empty()) {
            noons.back().moon = match.captured(2).toDouble();
            noons.back().moonLat = match.captured(3).toDouble();
        }
    }
    return noons;
}

// At each noon: the Moon's sign (so the plant part) that the day shows then, its lit part and
// whether it waxes agree with swetest's Sun and Moon. The lit part is (1 - cos E) / 2 of their
// angular distance E, which differs from the library's phase angle by the Moon's parallax of
// the Sun (under a tenth of a degree, so under 0.002 of the lit part).
TEST_F(MoonMonthTest, NoonAgreesWithSwetest) {
    if (QStandardPaths::findExecutable(QStringLiteral("swetest")).isEmpty())
        GTEST_SKIP() << "swetest is not installed (tools/setup-deps.sh installs it)";
    const std::vector<NoonReference> noons = aprilNoonsFromSwetest();
    ASSERT_EQ(noons.size(), 30u);
    const MoonMonth april = month(2027, 4);
    ASSERT_TRUE(april.complete);
    constexpr double kRad = std::numbers::pi / 180;
    for (size_t d = 0; d < 30; ++d) {
        const NoonReference& r = noons[d];
        const MoonMonthDay& day = april.days[d];
        const qint64 noon = daysFromCivil(2027, 4, int(d) + 1) * kSecondsPerDay + 43200;
        int shownSign = day.signAtStart;
        for (const DayChange& c : day.signChanges) {
            if (c.localSecond <= noon) shownSign = c.index;
        }
        // A Moon within two arcseconds of a sign's edge at noon leaves the sign undecided.
        const double intoSign = std::fmod(r.moon, 30.0);
        if (intoSign > 0.0006 && intoSign < 29.9994)
            EXPECT_EQ(shownSign, int(r.moon / 30) + 1) << "day " << d + 1;

        const double cosE = std::sin(r.sunLat * kRad) * std::sin(r.moonLat * kRad) +
                            std::cos(r.sunLat * kRad) * std::cos(r.moonLat * kRad) *
                                std::cos((r.moon - r.sun) * kRad);
        EXPECT_NEAR(day.litFraction, (1 - cosE) / 2, 0.003) << "day " << d + 1;
        const double elongation = std::fmod(r.moon - r.sun + 360.0, 360.0);
        EXPECT_EQ(day.waxing, elongation < 180) << "day " << d + 1;
    }
}

// The sign a day shows at its noon, from its sign at midnight and its changes.
int signAtNoon(const MoonMonthDay& day) {
    const qint64 noon =
        daysFromCivil(day.date.year(), day.date.month(), day.date.day()) * kSecondsPerDay + 43200;
    int sign = day.signAtStart;
    for (const DayChange& c : day.signChanges) {
        if (c.localSecond <= noon) sign = c.index;
    }
    return sign;
}

// In the sidereal zodiac the days follow the sidereal Moon (Lahiri, the default ayanamsa), which
// stands about 24 degrees behind the tropical one: the plant parts move by about a day.
TEST_F(MoonMonthTest, SiderealDaysFollowSwetestsSiderealMoon) {
    if (QStandardPaths::findExecutable(QStringLiteral("swetest")).isEmpty())
        GTEST_SKIP() << "swetest is not installed (tools/setup-deps.sh installs it)";
    const std::vector<NoonReference> noons = aprilNoonsFromSwetest({"-sid1"});
    ASSERT_EQ(noons.size(), 30u);
    const MoonMonth april = month(2027, 4, Zodiac::Sidereal);
    ASSERT_TRUE(april.complete) << april.error.toStdString();
    const MoonMonth tropical = month(2027, 4);
    ASSERT_TRUE(tropical.complete);
    int differing = 0;
    for (size_t d = 0; d < 30; ++d) {
        const double intoSign = std::fmod(noons[d].moon, 30.0);
        if (intoSign > 0.0006 && intoSign < 29.9994)
            EXPECT_EQ(signAtNoon(april.days[d]), int(noons[d].moon / 30) + 1) << "day " << d + 1;
        differing += signAtNoon(april.days[d]) != signAtNoon(tropical.days[d]);
    }
    EXPECT_GT(differing, 10);
}

}  // namespace
}  // namespace kd

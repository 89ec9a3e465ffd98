// Rise and set of the Sun and the Moon in a local day against swetest -rise, run here; the local
// day's bounds against Qt's reading of the tz database; planetary hours around sunrise and
// midnight.

#include <gtest/gtest.h>

#include "ephemeris/almanac.h"
#include "ephemeris/swe_api.h"
#include "tests/common/process_run.h"
#include "tests/common/system_zone.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace kd::test {
namespace {

using kd::test::ScopedTz;
using kd::test::SystemZoneRig;

constexpr double kJdOfSecondZero = 2415018.5;  // 1899-12-30 00:00 UT
const QDateTime kSecondZero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);

qint64 secondOf(const QDateTime& t) {
    return kSecondZero.secsTo(t);
}

QDateTime dateTimeOf(qint64 second) {
    return kSecondZero.addSecs(second);
}

struct SwetestRiseSet {
    std::optional<QDateTime> rise;
    std::optional<QDateTime> set;
};

std::optional<QDateTime> readSwetestTime(const QString& date, const QString& time) {
    if (date == QLatin1String("-")) return std::nullopt;
    const QDate d = QDate::fromString(date, QStringLiteral("d.M.yyyy"));
    const QStringList hms = time.split(QLatin1Char(':'));
    if (!d.isValid() || hms.size() != 3) return std::nullopt;
    const double seconds = hms[0].toInt() * 3600.0 + hms[1].toInt() * 60.0 + hms[2].toDouble();
    return QDateTime(d, QTime(0, 0), Qt::UTC).addMSecs(qint64(std::llround(seconds * 1000)));
}

// swetest's next rise and next set after a UT moment, for the upper limb with refraction.
SwetestRiseSet swetest(int body, double lat, double lon, const QDateTime& fromUt, bool rise) {
    const test::ProcessRun run =
        test::runProcess(QStringLiteral("swetest"),
                         {QStringLiteral("-edir") + swe::epheFolder(), QStringLiteral("-rise"),
                          QStringLiteral("-b") + fromUt.toString(QStringLiteral("d.M.yyyy")),
                          QStringLiteral("-ut") + fromUt.toString(QStringLiteral("HH:mm:ss")),
                          QStringLiteral("-p%1").arg(body),
                          QStringLiteral("-geopos%1,%2,0").arg(lon, 0, 'f', 4).arg(lat, 0, 'f', 4),
                          QStringLiteral("-n3")},
                         {.timeoutMs = 30000});
    EXPECT_EQ(run.exitCode, 0) << run.describe();
    const QString out = QString::fromLocal8Bit(run.out);
    static const QRegularExpression line(
        QStringLiteral("rise\\s+(\\S+)\\s+(\\S+)\\s+set\\s+(\\S+)\\s+(\\S+)"));
    // swetest pairs each rise with the set after it; a set before the first rise stands on a
    // line of its own with "-" for the rise.
    SwetestRiseSet r;
    auto lines = line.globalMatch(out);
    EXPECT_TRUE(lines.hasNext()) << out.toStdString();
    while (lines.hasNext()) {
        const auto m = lines.next();
        if (rise && !r.rise) r.rise = readSwetestTime(m.captured(1), m.captured(2));
        if (!rise && !r.set) r.set = readSwetestTime(m.captured(3), m.captured(4));
    }
    return r;
}

struct Place {
    const char* name;
    const char* zone;
    double lat;
    double lon;
};

struct Case {
    Place place;
    int year, month, day;
    int hours;  // the local day's length
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.place.name << ' ' << c.year << '-' << c.month << '-' << c.day;
}

const Place kTromso{"Tromsø", "Europe/Oslo", 69.65, 18.96};
const Place kHamburg{"Hamburg", "Europe/Berlin", 53.55, 9.99};
const Place kQuito{"Quito", "America/Guayaquil", -0.22, -78.51};
const Place kSydney{"Sydney", "Australia/Sydney", -33.87, 151.21};

class RiseSetTable : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { swe::setEphePath(swe::epheFolder()); }
};

TEST_P(RiseSetTable, AgreesWithSwetestInsideTheLocalDay) {
    const Case c = GetParam();
    ScopedTz tz(c.place.zone);
    SystemZoneRig rig;
    const LocalDay day = localDayOf(rig.facade, c.year, c.month, c.day);
    const QTimeZone zone(c.place.zone);
    const QDateTime midnight(QDate(c.year, c.month, c.day), QTime(0, 0), zone);
    const QDateTime nextMidnight(QDate(c.year, c.month, c.day).addDays(1), QTime(0, 0), zone);
    ASSERT_EQ(day.start, secondOf(midnight.toUTC()));
    ASSERT_EQ(day.end, secondOf(nextMidnight.toUTC()));
    ASSERT_EQ(day.end - day.start, c.hours * 3600);

    const GeoPosition place{c.place.lat, c.place.lon};
    for (const int body : {swe::kSun, swe::kMoon}) {
        SCOPED_TRACE(body == swe::kSun ? "Sun" : "Moon");
        const RiseSetResult ours = riseSetIn(body, place, day.start, day.end);
        ASSERT_TRUE(ours.ok) << ours.error.toStdString();
        for (const bool rise : {true, false}) {
            SCOPED_TRACE(rise ? "rise" : "set");
            const SwetestRiseSet ref =
                swetest(body, c.place.lat, c.place.lon, midnight.toUTC(), rise);
            std::optional<QDateTime> expected = rise ? ref.rise : ref.set;
            if (expected && secondOf(*expected) >= day.end) expected.reset();
            const std::optional<qint64> got = rise ? ours.times.rise : ours.times.set;
            ASSERT_EQ(got.has_value(), expected.has_value())
                << (got ? dateTimeOf(*got).toString(Qt::ISODate).toStdString() : "none");
            if (!got) continue;
            // swetest prints tenths; ours is the first whole second at or after the moment.
            const double expectedSeconds = kSecondZero.msecsTo(*expected) / 1000.0;
            EXPECT_NEAR(double(*got), std::ceil(expectedSeconds), 1.0)
                << dateTimeOf(*got).toString(Qt::ISODate).toStdString() << " vs "
                << expected->toString(Qt::ISODateWithMs).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RiseSetTable,
    ::testing::Values(Case{kTromso, 2026, 6, 20, 24},    // polar day: no sunrise, no sunset
                      Case{kTromso, 2026, 12, 16, 24},   // polar night
                      Case{kTromso, 2026, 5, 19, 24},    // the last sunset before polar day
                      Case{kTromso, 2026, 3, 29, 23},    // spring switch in the far north
                      Case{kHamburg, 2026, 12, 16, 24},  // an ordinary winter day
                      Case{kHamburg, 2026, 3, 29, 23},   // spring switch: 23 hours
                      Case{kHamburg, 2026, 10, 25, 25},  // autumn switch: 25 hours
                      Case{kHamburg, 2027, 1, 8, 24},    // a day the Moon skips a rise or set
                      Case{kHamburg, 2027, 1, 23, 24},
                      Case{kQuito, 2026, 3, 20, 24},  // the equator
                      Case{kQuito, 2026, 9, 23, 24},
                      Case{kSydney, 2026, 4, 5, 25},   // southern autumn switch
                      Case{kSydney, 2026, 10, 4, 23},  // southern spring switch
                      Case{kSydney, 2026, 12, 21, 24}));

// The Moon misses a rise or a set about once a month at a middle latitude.
TEST(RiseSet, TheMoonSkipsARiseOrSetSomeDaysAMonth) {
    swe::setEphePath(swe::epheFolder());
    ScopedTz tz("Europe/Berlin");
    SystemZoneRig rig;
    int skipped = 0;
    for (int d = 1; d <= 31; ++d) {
        const LocalDay day = localDayOf(rig.facade, 2027, 1, d);
        const RiseSetResult moon =
            riseSetIn(swe::kMoon, GeoPosition{53.55, 9.99}, day.start, day.end);
        ASSERT_TRUE(moon.ok);
        if (!moon.times.rise || !moon.times.set) ++skipped;
    }
    EXPECT_GE(skipped, 1);
    EXPECT_LE(skipped, 3);
}

// The planetary hours of Hamburg on Wednesday 2026-12-16: they begin at sunrise with Mercury,
// the 12 day hours share sunrise to sunset, the 12 night hours sunset to the next sunrise, and
// the rulers follow the Chaldean order.
TEST(PlanetaryHours, AroundSunriseAndMidnight) {
    swe::setEphePath(swe::epheFolder());
    ScopedTz tz("Europe/Berlin");
    SystemZoneRig rig;
    const GeoPosition hamburg{53.55, 9.99};
    const Almanac a = almanacOfDay(CalculationOptions{}, hamburg, rig.facade, 2026, 12, 16);
    ASSERT_TRUE(a.ok) << a.error.toStdString();
    ASSERT_EQ(a.planetaryHours.size(), 24u);
    const auto sun = swetest(0, 53.55, 9.99, dateTimeOf(a.dayStart), true);
    const auto set = swetest(0, 53.55, 9.99, dateTimeOf(a.dayStart), false);
    ASSERT_TRUE(sun.rise && set.set);
    const auto next = swetest(0, 53.55, 9.99, *set.set, true);
    ASSERT_TRUE(next.rise);
    const double r0 = kSecondZero.msecsTo(*sun.rise) / 1000.0;
    const double s0 = kSecondZero.msecsTo(*set.set) / 1000.0;
    const double r1 = kSecondZero.msecsTo(*next.rise) / 1000.0;
    const char* chaldean[7] = {"saturn", "jupiter", "mars", "sun", "venus", "mercury", "moon"};
    int rulerIndex = 5;  // Wednesday: Mercury
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        const PlanetaryHour& h = a.planetaryHours[size_t(i)];
        const double exact = i < 12 ? r0 + (s0 - r0) * i / 12 : s0 + (r1 - s0) * (i - 12) / 12;
        EXPECT_NEAR(double(h.start), std::ceil(exact), 1.0);
        EXPECT_EQ(bodyInfo(h.ruler).key, chaldean[(rulerIndex + i) % 7]);
        if (i > 0) EXPECT_EQ(h.start, a.planetaryHours[size_t(i - 1)].end);
    }
    // The night hours run over local midnight into the next morning's sunrise.
    EXPECT_LT(a.planetaryHours[12].start, a.dayEnd);
    EXPECT_GT(a.planetaryHours[23].end, a.dayEnd);
    EXPECT_NEAR(double(a.planetaryHours[23].end), std::ceil(r1), 1.0);

    // A moment just after midnight still belongs to Wednesday's night hours: Thursday's
    // planetary day begins only at its sunrise, with Jupiter.
    const Almanac thursday = almanacOfDay(CalculationOptions{}, hamburg, rig.facade, 2026, 12, 17);
    ASSERT_TRUE(thursday.ok);
    ASSERT_EQ(thursday.planetaryHours.size(), 24u);
    EXPECT_EQ(thursday.planetaryHours.front().start, a.planetaryHours.back().end);
    EXPECT_EQ(bodyInfo(thursday.planetaryHours.front().ruler).key, "jupiter");
    const qint64 afterMidnight = thursday.dayStart + 60;
    EXPECT_LT(afterMidnight, thursday.planetaryHours.front().start);
    EXPECT_GE(afterMidnight, a.planetaryHours[12].start);
    EXPECT_EQ(localWeekdayOf(rig.facade, afterMidnight), 4);
    EXPECT_EQ(localWeekdayOf(rig.facade, afterMidnight - 120), 3);
}

TEST(PlanetaryHours, NoneWithoutSunriseOrSunset) {
    swe::setEphePath(swe::epheFolder());
    ScopedTz tz("Europe/Oslo");
    SystemZoneRig rig;
    for (const int month : {6, 12}) {
        const Almanac a = almanacOfDay(CalculationOptions{}, GeoPosition{69.65, 18.96}, rig.facade,
                                       2026, month, 16);
        ASSERT_TRUE(a.ok);
        EXPECT_TRUE(a.planetaryHours.empty());
        EXPECT_FALSE(a.sun.rise);
        EXPECT_FALSE(a.sun.set);
    }
}

}  // namespace
}  // namespace kd::test

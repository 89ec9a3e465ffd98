// The day's vara and muhurta windows at real places, for each sunrise convention, against a
// reference worked out here: the library's own rise and set (swe_rise_trans called here with the
// convention's bits), checked against swetest -rise, -rise -disccenter and -rise -hindu, divided
// by the rules and taken to the first whole second at or after each moment. The local weekday
// of a sunrise comes from Qt's reading of the tz database.

#include <gtest/gtest.h>

#include "ephemeris/almanac.h"
#include "ephemeris/swe_api.h"
#include "tests/common/process_run.h"
#include "tests/common/system_zone.h"
#include "tests/ephemeris/sunrise_conventions.h"
#include "timebase/clock.h"
#include "timebase/time_zone_facade.h"
#include "timebase/tz_zone_source.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimeZone>

#include <swephexp.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace kd::test {
namespace {

using kd::test::ScopedTz;
using kd::test::SystemZoneRig;

constexpr double kJdOfSecondZero = 2415018.5;  // 1899-12-30 00:00 UT
const QDateTime kSecondZero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);

double jdOfSecond(qint64 second) {
    return kJdOfSecondZero + double(second) / 86400.0;
}

double exactSecondsOf(double jd) {
    return (jd - kJdOfSecondZero) * 86400.0;
}

qint64 firstSecondAtOrAfter(double jd) {
    return qint64(std::ceil(exactSecondsOf(jd) - 1e-6));
}

std::string textOf(qint64 second) {
    return kSecondZero.addSecs(second).toString(Qt::ISODate).toStdString();
}

struct Place {
    const char* name;
    const char* zone;
    double lat;
    double lon;
};

// The library's rise or set after jd for the convention. Its search drifts when it starts far
// before the crossing (the Hindu sunset a day ahead comes some 20 s late), so the crossing is
// searched again from an hour before the one found: swetest, started there, prints it.
std::optional<double> libraryCrossing(const Place& p, const Convention& c, double jd, bool rise) {
    auto search = [&](double from) -> std::optional<double> {
        double geopos[3] = {p.lon, p.lat, 0};
        double tret[10] = {0};
        char serr[AS_MAXCH] = {0};
        const std::int32_t r = swe_rise_trans(from, SE_SUN, nullptr, SEFLG_SWIEPH,
                                              (rise ? SE_CALC_RISE : SE_CALC_SET) | c.bits, geopos,
                                              1013.25, 15, tret, serr);
        EXPECT_NE(r, ERR) << serr;
        if (r != 0) return std::nullopt;
        return tret[0];
    };
    const std::optional<double> first = search(jd);
    if (!first) return first;
    return search(*first - 1.0 / 24);
}

// swetest's first rise (or set) from an hour before the moment, to a tenth of a second:
// the library's moment is within a twentieth of a second of it (a little more for its rounding).
void expectAsSwetestPrints(const Place& p, const Convention& c, double jd, bool rise,
                           const char* what) {
    const qint64 from = qint64(std::floor(exactSecondsOf(jd))) - 3600;
    const QDateTime t = kSecondZero.addSecs(from);
    QStringList args{QStringLiteral("-edir") + swe::epheFolder(),
                     QStringLiteral("-rise"),
                     QStringLiteral("-b") + t.toString(QStringLiteral("d.M.yyyy")),
                     QStringLiteral("-ut") + t.toString(QStringLiteral("HH:mm:ss")),
                     QStringLiteral("-p0"),
                     QStringLiteral("-geopos%1,%2,0").arg(p.lon, 0, 'f', 4).arg(p.lat, 0, 'f', 4),
                     QStringLiteral("-n1")};
    if (*c.swetestFlag) args << QString::fromLatin1(c.swetestFlag);
    const test::ProcessRun run =
        test::runProcess(QStringLiteral("swetest"), args, {.timeoutMs = 30000});
    ASSERT_EQ(run.exitCode, 0) << run.describe();
    static const QRegularExpression line(
        QStringLiteral("rise\\s+(\\S+)\\s+(\\S+)\\s+set\\s+(\\S+)\\s+(\\S+)"));
    const auto m = line.match(QString::fromLocal8Bit(run.out));
    ASSERT_TRUE(m.hasMatch()) << run.out.toStdString();
    const QDate d = QDate::fromString(m.captured(rise ? 1 : 3), QStringLiteral("d.MM.yyyy"));
    const QStringList hms = m.captured(rise ? 2 : 4).split(QLatin1Char(':'));
    ASSERT_TRUE(d.isValid() && hms.size() == 3) << what << ": " << run.out.toStdString();
    const double printed = double(kSecondZero.secsTo(QDateTime(d, QTime(0, 0), Qt::UTC))) +
                           hms[0].toInt() * 3600.0 + hms[1].toInt() * 60.0 + hms[2].toDouble();
    EXPECT_NEAR(printed, exactSecondsOf(jd), 0.06) << what << " " << textOf(qint64(printed));
}

// The windows the rules give for the four moments, each boundary the first whole second at or
// after the moment.
struct Reference {
    int vara = 0;                                      // 0 = Sunday
    std::array<std::pair<qint64, qint64>, 5> windows;  // Rahu, Yamaganda, Gulika, Abhijit, Brahma
    std::array<std::pair<qint64, qint64>, 16> choghadiya;
};

std::pair<qint64, qint64> partOf(double from, double to, int number, int count) {
    const double length = to - from;
    return {firstSecondAtOrAfter(from + length * (number - 1) / count),
            firstSecondAtOrAfter(number == count ? to : from + length * number / count)};
}

Reference referenceOf(double previousSet, double rise, double set, double nextRise, int vara) {
    // Which eighth of the day each takes, Sunday to Saturday.
    const int rahu[7] = {8, 2, 7, 5, 6, 4, 3};
    const int yamaganda[7] = {5, 4, 3, 2, 1, 7, 6};
    const int gulika[7] = {7, 6, 5, 4, 3, 2, 1};
    Reference r;
    r.vara = vara;
    r.windows = {partOf(rise, set, rahu[vara], 8), partOf(rise, set, yamaganda[vara], 8),
                 partOf(rise, set, gulika[vara], 8), partOf(rise, set, 8, 15),
                 partOf(previousSet, rise, 14, 15)};
    for (int i = 0; i < 8; ++i) {
        r.choghadiya[size_t(i)] = partOf(rise, set, i + 1, 8);
        r.choghadiya[size_t(8 + i)] = partOf(set, nextRise, i + 1, 8);
    }
    return r;
}

struct DayCase {
    Place place;
    QDate date;
    bool windows;  // the day has a sunrise, a sunset and the night before them
};

void PrintTo(const DayCase& c, std::ostream* os) {
    *os << c.place.name << ' ' << c.date.toString(Qt::ISODate).toStdString();
}

const Place kHamburg{"Hamburg", "Europe/Berlin", 53.55, 9.99};
const Place kChennai{"Chennai", "Asia/Kolkata", 13.08, 80.27};
const Place kQuito{"Quito", "America/Guayaquil", -0.22, -78.51};
const Place kTromso{"Tromsø", "Europe/Oslo", 69.65, 18.96};
const Place kBerlin{"Berlin", "Europe/Berlin", 52.52, 13.405};

std::vector<DayCase> weekOf(const Place& p, QDate first) {
    std::vector<DayCase> days;
    for (int i = 0; i < 7; ++i) days.push_back({p, first.addDays(i), true});
    return days;
}

std::vector<DayCase> allCases() {
    std::vector<DayCase> cases;
    for (const auto& week :
         {weekOf(kHamburg, QDate(2026, 12, 14)), weekOf(kChennai, QDate(2026, 3, 1)),
          weekOf(kQuito, QDate(2026, 9, 20)), weekOf(kTromso, QDate(2026, 2, 16))})
        cases.insert(cases.end(), week.begin(), week.end());
    cases.push_back({kTromso, QDate(2026, 6, 20), false});   // polar day
    cases.push_back({kTromso, QDate(2026, 12, 16), false});  // polar night
    cases.push_back({kBerlin, QDate(2026, 3, 29), true});    // 23 hours
    cases.push_back({kBerlin, QDate(2026, 10, 25), true});   // 25 hours
    return cases;
}

class MuhurtaAtPlaces : public ::testing::TestWithParam<DayCase> {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("swetest")).isEmpty())
            GTEST_SKIP() << "swetest is not installed (tools/setup-deps.sh installs it)";
        swe::setEphePath(swe::epheFolder());
    }
};

TEST_P(MuhurtaAtPlaces, EveryWindowToTheSecondForEachConvention) {
    const DayCase c = GetParam();
    ScopedTz tz(c.place.zone);
    SystemZoneRig rig;
    const QTimeZone zone(c.place.zone);
    const qint64 dayStart = kSecondZero.secsTo(QDateTime(c.date, QTime(0, 0), zone).toUTC());
    const qint64 dayEnd =
        kSecondZero.secsTo(QDateTime(c.date.addDays(1), QTime(0, 0), zone).toUTC());
    const GeoPosition place{c.place.lat, c.place.lon};
    for (const Convention& conv : kConventions) {
        SCOPED_TRACE(conv.swetestFlag);
        AlmanacSettings settings;
        settings.sunrise = conv.value;
        const Almanac a = almanacOfDay(CalculationOptions{}, place, rig.facade, c.date.year(),
                                       c.date.month(), c.date.day(), settings);
        ASSERT_TRUE(a.ok) << a.error.toStdString();
        EXPECT_EQ(a.sunrise, conv.value);
        if (!c.windows) {
            EXPECT_FALSE(a.muhurta.has_value());
            EXPECT_TRUE(a.planetaryHours.empty());
            continue;
        }

        // The reference's four moments from the library, and each as swetest prints it.
        const std::optional<double> rise =
            libraryCrossing(c.place, conv, jdOfSecond(dayStart), true);
        ASSERT_TRUE(rise && firstSecondAtOrAfter(*rise) < dayEnd);
        const std::optional<double> set = libraryCrossing(c.place, conv, *rise, false);
        ASSERT_TRUE(set);
        const std::optional<double> nextRise = libraryCrossing(c.place, conv, *set, true);
        ASSERT_TRUE(nextRise);
        // The night before: the last sunset of the search from a day and a half before sunrise.
        std::optional<double> previousSet = libraryCrossing(c.place, conv, *rise - 1.5, false);
        ASSERT_TRUE(previousSet && *previousSet < *rise);
        while (true) {
            const auto later = libraryCrossing(c.place, conv, *previousSet + 0.01, false);
            if (!later || *later >= *rise) break;
            previousSet = later;
        }
        expectAsSwetestPrints(c.place, conv, *previousSet, false, "previous sunset");
        expectAsSwetestPrints(c.place, conv, *rise, true, "sunrise");
        expectAsSwetestPrints(c.place, conv, *set, false, "sunset");
        expectAsSwetestPrints(c.place, conv, *nextRise, true, "next sunrise");

        // The local weekday of the sunrise, Sunday 0.
        const int vara =
            kSecondZero.addSecs(firstSecondAtOrAfter(*rise)).toTimeZone(zone).date().dayOfWeek() %
            7;
        const Reference ref = referenceOf(*previousSet, *rise, *set, *nextRise, vara);

        EXPECT_EQ(a.sun.rise, firstSecondAtOrAfter(*rise));
        ASSERT_TRUE(a.muhurta.has_value());
        const MuhurtaDay& m = *a.muhurta;
        EXPECT_EQ(m.vara.index, ref.vara);
        const MuhurtaWindowKind kinds[5] = {
            MuhurtaWindowKind::rahuKalam, MuhurtaWindowKind::yamaganda,
            MuhurtaWindowKind::gulikaKalam, MuhurtaWindowKind::abhijit, MuhurtaWindowKind::brahma};
        for (size_t k = 0; k < 5; ++k) {
            SCOPED_TRACE(std::string(muhurtaWindowKey(kinds[k])));
            EXPECT_EQ(m.window(kinds[k]).start, ref.windows[k].first)
                << textOf(m.window(kinds[k]).start) << " vs " << textOf(ref.windows[k].first);
            EXPECT_EQ(m.window(kinds[k]).end, ref.windows[k].second)
                << textOf(m.window(kinds[k]).end) << " vs " << textOf(ref.windows[k].second);
        }
        for (size_t i = 0; i < 16; ++i) {
            EXPECT_EQ(m.choghadiya[i].start, ref.choghadiya[i].first) << "choghadiya " << i;
            EXPECT_EQ(m.choghadiya[i].end, ref.choghadiya[i].second) << "choghadiya " << i;
        }
        // The planetary hours divide the same day.
        ASSERT_EQ(a.planetaryHours.size(), 24u);
        EXPECT_EQ(a.planetaryHours.front().start, ref.choghadiya.front().first);
        EXPECT_EQ(a.planetaryHours[12].start, ref.choghadiya[8].first);
        EXPECT_EQ(a.planetaryHours.back().end, ref.choghadiya.back().second);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MuhurtaAtPlaces, ::testing::ValuesIn(allCases()));

}  // namespace
}  // namespace kd::test

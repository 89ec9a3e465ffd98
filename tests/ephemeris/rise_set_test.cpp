// Rises and sets of the Sun and the Moon over runs of local days, each asked for in turn as an
// almanac year asks: every one to the second as the library finds it from the day's own midnight,
// searched again from an hour before where it lay farther (the library's search drifts when it
// starts far away).

#include <gtest/gtest.h>

#include "ephemeris/rise_set.h"
#include "ephemeris/swe_api.h"

#include <QDateTime>
#include <QTimeZone>

#include <swephexp.h>

#include <cmath>
#include <optional>

namespace kd::test {
namespace {

const QDateTime kSecondZero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
constexpr double kJdOfSecondZero = 2415018.5;

struct Convention {
    SunriseConvention value;
    std::int32_t bits;
};
constexpr Convention kConventions[] = {
    {SunriseConvention::limb, 0},
    {SunriseConvention::centre, SE_BIT_DISC_CENTER},
    {SunriseConvention::hindu,
     SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION | SE_BIT_GEOCTR_NO_ECL_LAT},
};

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

// Hamburg through the winter solstice (the sunrise's step turns) and spring's quick days;
// Chennai and Quito near the equator; Tromsø towards the midnight sun, where no step is steady.
INSTANTIATE_TEST_SUITE_P(
    Table, RiseSetRuns,
    ::testing::Values(DayRun{"Hamburg", "Europe/Berlin", 53.55, 9.99, QDate(2026, 12, 10), 40},
                      DayRun{"Hamburg", "Europe/Berlin", 53.55, 9.99, QDate(2027, 3, 15), 30},
                      DayRun{"Chennai", "Asia/Kolkata", 13.08, 80.27, QDate(2027, 6, 1), 30},
                      DayRun{"Quito", "America/Guayaquil", -0.18, -78.47, QDate(2027, 9, 1), 30},
                      DayRun{"Tromso", "Europe/Oslo", 69.65, 18.96, QDate(2027, 4, 20), 20}));

}  // namespace
}  // namespace kd::test

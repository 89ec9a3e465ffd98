// The Moon's perigees and apogees as the engine finds them, against a bisection of the
// library's own distance speed written here: every extreme found, none extra, within 5 seconds.
#include "ephemeris/moon_distance_finder.h"

#include <gtest/gtest.h>

#include "ephemeris/event_engine.h"
#include "ephemeris/swe_api.h"

#include <swephexp.h>

#include <cmath>
#include <vector>

namespace kd {
namespace {

constexpr double kJdOfSecondZero = 2415018.5;  // 1899-12-30 00:00 UT

qint64 secondOfDate(int year, int month, int day) {
    return std::llround((swe_julday(year, month, day, 0, SE_GREG_CAL) - kJdOfSecondZero) * 86400);
}

struct MoonDistance {
    double au = 0;
    double auPerDay = 0;
};
MoonDistance libraryDistance(double jdUt) {
    double x[6] = {0};
    char serr[AS_MAXCH] = {0};
    const int flags = SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_TRUEPOS;
    const int returned = swe_calc_ut(jdUt, SE_MOON, flags, x, serr);
    EXPECT_TRUE(returned >= 0 && (returned & SEFLG_SWIEPH)) << serr;
    return {x[2], x[5]};
}

struct Extreme {
    bool perigee;
    double second;  // the exact moment
    double km;
};

// Every sign change of the distance speed, sampled hourly and bisected to 1e-8 days.
std::vector<Extreme> referenceExtremes(qint64 from, qint64 to) {
    std::vector<Extreme> extremes;
    const double jdTo = kJdOfSecondZero + double(to) / 86400;
    double a = kJdOfSecondZero + double(from - 1) / 86400;
    bool approaching = libraryDistance(a).auPerDay < 0;
    while (a < jdTo) {
        const double b = std::min(a + 1.0 / 24, jdTo);
        const bool after = libraryDistance(b).auPerDay < 0;
        if (after != approaching) {
            double lo = a, hi = b;
            while (hi - lo > 1e-8) {
                const double m = (lo + hi) / 2;
                ((libraryDistance(m).auPerDay < 0) == approaching ? lo : hi) = m;
            }
            const double jd = (lo + hi) / 2;
            const double second = (jd - kJdOfSecondZero) * 86400;
            if (second >= double(from - 1) && second < double(to))
                extremes.push_back({approaching, second, libraryDistance(jd).au * kKmPerAu});
        }
        a = b;
        approaching = after;
    }
    return extremes;
}

TEST(MoonDistanceFinder, PerigeesAndApogeesAgreeWithABisectionOfTheLibrarysDistanceSpeed) {
    swe::setEphePath(swe::epheFolder());
    const qint64 from = secondOfDate(2026, 1, 1);
    const qint64 to = secondOfDate(2028, 1, 1);
    const EventEngine engine({});
    const std::vector<Extreme> reference = referenceExtremes(from, to);
    for (const EventKind kind : {EventKind::Perigee, EventKind::Apogee}) {
        SCOPED_TRACE(eventKindKey(kind).toStdString());
        std::vector<EventEntry> found;
        QString error;
        ASSERT_TRUE(engine.find(kind, {from, to, {}, false}, found, &error)) << error.toStdString();
        std::vector<Extreme> expected;
        for (const Extreme& e : reference) {
            if (e.perigee == (kind == EventKind::Perigee)) expected.push_back(e);
        }
        ASSERT_EQ(found.size(), expected.size());
        EXPECT_GE(found.size(), 25u);  // one each anomalistic month
        for (size_t i = 0; i < found.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(found[i].kind, kind);
            EXPECT_EQ(found[i].body, Body::mond);
            EXPECT_NEAR(double(found[i].start), expected[i].second, 5.0);
            const auto* detail = std::get_if<DistanceDetail>(&found[i].detail);
            ASSERT_NE(detail, nullptr);
            // The distance hardly changes within seconds of its extreme.
            EXPECT_NEAR(detail->distanceKm, expected[i].km, 0.01);
        }
    }
}

}  // namespace
}  // namespace kd

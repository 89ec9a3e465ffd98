// The Moon's declination turns and ecliptic crossings as the engine finds them, against a
// reference written here: the library's declination speed (and ecliptic latitude) sampled
// hourly over a year, each change of sign bisected to the first whole second at or after it.
#include "ephemeris/moon_declination_finder.h"
#include "ephemeris/moon_node_finder.h"

#include <gtest/gtest.h>

#include "ephemeris/event_engine.h"
#include "ephemeris/swe_api.h"

#include <swephexp.h>

#include <cmath>
#include <functional>
#include <vector>

namespace kd {
namespace {

constexpr double kJdOfSecondZero = 2415018.5;  // 1899-12-30 00:00 UT

qint64 secondOfDate(int year, int month, int day) {
    return std::llround((swe_julday(year, month, day, 0, SE_GREG_CAL) - kJdOfSecondZero) * 86400);
}

// The Moon's declination (equatorial) or ecliptic latitude, and its speed, at a whole second.
struct Latitude {
    double degrees = 0;
    double speed = 0;
};
Latitude libraryLatitude(qint64 second, bool equatorial) {
    double x[6] = {0};
    char serr[AS_MAXCH] = {0};
    const int flags =
        SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_TRUEPOS | (equatorial ? SEFLG_EQUATORIAL : 0);
    const int returned =
        swe_calc_ut(kJdOfSecondZero + double(second) / 86400, SE_MOON, flags, x, serr);
    EXPECT_TRUE(returned >= 0 && (returned & SEFLG_SWIEPH)) << serr;
    return {x[1], x[4]};
}

struct Crossing {
    qint64 second;  // the first whole second at which the value stands on its new side
    bool rising;
};

// Every change of sign of the value at from <= s < to: hourly samples, then halving the whole
// seconds between the last sample before and the first after. A value of 0 counts as crossed.
std::vector<Crossing> referenceCrossings(const std::function<double(qint64)>& value, qint64 from,
                                         qint64 to) {
    std::vector<Crossing> found;
    qint64 a = from - 1;
    double va = value(a);
    while (a < to - 1) {
        const qint64 b = std::min(a + 3600, to - 1);
        const double vb = value(b);
        const bool rising = va < 0;
        const auto crossed = [rising](double v) { return rising ? v >= 0 : v <= 0; };
        if (crossed(vb)) {
            qint64 lo = a, hi = b;
            while (hi - lo > 1) {
                const qint64 mid = lo + (hi - lo) / 2;
                (crossed(value(mid)) ? hi : lo) = mid;
            }
            found.push_back({hi, rising});
        }
        a = b;
        va = vb;
    }
    return found;
}

const qint64 kFrom = secondOfDate(2026, 1, 1);
const qint64 kTo = secondOfDate(2027, 1, 1);

TEST(MoonDeclinationFinder, TurnsAreTheSecondsTheLibrarysDeclinationSpeedChangesSign) {
    swe::setEphePath(swe::epheFolder());
    const std::vector<Crossing> reference =
        referenceCrossings([](qint64 s) { return libraryLatitude(s, true).speed; }, kFrom, kTo);
    const EventEngine engine({});
    // A minimum of the declination (its speed rising through 0) begins the ascending Moon.
    for (const auto& [kind, rising] :
         {std::pair{EventKind::Ascending, true}, std::pair{EventKind::Descending, false}}) {
        SCOPED_TRACE(eventKindKey(kind).toStdString());
        std::vector<qint64> expected;
        for (const Crossing& c : reference) {
            if (c.rising == rising) expected.push_back(c.second);
        }
        std::vector<EventEntry> found;
        QString error;
        ASSERT_TRUE(engine.find(kind, {kFrom, kTo, {}, false}, found, &error))
            << error.toStdString();
        std::vector<qint64> seconds;
        for (const EventEntry& e : found) {
            EXPECT_EQ(e.kind, kind);
            EXPECT_EQ(e.body, Body::mond);
            seconds.push_back(e.start);
        }
        EXPECT_EQ(seconds, expected);
        EXPECT_GE(seconds.size(), 13u);  // one each tropical month
    }
}

TEST(MoonNodeFinder, CrossingsAreTheSecondsTheLibrarysEclipticLatitudeChangesSign) {
    swe::setEphePath(swe::epheFolder());
    const std::vector<Crossing> reference =
        referenceCrossings([](qint64 s) { return libraryLatitude(s, false).degrees; }, kFrom, kTo);
    const EventEngine engine({});
    std::vector<EventEntry> found;
    QString error;
    ASSERT_TRUE(engine.find(EventKind::Node, {kFrom, kTo, {}, false}, found, &error))
        << error.toStdString();
    ASSERT_EQ(found.size(), reference.size());
    EXPECT_GE(found.size(), 26u);  // two each draconic month
    for (size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].kind, EventKind::Node);
        EXPECT_EQ(found[i].start, reference[i].second);
        const auto* node = std::get_if<NodeDetail>(&found[i].detail);
        ASSERT_NE(node, nullptr);
        // Northwards across the ecliptic is the north (ascending) node.
        EXPECT_EQ(node->direction,
                  reference[i].rising ? NodeDirection::North : NodeDirection::South);
    }
}

}  // namespace
}  // namespace kd

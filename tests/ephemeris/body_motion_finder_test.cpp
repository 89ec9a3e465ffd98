// The bodies' ingresses and stations as the engine finds them, against a bisection of the
// library's own positions written here: every change found, none extra, each to the second.
#include "ephemeris/body_motion_finder.h"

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
constexpr double kDays = 1.0 / 86400.0;

qint64 secondOfDate(int year, int month, int day) {
    return std::llround((swe_julday(year, month, day, 0, SE_GREG_CAL) - kJdOfSecondZero) * 86400);
}

double jdOfSecond(double second) {
    return kJdOfSecondZero + second * kDays;
}

// The library's true position with speed, straight from its own call.
struct LibraryPosition {
    double lon = 0;
    double speed = 0;
};
LibraryPosition libraryAt(int body, double jdUt) {
    double x[6] = {0};
    char serr[AS_MAXCH] = {0};
    const int flags = SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_TRUEPOS;
    const int returned = swe_calc_ut(jdUt, body, flags, x, serr);
    EXPECT_TRUE(returned >= 0 && (returned & SEFLG_SWIEPH)) << serr;
    return {x[0], x[3]};
}

// The moment (in seconds) at which state changes between a and b, bisected to 1e-8 days.
double bisect(const std::function<int(double jd)>& state, double a, double b) {
    const int before = state(a);
    while (b - a > 1e-8) {
        const double m = (a + b) / 2;
        (state(m) == before ? a : b) = m;
    }
    return ((a + b) / 2 - kJdOfSecondZero) * 86400.0;
}

struct ReferenceChange {
    Body body;
    int value;      // the new sign 1..12, or 1 for retrograde and 0 for direct
    double second;  // the exact moment
    double speed;   // degrees per day there
};

// Every change of state between the seconds from and to, sampled every step days.
std::vector<ReferenceChange> referenceChanges(Body body, qint64 from, qint64 to, double step,
                                              const std::function<int(LibraryPosition)>& stateOf) {
    const int number = bodyInfo(body).libraryNumber;
    const auto state = [&](double jd) { return stateOf(libraryAt(number, jd)); };
    std::vector<ReferenceChange> changes;
    const double jdTo = jdOfSecond(double(to));
    double a = jdOfSecond(double(from) - 1);
    int before = state(a);
    while (a < jdTo) {
        const double b = std::min(a + step, jdTo);
        const int after = state(b);
        if (after != before) {
            const double second = bisect(state, a, b);
            const LibraryPosition at = libraryAt(number, jdOfSecond(second));
            if (second >= double(from) - 1 && second < double(to))
                changes.push_back({body, after, second, at.speed});
        }
        a = b;
        before = after;
    }
    return changes;
}

class BodyMotionFinder : public testing::Test {
  protected:
    void SetUp() override { swe::setEphePath(swe::epheFolder()); }
    const qint64 from_ = secondOfDate(2026, 1, 1);
    const qint64 to_ = secondOfDate(2031, 1, 1);
};

TEST_F(BodyMotionFinder, IngressesOfEveryBodyAgreeWithABisectionOfTheLibrarysLongitude) {
    const EventEngine engine({});
    std::vector<EventEntry> found;
    QString error;
    ASSERT_TRUE(engine.find(EventKind::Ingress, {from_, to_, {}, false}, found, &error))
        << error.toStdString();
    for (const Body body : ingressBodies()) {
        SCOPED_TRACE(std::string(bodyInfo(body).key));
        // The true node wobbles: it may cross a boundary and back within hours.
        const double step = body == Body::mondknoten ? 10.0 / 1440 : 2.0 / 24;
        const std::vector<ReferenceChange> reference = referenceChanges(
            body, from_, to_, step,
            [](LibraryPosition p) { return int(std::floor(p.lon / 30.0)) % 12 + 1; });
        std::vector<EventEntry> ours;
        for (const EventEntry& e : found) {
            if (e.body == body) ours.push_back(e);
        }
        ASSERT_EQ(ours.size(), reference.size());
        // Pluto stays in Aquarius over these years; every other body changes its sign.
        if (body != Body::pluto) EXPECT_FALSE(reference.empty());
        for (size_t i = 0; i < ours.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ours[i].kind, EventKind::Ingress);
            EXPECT_EQ(ours[i].index, reference[i].value);
            // The window's degree turns over once the seconds round to the boundary
            // (0.00005" before it going forward, after it going back): a slow body gets there
            // that much earlier or later.
            const double rounding = 0.00005 / 3600 / std::abs(reference[i].speed) * 86400;
            const bool forward = reference[i].speed > 0;
            EXPECT_LT(double(ours[i].start), reference[i].second + 1.0 + (forward ? 0 : rounding))
                << "speed " << reference[i].speed;
            EXPECT_GT(double(ours[i].start), reference[i].second - 1.0 - (forward ? rounding : 0));
        }
    }
}

TEST_F(BodyMotionFinder,
       StationsOfEveryBodyAgreeWithABisectionOfTheLibrarysSpeedWithinFiveSeconds) {
    const EventEngine engine({});
    std::vector<EventEntry> found;
    QString error;
    ASSERT_TRUE(engine.find(EventKind::Station, {from_, to_, {}, false}, found, &error))
        << error.toStdString();
    for (const EventEntry& e : found) EXPECT_EQ(e.kind, EventKind::Station);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                               [](const auto& a, const auto& b) { return a.start < b.start; }));
    size_t total = 0;
    for (const Body body : stationBodies()) {
        SCOPED_TRACE(std::string(bodyInfo(body).key));
        const std::vector<ReferenceChange> reference = referenceChanges(
            body, from_, to_, 0.25, [](LibraryPosition p) { return p.speed < 0 ? 1 : 0; });
        std::vector<EventEntry> ours;
        for (const EventEntry& e : found) {
            if (e.body == body) ours.push_back(e);
        }
        ASSERT_EQ(ours.size(), reference.size());
        EXPECT_GE(reference.size(), 4u);  // Mars turns least often: twice in some 26 months
        total += ours.size();
        for (size_t i = 0; i < ours.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(double(ours[i].start), reference[i].second, 5.0);
            const auto* detail = std::get_if<StationDetail>(&ours[i].detail);
            ASSERT_NE(detail, nullptr);
            EXPECT_EQ(detail->direction, reference[i].value == 1 ? StationDirection::Retrograde
                                                                 : StationDirection::Direct);
        }
    }
    EXPECT_EQ(found.size(), total);  // the Sun and the node have none
}

// A span cut at an ingress: the change at the cut belongs to the later part alone, and the two
// parts together hold what the whole does.
TEST_F(BodyMotionFinder, ChangesAtTheSpansFirstSecondBelongToItAlone) {
    for (const Body body : {Body::merkur, Body::mondknoten}) {
        SCOPED_TRACE(std::string(bodyInfo(body).key));
        std::vector<EventEntry> whole;
        QString error;
        ASSERT_TRUE(findIngresses(body, from_, secondOfDate(2030, 1, 1), whole, &error));
        ASSERT_GE(whole.size(), 2u);
        const qint64 cut = whole[whole.size() / 2].start;
        std::vector<EventEntry> parts;
        ASSERT_TRUE(findIngresses(body, from_, cut, parts, &error));
        EXPECT_EQ(parts.size(), whole.size() / 2);
        ASSERT_TRUE(findIngresses(body, cut, secondOfDate(2030, 1, 1), parts, &error));
        EXPECT_EQ(parts, whole);
    }
}

}  // namespace
}  // namespace kd

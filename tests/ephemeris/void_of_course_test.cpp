// The void-of-course Moon against a search written here: the Moon's sign changes and its exact
// aspects found by scanning and bisecting positions asked of the library directly.

#include <gtest/gtest.h>

#include "ephemeris/event_engine.h"
#include "ephemeris/swe_api.h"
#include "ephemeris/void_of_course.h"

#include <swephexp.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace kd::test {
namespace {

constexpr double kJdOfSecondZero = 2415018.5;  // 1899-12-30 00:00 UT
constexpr double kSecond = 1.0 / 86400.0;

double longitude(int body, double jdUt) {
    double xx[6] = {0};
    char serr[AS_MAXCH] = {0};
    if (swe_calc_ut(jdUt, body, SEFLG_SWIEPH | SEFLG_TRUEPOS, xx, serr) < 0)
        throw std::runtime_error(serr);
    return xx[0];
}

// Where a step function of time changes between a and b (a hundredth of a second).
double bisect(const std::function<int(double)>& f, double a, double b) {
    const int fa = f(a);
    while (b - a > 0.01 * kSecond) {
        const double m = (a + b) / 2;
        (f(m) == fa ? a : b) = m;
    }
    return b;
}

// Every change of a step function in [from, to), scanning every half hour.
std::vector<double> changesOf(const std::function<int(double)>& f, double from, double to) {
    std::vector<double> out;
    constexpr double kStep = 1.0 / 48.0;
    for (double a = from; a < to; a += kStep) {
        const double b = std::min(a + kStep, to);
        if (f(a) != f(b)) out.push_back(bisect(f, a, b));
    }
    return out;
}

struct Reference {
    double start;  // Julian day UT
    double end;
};

// The void-of-course periods of the signs that begin and end inside [from, to).
std::vector<Reference> referenceVoids(double from, double to, bool classical) {
    const int planets[] = {SE_SUN,    SE_MERCURY, SE_VENUS,   SE_MARS, SE_JUPITER,
                           SE_SATURN, SE_URANUS,  SE_NEPTUNE, SE_PLUTO};
    const int count = classical ? 6 : 9;
    auto sign = [](double jd) { return int(longitude(SE_MOON, jd) / 30.0); };
    const std::vector<double> ingresses = changesOf(sign, from, to);
    std::vector<Reference> out;
    for (size_t i = 0; i + 1 < ingresses.size(); ++i) {
        const double in = ingresses[i];
        const double egress = ingresses[i + 1];
        double last = in;
        for (int p = 0; p < count; ++p) {
            // Which of the twelve 30-degree sectors of Moon minus planet, shifted so that every
            // aspect angle (0, 60, 90, 120, 180, 240, 270, 300) is a sector boundary.
            const int planet = planets[p];
            for (const double angle : {0.0, 60.0, 90.0, 120.0, 180.0, 240.0, 270.0, 300.0}) {
                auto side = [&](double jd) {
                    const double d = std::fmod(
                        longitude(SE_MOON, jd) - longitude(planet, jd) - angle + 720.0 + 180.0,
                        360.0);
                    return d < 180.0 ? 0 : 1;  // before or after the exact aspect
                };
                for (const double t : changesOf(side, in, egress)) {
                    // Only the crossing at the aspect, not at its opposite point.
                    const double d = std::fmod(
                        longitude(SE_MOON, t) - longitude(planet, t) - angle + 720.0, 360.0);
                    if (d < 1.0 || d > 359.0) last = std::max(last, t);
                }
            }
        }
        out.push_back({last, egress});
    }
    return out;
}

qint64 secondOfJd(double jd) {
    return qint64(std::llround((jd - kJdOfSecondZero) * 86400.0));
}

class VoidOfCourse : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { swe::setEphePath(swe::epheFolder()); }
};

TEST_P(VoidOfCourse, AgreesWithAnIndependentSearch) {
    const bool classical = GetParam();
    // In 2020 Neptune (about 19 degrees) and Pluto (about 23 degrees) stand late in their
    // signs, so they often make the Moon's last aspect in a sign.
    const double from = swe_julday(2020, 5, 1, 0, SE_GREG_CAL);
    const double to = from + 30;
    const auto reference = referenceVoids(from, to, classical);
    ASSERT_GE(reference.size(), 10u);

    const CalculationOptions options;
    const EventEngine engine(options);
    const VoidSearch ours = voidOfCourseIn(engine, secondOfJd(from), secondOfJd(to), classical);
    ASSERT_TRUE(ours.ok) << ours.error.toStdString();
    // Ours also holds the partial periods at both ends of the span.
    size_t matched = 0;
    for (const Reference& r : reference) {
        for (const VoidPeriod& v : ours.periods) {
            if (std::abs(double(v.end) - (r.end - kJdOfSecondZero) * 86400.0) > 2.0) continue;
            ++matched;
            // The sign change as the window shows it lies within a second of the exact one;
            // the aspect at the first whole second after it.
            EXPECT_NEAR(double(v.start), std::ceil((r.start - kJdOfSecondZero) * 86400.0), 1.5);
        }
    }
    EXPECT_EQ(matched, reference.size());
}

INSTANTIATE_TEST_SUITE_P(ModernAndClassical, VoidOfCourse, ::testing::Values(false, true));

// Without the outer planets the Moon's last aspect comes earlier or at the same moment (in 2020,
// when Neptune and Pluto stand late in their signs, often earlier).
TEST(VoidOfCourseSetting, ClassicalPeriodsBeginNoLater) {
    swe::setEphePath(swe::epheFolder());
    const CalculationOptions options;
    const EventEngine engine(options);
    const qint64 from = secondOfJd(swe_julday(2020, 6, 1, 0, SE_GREG_CAL));
    const qint64 to = from + 60 * 86400;
    const VoidSearch modern = voidOfCourseIn(engine, from, to, false);
    const VoidSearch classical = voidOfCourseIn(engine, from, to, true);
    ASSERT_TRUE(modern.ok && classical.ok);
    ASSERT_EQ(modern.periods.size(), classical.periods.size());
    int earlier = 0;
    for (size_t i = 0; i < modern.periods.size(); ++i) {
        EXPECT_EQ(modern.periods[i].end, classical.periods[i].end);
        EXPECT_LE(classical.periods[i].start, modern.periods[i].start);
        if (classical.periods[i].start < modern.periods[i].start) ++earlier;
    }
    EXPECT_GT(earlier, 0);
}

}  // namespace
}  // namespace kd::test

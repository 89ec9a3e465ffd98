// The Moon's element changes: in the tropical zodiac the very seconds of its sign changes, in
// the sidereal one the seconds at which the sidereal Moon, in the whole arcseconds its angle
// text shows, stands in a new sign, against a bisection of the library's sidereal positions
// written here.
#include "ephemeris/sidereal_sign_finder.h"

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

// The sidereal Moon's sign 1..12 at a whole second as its angle text shows it: arcseconds
// rounded to four decimals, then cut to whole ones (a sign begins 0.00005" early).
int referenceSiderealSign(qint64 second, int ayanamsa) {
    swe_set_sid_mode(ayanamsa, 0, 0);
    double x[6] = {0};
    char serr[AS_MAXCH] = {0};
    const int flags = SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_TRUEPOS | SEFLG_SIDEREAL;
    const int returned =
        swe_calc_ut(kJdOfSecondZero + double(second) / 86400, SE_MOON, flags, x, serr);
    EXPECT_TRUE(returned >= 0 && (returned & SEFLG_SWIEPH)) << serr;
    const double tenThousandths = std::round(x[0] * 3600 * 1e4);
    return int(std::floor(tenThousandths / (108000 * 1e4))) % 12 + 1;
}

struct Change {
    qint64 second;
    int sign;
};

// Hourly samples, each change bisected in whole seconds.
std::vector<Change> referenceChanges(int ayanamsa, qint64 from, qint64 to) {
    std::vector<Change> found;
    qint64 a = from - 1;
    int before = referenceSiderealSign(a, ayanamsa);
    while (a < to - 1) {
        const qint64 b = std::min(a + 3600, to - 1);
        const int after = referenceSiderealSign(b, ayanamsa);
        if (after != before) {
            qint64 lo = a, hi = b;
            while (hi - lo > 1) {
                const qint64 mid = lo + (hi - lo) / 2;
                (referenceSiderealSign(mid, ayanamsa) != before ? hi : lo) = mid;
            }
            found.push_back({hi, after});
        }
        a = b;
        before = after;
    }
    return found;
}

std::vector<EventEntry> elementsOf(const CalculationOptions& options, qint64 from, qint64 to) {
    const EventEngine engine(options);
    std::vector<EventEntry> found;
    QString error;
    EXPECT_TRUE(engine.find(EventKind::Element, {from, to, {}, false}, found, &error))
        << error.toStdString();
    return found;
}

TEST(SiderealSignFinder, SiderealElementChangesAgreeWithABisectionOfTheLibrarysPositions) {
    swe::setEphePath(swe::epheFolder());
    const qint64 from = secondOfDate(2026, 1, 1);
    const qint64 to = secondOfDate(2027, 1, 1);
    // Lahiri, the default, and Fagan/Bradley, some 53' apart: the ayanamsa chosen is the one used.
    for (const int ayanamsa : {1, 0}) {
        SCOPED_TRACE(ayanamsa);
        const std::vector<Change> reference = referenceChanges(ayanamsa, from, to);
        CalculationOptions options;
        options.ayanamsa = ayanamsa;
        options.zodiac = Zodiac::Sidereal;
        const std::vector<EventEntry> found = elementsOf(options, from, to);
        ASSERT_EQ(found.size(), reference.size());
        EXPECT_GE(found.size(), 160u);  // thirteen rounds of the zodiac
        for (size_t i = 0; i < found.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(found[i].kind, EventKind::Element);
            EXPECT_EQ(found[i].start, reference[i].second);
            EXPECT_EQ(found[i].index, reference[i].sign);
        }
    }
}

TEST(SiderealSignFinder, TropicalElementChangesAreTheMoonsSignChanges) {
    swe::setEphePath(swe::epheFolder());
    const qint64 from = secondOfDate(2026, 1, 1);
    const qint64 to = secondOfDate(2027, 1, 1);
    const EventEngine engine({});
    std::vector<EventEntry> signs;
    QString error;
    ASSERT_TRUE(engine.find(EventKind::Sign, {from, to, {}, false}, signs, &error));
    const std::vector<EventEntry> elements = elementsOf({}, from, to);
    ASSERT_EQ(elements.size(), signs.size());
    for (size_t i = 0; i < signs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(elements[i].kind, EventKind::Element);
        EXPECT_EQ(elements[i].start, signs[i].start);
        EXPECT_EQ(elements[i].index, signs[i].index);
    }
}

}  // namespace
}  // namespace kd

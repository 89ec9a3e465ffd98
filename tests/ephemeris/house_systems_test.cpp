// Which angles each offered house system has as cusps, checked against what the library computes:
// where the table says the Ascendant (MC) is a cusp, cusps 1 and 7 (10 and 4) are the library's
// Ascendant (MC) and the point opposite at every place and moment; where it says not, they differ
// somewhere.
#include <gtest/gtest.h>

#include "ephemeris/house_systems.h"
#include "ephemeris/swe_api.h"

#include <cmath>

namespace kd {
namespace {

double separation(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

struct Sample {
    double lat, lon, jdUt;
};

// Southern, tropical, middle and high latitudes (one beyond the polar circle), at moments that
// turn the sky round: 2026-12-16 12:34:56 UT and six and eighteen hours later, 2000-01-01.
const Sample kSamples[] = {
    {-33.87, 151.21, 2461391.0242593}, {19.08, 72.88, 2461391.2742593},
    {53.55, 9.99, 2461391.0242593},    {53.55, 9.99, 2461391.7742593},
    {66.50, 25.73, 2451545.0},         {69.65, 18.96, 2461391.5242593},
    {-60.0, -70.0, 2451545.3},
};

constexpr double kSameDegree = 1e-7;

TEST(HouseSystemAngles, TheTableSaysWhichCuspsTheLibraryMakesTheAngles) {
    swe::setEphePath(swe::epheFolder());
    for (const HouseSystemInfo& system : offeredHouseSystems()) {
        SCOPED_TRACE(std::string(1, system.letter));
        bool ascendantDiffers = false;
        bool mcDiffers = false;
        int computed = 0;
        for (const Sample& s : kSamples) {
            std::array<double, 14> cusps{};
            swe::HouseAngles angles;
            // Where the system is undefined the cusps are another system's: nothing to learn.
            if (!swe::houses(s.jdUt, swe::positionFlags(), s.lat, s.lon, system.letter, cusps,
                             &angles)
                     .ok)
                continue;
            ++computed;
            const bool ascendantCusps = separation(cusps[1], angles.ascendant) < kSameDegree &&
                                        separation(cusps[7], angles.ascendant + 180) < kSameDegree;
            const bool mcCusps = separation(cusps[10], angles.mc) < kSameDegree &&
                                 separation(cusps[4], angles.mc + 180) < kSameDegree;
            if (system.angles.ascendant) EXPECT_TRUE(ascendantCusps) << s.lat << " " << s.jdUt;
            if (system.angles.mc) EXPECT_TRUE(mcCusps) << s.lat << " " << s.jdUt;
            ascendantDiffers = ascendantDiffers || !ascendantCusps;
            mcDiffers = mcDiffers || !mcCusps;
        }
        ASSERT_GE(computed, 5);
        if (!system.angles.ascendant) EXPECT_TRUE(ascendantDiffers) << "the Ascendant is a cusp";
        if (!system.angles.mc) EXPECT_TRUE(mcDiffers) << "the MC is a cusp";
        EXPECT_EQ(angleCuspsOf(system.letter).ascendant, system.angles.ascendant);
        EXPECT_EQ(angleCuspsOf(system.letter).mc, system.angles.mc);
    }
    swe::close();
}

// The systems as their definitions have them.
TEST(HouseSystemAngles, EqualMeridianWholeSignAndMorinus) {
    struct Case {
        char letter;
        bool ascendant, mc;
    };
    for (const Case& c : {Case{'P', true, true}, Case{'O', true, true}, Case{'A', true, false},
                          Case{'E', true, false}, Case{'X', false, true}, Case{'D', false, true},
                          Case{'W', false, false}, Case{'M', false, false}, Case{'V', false, false},
                          Case{'N', false, false}, Case{'?', false, false}}) {
        SCOPED_TRACE(std::string(1, c.letter));
        EXPECT_EQ(angleCuspsOf(c.letter).ascendant, c.ascendant);
        EXPECT_EQ(angleCuspsOf(c.letter).mc, c.mc);
    }
}

}  // namespace
}  // namespace kd

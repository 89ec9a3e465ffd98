// The calculation pass as a function of its moment, options and place.
#include <gtest/gtest.h>

#include "ephemeris/compute_pass.h"
#include "ephemeris/house_systems.h"
#include "tests/common/test_support.h"
#include "timebase/ut_moment_fields.h"

#include <optional>
#include <vector>

namespace kd {
namespace {

const GeoPosition kHamburg{53.55, 9.99};

// swetest -b16.12.2026 -ut12:34:56 -p01 -fPZ -true -head: Sun 24 sa 34' 1.4798,
// Moon 16 pi 19'23.8806; -p1 -fPl -sid1: 322.0869338; -p -house9.99,53.55,P -fPl: house 1
// 34.2912942.
UtMoment referenceMoment() {
    return utMomentOf(2026, 12, 16, 12, 34, 56);
}

void expectReferenceFigures(const PassResult& r) {
    EXPECT_EQ(r[Body::sonne].angle.arcsec, 264 * 3600 + 34 * 60 + 1);
    EXPECT_EQ(r[Body::mond].angle.arcsec, 346 * 3600 + 19 * 60 + 23);
    EXPECT_EQ(r[Body::mondsideral].angle.arcsec, 322 * 3600 + 5 * 60 + 12);
    EXPECT_NEAR(r.cusps[1].arcsec, 34.2912942 * 3600, 0.001);
    EXPECT_EQ(r.houseSystem, 'P');
    // A Moon in Pisces leaves at 359°59'59"; elongation 81°45'22" lies in the 7th waxing step
    // (ending at 84°); sidereal 322°05'12" in the 25th nakshatra (ending at 333°20').
    EXPECT_EQ(r.moonSignEnd, 1295999);
    EXPECT_EQ(r.phaseEnd, 302400);
    EXPECT_EQ(r.nakshatraEnd, 1200000);
}

// The whole result, field by field, so that a difference names its field.
void expectSameResult(const PassResult& a, const PassResult& b) {
    EXPECT_EQ(a.jdUt, b.jdUt);
    EXPECT_EQ(a.jdEt, b.jdEt);
    for (const BodyInfo& body : kBodies) {
        SCOPED_TRACE(std::string(body.key));
        EXPECT_EQ(a[body.body].angle.angleText(), b[body.body].angle.angleText());
        EXPECT_EQ(a[body.body].angle.arcsec, b[body.body].angle.arcsec);
        EXPECT_EQ(a[body.body].retrograde, b[body.body].retrograde);
        EXPECT_EQ(a[body.body].house, b[body.body].house);
    }
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(a.cusps[i].angleText(), b.cusps[i].angleText()) << i;
    EXPECT_EQ(a.ascendant.angleText(), b.ascendant.angleText());
    EXPECT_EQ(a.mc.angleText(), b.mc.angleText());
    EXPECT_EQ(a.hasHouses, b.hasHouses);
    EXPECT_EQ(a.houseSystem, b.houseSystem);
    EXPECT_EQ(a.ayanamsa, b.ayanamsa);
    EXPECT_EQ(a.moonSignEnd, b.moonSignEnd);
    EXPECT_EQ(a.phaseEnd, b.phaseEnd);
    EXPECT_EQ(a.nakshatraEnd, b.nakshatraEnd);
    EXPECT_EQ(a.nextMoonSign, b.nextMoonSign);
}

// Whatever ran before — another moment, other options, another place or none, a moment the
// files do not cover — the same arguments give the same result, the library's own figures.
TEST(ComputePass, TheSameArgumentsGiveTheSameResultWhateverRanBefore) {
    test::ScopedLocale german{test::german()};
    const PassOutcome first = computePass(referenceMoment(), {}, kHamburg);
    ASSERT_TRUE(first.computed()) << first.problemText.toStdString();
    expectReferenceFigures(*first.result);

    struct Between {
        const char* what;
        UtMoment moment;
        CalculationOptions options;
        std::optional<GeoPosition> place;
    };
    const Between between[] = {
        {"another moment", utMomentOf(1987, 3, 4, 5, 6, 7), {}, kHamburg},
        {"Koch and Raman", referenceMoment(), {.houseSystem = 'K', .ayanamsa = 3}, kHamburg},
        {"beyond the polar circle", referenceMoment(), {}, GeoPosition{78.2, 15.6}},
        {"no place", referenceMoment(), {}, std::nullopt},
        {"outside the files", utMomentOf(2400, 6, 1, 0, 0, 0), {.ayanamsa = 27}, kHamburg},
    };
    for (const Between& b : between) {
        SCOPED_TRACE(b.what);
        computePass(b.moment, b.options, b.place);
        const PassOutcome again = computePass(referenceMoment(), {}, kHamburg);
        ASSERT_TRUE(again.computed()) << again.problemText.toStdString();
        expectSameResult(*again.result, *first.result);
    }
}

// Without a place the bodies are those of the pass with one, and no house is given.
TEST(ComputePass, WithoutAPlaceThereAreNoHousesAndTheSamePositions) {
    const PassOutcome withPlace = computePass(referenceMoment(), {}, kHamburg);
    const PassOutcome without = computePass(referenceMoment(), {}, std::nullopt);
    ASSERT_TRUE(withPlace.computed() && without.computed());
    EXPECT_TRUE(withPlace.result->hasHouses);
    EXPECT_FALSE(without.result->hasHouses);
    for (const BodyInfo& body : kBodies) {
        EXPECT_EQ((*without.result)[body.body].angle.angleText(),
                  (*withPlace.result)[body.body].angle.angleText());
        EXPECT_FALSE((*without.result)[body.body].house.has_value()) << body.key;
    }

    // The houses added afterwards are those the pass with the place computed.
    PassResult later = *without.result;
    computeHouses(later, {}, kHamburg);
    expectSameResult(later, *withPlace.result);
}

// A moment the files do not cover gives no result and says why; the one beside it inside gives
// one.
TEST(ComputePass, AMomentOutsideTheFilesGivesTheProblemInsteadOfAResult) {
    test::ScopedLocale german{test::german()};
    const PassOutcome outside = computePass(utMomentOf(1799, 12, 31, 23, 59, 41), {}, kHamburg);
    EXPECT_FALSE(outside.computed());
    EXPECT_EQ(outside.problem, PassProblem::EphemerisFiles);
    EXPECT_TRUE(outside.problemText.contains(QStringLiteral("31.12.1799 23:59:42")))
        << outside.problemText.toStdString();
    const PassOutcome inside = computePass(utMomentOf(1799, 12, 31, 23, 59, 42), {}, kHamburg);
    EXPECT_TRUE(inside.computed());
    EXPECT_EQ(inside.problem, PassProblem::None);
    EXPECT_TRUE(inside.problemText.isEmpty());
}

}  // namespace
}  // namespace kd

// The house rows of the main window: a row is called AC, IC, DC or MC only where its cusp is that
// angle; the Ascendant and the MC that are no cusps stand on their own line under the cusps.
// The figures are swetest's (-b<date> -ut<time> -p -house<lon>,<lat>,<system> -fPl -head):
// its "Ascendant" and "MC" rows, and cusps 1 and 10.
#include <gtest/gtest.h>

#include "base/recording_display.h"
#include "engine/pass_presenter.h"
#include "ephemeris/compute_pass.h"
#include "tests/common/test_support.h"
#include "timebase/ut_moment_fields.h"

namespace kd {
namespace {

struct AngleCase {
    char system;
    const char* place;
    GeoPosition position;
    UtMoment moment;
    double ascendant, mc;    // degrees, from swetest
    double cusp1, cusp10;    // degrees, from swetest
    const char* anglesLine;  // what the line under the cusps says
    bool acRow, mcRow;       // rows 1 and 7 called AC and DC; rows 10 and 4 MC and IC
};

const UtMoment kHamburgMoment = utMomentOf(2026, 12, 16, 12, 34, 56);
const UtMoment kSydneyMoment = utMomentOf(2026, 3, 29, 1, 0, 0);
constexpr GeoPosition kHamburg{53.55, 9.99};
constexpr GeoPosition kSydney{-33.87, 151.21};
constexpr GeoPosition kBerlin{52.52, 13.40};

// Hamburg: Ascendant 34.2912942 (4°17' Taurus), MC 282.7872246 (12°47' Capricorn).
// Sydney: Ascendant 68.8290978 (8°49' Gemini), MC 352.0134053 (22°00' Pisces).
// Berlin 2026-12-17 03:09 UT: Ascendant 219.0706681 (9°04' Scorpio), MC 144.1098368 (24°06' Leo),
// whole-sign cusp 1 at 210 (0°00' Scorpio).
const AngleCase kCases[] = {
    {'W', "Hamburg", kHamburg, kHamburgMoment, 34.2912942, 282.7872246, 30.0, 300.0,
     "AC 4°♉17'  MC 12°♑47'", false, false},
    {'W', "Sydney", kSydney, kSydneyMoment, 68.8290978, 352.0134053, 60.0, 330.0,
     "AC 8°♊49'  MC 22°♓00'", false, false},
    {'W', "Berlin", kBerlin, utMomentOf(2026, 12, 17, 3, 9, 0), 219.0706681, 144.1098368, 210.0,
     120.0, "AC 9°♏04'  MC 24°♌06'", false, false},
    {'E', "Hamburg", kHamburg, kHamburgMoment, 34.2912942, 282.7872246, 34.2912942, 304.2912942,
     "MC 12°♑47'", true, false},
    {'E', "Sydney", kSydney, kSydneyMoment, 68.8290978, 352.0134053, 68.8290978, 338.8290978,
     "MC 22°♓00'", true, false},
    {'O', "Hamburg", kHamburg, kHamburgMoment, 34.2912942, 282.7872246, 34.2912942, 282.7872246, "",
     true, true},
    {'O', "Sydney", kSydney, kSydneyMoment, 68.8290978, 352.0134053, 68.8290978, 352.0134053, "",
     true, true},
    {'P', "Hamburg", kHamburg, kHamburgMoment, 34.2912942, 282.7872246, 34.2912942, 282.7872246, "",
     true, true},
    {'P', "Sydney", kSydney, kSydneyMoment, 68.8290978, 352.0134053, 68.8290978, 352.0134053, "",
     true, true},
};

constexpr double kArcsecTolerance = 0.002;

TEST(PassPresenterAngles, RowsAndTheAnglesLineFollowTheSystemsCusps) {
    test::ScopedLocale german{test::german()};
    for (const AngleCase& c : kCases) {
        SCOPED_TRACE(std::string(1, c.system) + " " + c.place);
        const PassOutcome outcome = computePass(c.moment, {.houseSystem = c.system}, c.position);
        ASSERT_TRUE(outcome.computed()) << outcome.problemText.toStdString();
        const PassResult& r = *outcome.result;
        EXPECT_NEAR(r.ascendant.arcsec, c.ascendant * 3600, kArcsecTolerance);
        EXPECT_NEAR(r.mc.arcsec, c.mc * 3600, kArcsecTolerance);
        EXPECT_NEAR(r.cusps[1].arcsec, c.cusp1 * 3600, kArcsecTolerance);
        EXPECT_NEAR(r.cusps[10].arcsec, c.cusp10 * 3600, kArcsecTolerance);

        RecordingDisplay display;
        PassPresenter presenter{display};
        presenter.showHouses(r);
        // The angle's name and the house's number share a place; exactly one of them shows.
        EXPECT_EQ(display.isVisible("Label6"), c.acRow);
        EXPECT_EQ(display.isVisible("Label14"), c.acRow);
        EXPECT_EQ(display.isVisible("hausnummer1"), !c.acRow);
        EXPECT_EQ(display.isVisible("hausnummer7"), !c.acRow);
        EXPECT_EQ(display.isVisible("Label17"), c.mcRow);
        EXPECT_EQ(display.isVisible("Label11"), c.mcRow);
        EXPECT_EQ(display.isVisible("hausnummer10"), !c.mcRow);
        EXPECT_EQ(display.isVisible("hausnummer4"), !c.mcRow);
        EXPECT_EQ(display.text("hausachsen"), QString::fromUtf8(c.anglesLine));
        // What the visible label of each row says.
        EXPECT_EQ(display.text(c.acRow ? "Label6" : "hausnummer1"),
                  c.acRow ? QStringLiteral("AC") : QStringLiteral("1"));
        EXPECT_EQ(display.text(c.mcRow ? "Label17" : "hausnummer10"),
                  c.mcRow ? QStringLiteral("MC") : QStringLiteral("10"));

        // Without a place the rows are called as the design has them, and the line is empty.
        presenter.clearHouses();
        EXPECT_TRUE(display.isVisible("Label6"));
        EXPECT_TRUE(display.isVisible("Label17"));
        EXPECT_FALSE(display.isVisible("hausnummer1"));
        EXPECT_FALSE(display.isVisible("hausnummer10"));
        EXPECT_TRUE(display.text("hausachsen").isEmpty());
    }
}

// Placidus beyond the polar circle shows Porphyry's cusps, whose cusps 1 and 10 are the angles:
// the rows keep their names.
TEST(PassPresenterAngles, PolarFallbackKeepsTheAngleNames) {
    test::ScopedLocale german{test::german()};
    const PassOutcome outcome =
        computePass(utMomentOf(2026, 12, 16, 12, 34, 56), {.houseSystem = 'P'}, {{69.65, 18.96}});
    ASSERT_TRUE(outcome.computed());
    ASSERT_EQ(outcome.result->houseSystem, 'O');
    RecordingDisplay display;
    PassPresenter presenter{display};
    presenter.showHouses(*outcome.result);
    EXPECT_TRUE(display.isVisible("Label6"));
    EXPECT_TRUE(display.isVisible("Label17"));
    EXPECT_TRUE(display.text("hausachsen").isEmpty());
}

}  // namespace
}  // namespace kd

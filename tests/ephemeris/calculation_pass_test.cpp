/*
 * Checks the calculation pass by running berechnen against an AppState, a RecordingDisplay that
 * keeps every label text, picture and message it is given, and RecordingSearches that only log
 * which moon searches were started. The fixture fixes live mode, one moment, a latitude and
 * longitude, and the German locale. The tests then read either the recorded controls or the fields
 * the pass wrote back into the state, such as positions, event ends, Julian days and the prev
 * values. Expected figures are compared with the library's own output for the same moment.
 */
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/recording_display.h"
#include "ephemeris/calculation_pass.h"
#include "tests/common/test_support.h"

#include <QCoreApplication>
#include <QDir>

namespace kd {
namespace {

// Logs each started search by name instead of running it, so a test can check which searches a
// pass starts and in what order.
class RecordingSearches : public MoonEventSearches {
public:
    void mondwechselber() override { calls.push_back("sign"); }
    void konstellationwechselber() override { calls.push_back("nakshatra"); }
    void mondphasenendeber() override { calls.push_back("phase"); }
    std::vector<std::string> calls;
};

class CalculationPassTest : public testing::Test {
protected:
    // In live mode the pass computes calcTime; outside it, chosenUtc.
    CalculationPassTest() {
        state.liveMode = true;
        state.calcTime = {"2026", "12", "16", "12", "34", "56"};
        state.geolatValue = 53.55;
        state.geolonValue = 9.99;
    }

    // Declared first, so the locale is set before the pass is built and is restored only after
    // everything else is destroyed.
    test::ScopedLocale german{test::german()};
    AppState state;
    RecordingDisplay display;
    RecordingSearches searches;
    // Declared last so that state, display and searches are constructed before the pass that takes
    // them.
    CalculationPass pass{state, display, searches};
};

TEST_F(CalculationPassTest, FillsEveryControlOfTheMainWindow) {
    pass.berechnen();
    for (const char* label : {"sonnegrad", "mondgrad", "merkurgrad", "venusgrad", "marsgrad", "jupitergrad",
                              "saturngrad", "uranusgrad", "neptungrad", "plutograd", "chirongrad",
                              "lilithgrad", "mondknotengrad", "Mondsideralgrad"}) {
        // Every degree label is in the short display form, ending in "'' ".
        EXPECT_TRUE(display.text(label).endsWith(QStringLiteral("'' "))) << label;
    }
    for (const char* retro : {"labelmerkurr", "labelvenusr", "labelmarsr", "labeljupiterr", "labelsaturnr",
                              "labeluranusr", "labelneptunr", "labelplutor", "labelchironr",
                              "labellilithr", "labelmondknotenr"}) {
        // "r" marks a retrograde body and a single space a direct one.
        EXPECT_TRUE(display.text(retro) == "r" || display.text(retro) == " ") << retro;
    }
    // The Sun's and the Moon's retrograde labels stay empty.
    EXPECT_TRUE(display.text("labelsonner").isEmpty());
    EXPECT_TRUE(display.text("labelmondr").isEmpty());
    for (int i = 1; i <= 12; ++i) {
        EXPECT_TRUE(display.text("haus" + std::to_string(i)).endsWith(QStringLiteral("'' ")));
        EXPECT_TRUE(display.picture("imghaus" + std::to_string(i)).endsWith(QStringLiteral(".gif")));
    }
    for (const char* house : {"hauspossonne", "hausposmond", "hausposlilith", "hausposmondknoten"}) {
        EXPECT_TRUE(display.text(house).startsWith(QLatin1Char('('))) << house;
    }
    EXPECT_NE(display.text("Label7"), QString());
    EXPECT_TRUE(display.text("Label9").startsWith(QLatin1Char(' ')));
    EXPECT_FALSE(display.picture("imgmondwechsel").isEmpty());
    EXPECT_FALSE(display.picture("imgzeichenms").isEmpty());
    EXPECT_TRUE(display.messages().isEmpty());
}

TEST_F(CalculationPassTest, KnownMomentMatchesTheLibrarysOwnFigures) {
    // swetest -b16.12.2026 -ut12:34:56 -p01 -fPZ -true -head
    //   Sun 24 sa 34' 1.4798, Moon 16 pi 19'23.8806
    pass.berechnen();
    EXPECT_EQ(display.text("sonnegrad"), QString::fromUtf8("24° 34' 01'' "));
    EXPECT_EQ(display.picture("imgzeichenso"), QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/Img/schuetze.gif"));
    // Sagittarius is the ninth sign: 8 × 30 + 24 = 264°. The 1.4798 seconds are stored as whole
    // arcseconds, so 1.
    EXPECT_EQ(state.positions[Body::sonne].arcsec, 264 * 3600 + 34 * 60 + 1);
    EXPECT_EQ(display.text("mondgrad"), QString::fromUtf8("16° 19' 23'' "));
    // Pisces is sign 12, so the Moon stands at 330 + 16 = 346°.
    EXPECT_EQ(state.positions[Body::mond].signIndex, 12);
    // A Moon in Pisces leaves at 359°59'59" and enters Aries next.
    EXPECT_EQ(state.moonSignEnd, 1295999);
    EXPECT_TRUE(display.picture("imgmondwechsel").endsWith(QStringLiteral("widder.gif")));
    // Elongation 346°19'23" - 264°34'01" = 81°45'22" = 294322": the 7th waxing step.
    EXPECT_EQ(display.text("Label7"), QStringLiteral("7. zunehmende"));
    // The steps are 12° wide. 81°45' lies in the seventh, which ends at 84° × 3600 = 302400".
    EXPECT_EQ(state.phaseEnd, 302400);
    // swetest -b16.12.2026 -ut12:34:56 -p1 -fPl -true -sid1 -head: 322.0869338
    // = 322°05'12.96": the 25th nakshatra (1152001..1200000).
    EXPECT_EQ(state.positions[Body::mondsideral].arcsec, 322 * 3600 + 5 * 60 + 12);
    EXPECT_EQ(display.text("Label9"), QStringLiteral(" 25. Purvabhadra"));
    // Each nakshatra spans 13°20' = 48000", and 25 × 48000 = 1200000, which is 333°20'.
    EXPECT_EQ(state.nakshatraEnd, 1200000);
    // swetest -b16.12.2026 -ut12:34:56 -p -house9.99,53.55,P -fPl -true -head: house 1 34.2912942
    EXPECT_NEAR(state.cuspArcsec[1], 34.2912942 * 3600, 0.001);
    // 34.2912942° is 34°17'28.66", that is 4°17'28" into Taurus.
    EXPECT_EQ(display.text("haus1"), QString::fromUtf8("4° 17' 28'' "));
    // Retrograde Jupiter (speed -0.0115468) and direct Saturn.
    EXPECT_EQ(display.text("labeljupiterr"), QStringLiteral("r"));
    EXPECT_EQ(display.text("labelsaturnr"), QStringLiteral(" "));
    // The pass keeps this moment's sign and event ends as the prev values, against which the next
    // pass decides whether a search must start.
    EXPECT_EQ(state.prevMoonSign, 12);
    EXPECT_EQ(state.prevPhaseEnd, 302400);
    EXPECT_EQ(state.prevNakshatraEnd, 1200000);
}

TEST_F(CalculationPassTest, SearchesStartOnlyInTheSteadyStateAndOnlyWhenTheirEventMovedOn) {
    state.calcStep = 0;
    pass.berechnen();
    // Step 0 is a start-up step.
    EXPECT_TRUE(searches.calls.empty()) << "start-up steps run the searches themselves";

    state.calcStep = 5;
    pass.berechnen();
    // The prev values still equal what this pass computes, so no event has moved on.
    EXPECT_TRUE(searches.calls.empty()) << "nothing moved on since the previous pass";

    // Making all three prev values differ makes all three searches start, in the order sign,
    // phase, nakshatra.
    state.prevMoonSign = 3;
    state.prevPhaseEnd = 0;
    state.prevNakshatraEnd = 0;
    pass.berechnen();
    EXPECT_EQ(searches.calls, (std::vector<std::string>{"sign", "phase", "nakshatra"}));
}

TEST_F(CalculationPassTest, IllegalDateKeepsThePreviousDisplayAndSkipsTheHouses) {
    pass.berechnen();
    const QString sun = display.text("sonnegrad");
    const QString cusp = display.text("haus1");
    const double jd = state.jdUt;

    // February 30 does not exist.
    state.calcTime = {"2026", "02", "30", "12", "00", "00"};
    pass.berechnen();
    EXPECT_EQ(display.messages(), QStringList{QStringLiteral("Illegal Date")});
    EXPECT_EQ(display.text("sonnegrad"), sun);
    EXPECT_EQ(display.text("haus1"), cusp);
    EXPECT_EQ(state.jdUt, jd);
}

TEST_F(CalculationPassTest, OutsideLiveModeThePassComputesTheChosenMoment) {
    state.liveMode = false;
    state.chosenUtc = {"2000", "01", "01", "12", "00", "00"};
    pass.berechnen();
    EXPECT_EQ(state.calcTime, state.chosenUtc);
    // 2000-01-01 12:00 UT is Julian day 2451545.0, and ephemeris time runs ahead of it by Delta T.
    EXPECT_DOUBLE_EQ(state.jdUt, 2451545.0);
    EXPECT_GT(state.jdEt, state.jdUt);
}

TEST_F(CalculationPassTest, EphemerisTimeOptionTakesTheMomentAsEphemerisTime) {
    state.calcTime = {"2000", "01", "01", "12", "00", "00"};
    display.setChecked("et_flag", true);
    pass.berechnen();
    // With et_flag checked, the moment itself is ephemeris time, so jdUt lies Delta T earlier.
    EXPECT_DOUBLE_EQ(state.jdEt, 2451545.0);
    EXPECT_NEAR((state.jdEt - state.jdUt) * 86400, 63.8, 0.5);  // Delta T in 2000
}

TEST_F(CalculationPassTest, HouseLabelKeepsItsTextWhenNoTestMatches) {
    // Latitude 80°: the library has no Placidus cusps there; whatever it leaves is shown and no
    // label may be emptied.
    display.setText("hauspossonne", QStringLiteral("(4)"));
    state.geolatValue = 80;
    pass.berechnen();
    EXPECT_FALSE(display.text("hauspossonne").isEmpty());
}

}  // namespace
}  // namespace kd

#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/program_folder.h"
#include "base/recording_display.h"
#include "engine/location_mirror.h"
#include "engine/pass_presenter.h"
#include "engine/pass_runner.h"
#include "ephemeris/swe_api.h"
#include "tests/common/recording_searches.h"
#include "tests/common/test_support.h"
#include "timebase/ut_moment_fields.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>

namespace kd {
namespace {

using test::RecordingSearches;

class CalculationPassTest : public testing::Test {
  protected:
    CalculationPassTest() {
        state.liveMode = true;
        state.calcTime = utMomentOf(2026, 12, 16, 12, 34, 56);
        state.location.latitude = 53.55;
        state.location.longitude = 9.99;
    }

    test::ScopedLocale german{test::german()};
    AppState state;
    RecordingDisplay display;
    RecordingSearches searches;
    EventEnds ends;
    PassPresenter presenter{display};
    PassRunner pass{state, presenter, searches, ends};
};

TEST_F(CalculationPassTest, FillsEveryControlOfTheMainWindow) {
    pass.berechnen({}, state.location);
    for (const char* label : {"sonnegrad", "mondgrad", "merkurgrad", "venusgrad", "marsgrad",
                              "jupitergrad", "saturngrad", "uranusgrad", "neptungrad", "plutograd",
                              "chirongrad", "lilithgrad", "mondknotengrad", "Mondsideralgrad"}) {
        EXPECT_TRUE(display.text(label).endsWith(QStringLiteral("'' "))) << label;
    }
    for (const char* retro : {"labelmerkurr", "labelvenusr", "labelmarsr", "labeljupiterr",
                              "labelsaturnr", "labeluranusr", "labelneptunr", "labelplutor",
                              "labelchironr", "labellilithr", "labelmondknotenr"}) {
        EXPECT_TRUE(display.text(retro) == "r" || display.text(retro) == " ") << retro;
    }
    // The Sun's and the Moon's retrograde labels stay empty.
    EXPECT_TRUE(display.text("labelsonner").isEmpty());
    EXPECT_TRUE(display.text("labelmondr").isEmpty());
    for (int i = 1; i <= 12; ++i) {
        EXPECT_TRUE(display.text("haus" + std::to_string(i)).endsWith(QStringLiteral("'' ")));
        EXPECT_TRUE(
            display.picture("imghaus" + std::to_string(i)).endsWith(QStringLiteral(".gif")));
    }
    for (const char* house :
         {"hauspossonne", "hausposmond", "hausposlilith", "hausposmondknoten"}) {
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
    pass.berechnen({}, state.location);
    EXPECT_EQ(display.text("sonnegrad"), QString::fromUtf8("24° 34' 01'' "));
    EXPECT_EQ(
        display.picture("imgzeichenso"),
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/Img/schuetze.gif"));
    EXPECT_EQ(pass.result()[Body::sonne].angle.arcsec, 264 * 3600 + 34 * 60 + 1);
    EXPECT_EQ(display.text("mondgrad"), QString::fromUtf8("16° 19' 23'' "));
    EXPECT_EQ(pass.result()[Body::mond].angle.signIndex, 12);
    // A Moon in Pisces leaves at 359°59'59" and enters Aries next.
    EXPECT_EQ(pass.result().moonSignEnd, 1295999);
    EXPECT_TRUE(display.picture("imgmondwechsel").endsWith(QStringLiteral("widder.gif")));
    // Elongation 346°19'23" - 264°34'01" = 81°45'22" = 294322": the 7th waxing step.
    EXPECT_EQ(display.text("Label7"), QStringLiteral("7. zunehmende"));
    EXPECT_EQ(pass.result().phaseEnd, 302400);
    // swetest -b16.12.2026 -ut12:34:56 -p1 -fPl -true -sid1 -head: 322.0869338
    // = 322°05'12.96": the 25th nakshatra (1152001..1200000).
    EXPECT_EQ(pass.result()[Body::mondsideral].angle.arcsec, 322 * 3600 + 5 * 60 + 12);
    EXPECT_EQ(display.text("Label9"), QStringLiteral(" 25. Purvabhadra"));
    EXPECT_EQ(pass.result().nakshatraEnd, 1200000);
    // swetest -b16.12.2026 -ut12:34:56 -p -house9.99,53.55,P -fPl -true -head: house 1 34.2912942
    EXPECT_NEAR(pass.result().cusps[1].arcsec, 34.2912942 * 3600, 0.001);
    EXPECT_EQ(display.text("haus1"), QString::fromUtf8("4° 17' 28'' "));
    // Retrograde Jupiter (speed -0.0115468) and direct Saturn.
    EXPECT_EQ(display.text("labeljupiterr"), QStringLiteral("r"));
    EXPECT_EQ(display.text("labelsaturnr"), QStringLiteral(" "));
    // The searches look for the ends of this pass.
    EXPECT_EQ(ends, (EventEnds{1295999, 302400, 1200000}));
}

TEST_F(CalculationPassTest, SearchesStartOnlyInTheSteadyStateAndOnlyWhenTheirEventMovedOn) {
    state.calcStep = 0;
    pass.berechnen({}, state.location);
    EXPECT_TRUE(searches.calls.empty()) << "start-up steps run the searches themselves";

    state.calcStep = 5;
    pass.berechnen({}, state.location);
    EXPECT_TRUE(searches.calls.empty()) << "nothing moved on since the previous pass";

    // Nine days later the Moon is in another sign, phase step and nakshatra; back at the first
    // moment all three have moved on since that pass.
    const UtMoment first = state.calcTime;
    state.calcTime = utMomentOf(2026, 12, 25, 12, 34, 56);
    pass.berechnen({}, state.location);
    EXPECT_EQ(searches.calls.size(), 3u);
    searches.calls.clear();
    state.calcTime = first;
    pass.berechnen({}, state.location);
    EXPECT_EQ(searches.calls, (std::vector<std::string>{"mondwechselber", "mondphasenendeber",
                                                        "konstellationwechselber"}));
    // Each search looks for the end of the pass that started it.
    EXPECT_EQ(ends, (EventEnds{1295999, 302400, 1200000}));
}

// Without a place (a stored location no real place has) the bodies are computed and the houses
// are blank; the place given to the next pass brings them back.
TEST_F(CalculationPassTest, WithoutAPlaceTheHousesAreBlank) {
    ASSERT_TRUE(pass.berechnen({}, state.location));
    const QString cusp = display.text("haus1");
    const QString sunHouse = display.text("hauspossonne");
    ASSERT_FALSE(cusp.isEmpty());
    ASSERT_FALSE(sunHouse.isEmpty());

    ASSERT_TRUE(pass.berechnen({}, std::nullopt));
    EXPECT_FALSE(display.text("mondgrad").isEmpty());
    for (const char* label : {"haus1", "haus12", "hauspossonne", "haussystem"})
        EXPECT_TRUE(display.text(label).isEmpty()) << label;

    pass.haeuserber({}, GeoPosition{53.55, 9.99});
    EXPECT_EQ(display.text("haus1"), cusp);
    EXPECT_EQ(display.text("hauspossonne"), sunHouse);
}

TEST(HousePlace, IsTheMirroredPositionUnlessTheLocationCannotBeUsed) {
    AppState state;
    state.location = {53.58, 10.01};
    EXPECT_EQ(housePlaceOf(state), (GeoPosition{53.58, 10.01}));
    state.locationProblem = QStringLiteral("Breite falsch");
    EXPECT_FALSE(housePlaceOf(state).has_value());
}

TEST_F(CalculationPassTest, OutsideLiveModeThePassComputesTheChosenMoment) {
    state.liveMode = false;
    state.chosenUtc = utMomentOf(2000, 1, 1, 12, 0, 0);
    pass.berechnen({}, state.location);
    EXPECT_EQ(state.calcTime, state.chosenUtc);
    EXPECT_DOUBLE_EQ(pass.result().jdUt, 2451545.0);
    EXPECT_NEAR((pass.result().jdEt - pass.result().jdUt) * 86400, 63.8, 0.5);  // Delta T in 2000
}

TEST_F(CalculationPassTest, HouseLabelKeepsItsTextWhenNoTestMatches) {
    // Latitude 80°: the library has no Placidus cusps there and gives Porphyry's; no label may be
    // emptied.
    display.setText("hauspossonne", QStringLiteral("(4)"));
    state.location.latitude = 80;
    pass.berechnen({}, state.location);
    EXPECT_FALSE(display.text("hauspossonne").isEmpty());
}

}  // namespace
}  // namespace kd

namespace kd {
namespace {

// The span of swe-basic-data's files in universal time, as the library reports it for the files
// (ephemeris time 1800-01-01 to 2400-01-01, less Delta T) and the messages name it.
constexpr const char* kFirstCovered = "31.12.1799 23:59:42";
constexpr const char* kLastCovered = "31.12.2399 23:51:20";

// A moment the files do not cover: no position is shown (not the library's built-in fallback, not
// 0°), the window keeps the last pass, and the message names the span once however often the
// clock asks again.
TEST_F(CalculationPassTest, AMomentOutsideTheFilesKeepsTheLastPassAndSaysSoOnce) {
    ASSERT_TRUE(pass.berechnen({}, state.location));
    const QString sun = display.text("sonnegrad");
    const QString cusp = display.text("haus1");
    const double jd = pass.result().jdUt;

    for (const UtMoment& outside :
         {utMomentOf(1799, 12, 31, 12, 0, 0), utMomentOf(2400, 6, 1, 0, 0, 0),
          utMomentOf(9999, 12, 31, 23, 59, 59)}) {
        SCOPED_TRACE(outside.second);
        display.clearMessages();
        state.calcTime = outside;
        EXPECT_FALSE(pass.berechnen({}, state.location));
        EXPECT_FALSE(pass.berechnen({}, state.location));  // the next tick of the clock
        ASSERT_EQ(display.messages().size(), 1) << display.messages().join(u'|').toStdString();
        EXPECT_TRUE(display.messages().constFirst().contains(QLatin1String(kFirstCovered)))
            << display.messages().constFirst().toStdString();
        EXPECT_TRUE(display.messages().constFirst().contains(QLatin1String(kLastCovered)));
        EXPECT_EQ(pass.problem(), display.messages().constFirst());
        EXPECT_EQ(display.text("sonnegrad"), sun);
        EXPECT_EQ(display.text("haus1"), cusp);
        EXPECT_EQ(pass.result().jdUt, jd);
        state.calcTime = utMomentOf(2026, 12, 16, 12, 34, 56);
        EXPECT_TRUE(pass.berechnen({}, state.location));
        EXPECT_TRUE(pass.problem().isEmpty());
    }
}

// The first and the last second the message names are computed; the seconds beyond are not.
TEST_F(CalculationPassTest, TheEdgesOfTheFilesAreTheEdgesTheMessageNames) {
    struct Case {
        UtMoment moment;
        bool computed;
    };
    for (const Case& c : {Case{utMomentOf(1799, 12, 31, 23, 59, 42), true},
                          Case{utMomentOf(1799, 12, 31, 23, 59, 41), false},
                          Case{utMomentOf(2399, 12, 31, 23, 51, 20), true},
                          Case{utMomentOf(2399, 12, 31, 23, 51, 21), false}}) {
        state.calcTime = c.moment;
        EXPECT_EQ(pass.berechnen({}, state.location), c.computed)
            << c.moment.second << " " << pass.problem().toStdString();
    }
}

// Beyond the polar circles the library gives Porphyry cusps; the window says so instead of
// passing them off as Placidus.
TEST_F(CalculationPassTest, PolarLatitudesSayWhichHousesTheyShow) {
    struct Case {
        double lat;
        char expected;
    };
    for (const Case& c : {Case{53.55, 'P'}, Case{66.0, 'P'}, Case{69.65, 'O'}, Case{-78.2, 'O'},
                          Case{90, 'O'}, Case{-90, 'O'}}) {
        SCOPED_TRACE(c.lat);
        state.location.latitude = c.lat;
        ASSERT_TRUE(pass.berechnen({}, state.location));
        EXPECT_EQ(pass.result().houseSystem, c.expected);
        const bool porphyry = c.expected == 'O';
        EXPECT_EQ(display.text("haussystem"), porphyry ? QStringLiteral("Porphyry") : QString());
        EXPECT_EQ(display.toolTip("haussystem").contains(QLatin1String("Polarkreis")), porphyry);
        for (int i = 1; i <= 12; ++i)
            EXPECT_TRUE(display.text("haus" + std::to_string(i)).endsWith("'' "));
    }
    EXPECT_TRUE(display.messages().isEmpty());
}

// A damaged planet file: no planet is shown as 0°, and the message names the file.
TEST_F(CalculationPassTest, ADamagedFileIsNamedAndNothingIsShownFromIt) {
    QTemporaryDir folder;
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/Ephe"));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Ephe")));
    for (const QString& name : shipped.entryList(QDir::Files)) {
        QFile::copy(shipped.filePath(name), folder.filePath(QStringLiteral("Ephe/") + name));
    }
    QFile planets(folder.filePath(QStringLiteral("Ephe/sepl_18.se1")));
    ASSERT_TRUE(planets.resize(100000));
    const QString program = programFolder();
    setProgramFolder(folder.path());
    const bool computed = pass.berechnen({}, state.location);
    setProgramFolder(program);

    EXPECT_FALSE(computed);
    EXPECT_TRUE(display.text("sonnegrad").isEmpty());
    ASSERT_EQ(display.messages().size(), 1);
    EXPECT_TRUE(display.messages().constFirst().contains(QStringLiteral("sepl_18.se1")))
        << display.messages().constFirst().toStdString();
    EXPECT_TRUE(display.messages().constFirst().contains(QStringLiteral("beschädigt")));
}

// Damage that the library does not report itself: bytes over the Moon file's header give NaN
// with the file flag set, a missing Moon file gives its analytical Moon with the flag set and
// only its text says so, a FIFO would hold the library's open for ever. Each stops the pass with
// the file named; the window keeps the last pass it computed.
TEST_F(CalculationPassTest, ADamagedMissingOrIrregularMoonFileKeepsTheLastPass) {
    const QString moon = QStringLiteral("semo_18.se1");
    const struct {
        const char* name;
        std::function<void(const QString& file)> damage;
        const char* says;
    } cases[] = {
        {"50 bytes 0xff at 300",
         [](const QString& file) {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.seek(300));
             f.write(QByteArray(50, '\xff'));
         },
         "beschädigt"},
        {"missing", [](const QString& file) { QFile::remove(file); }, "fehlt"},
        {"a FIFO",
         [](const QString& file) {
             QFile::remove(file);
             ASSERT_EQ(mkfifo(file.toLocal8Bit().constData(), 0644), 0);
         },
         "beschädigt"},
    };
    ASSERT_TRUE(pass.berechnen({}, state.location));
    const QString shown = display.text("mondgrad");
    ASSERT_FALSE(shown.isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/Ephe"));
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Ephe")));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), folder.filePath(QStringLiteral("Ephe/") + name));
        c.damage(folder.filePath(QStringLiteral("Ephe/") + moon));
        RecordingDisplay damagedDisplay;
        PassPresenter damagedPresenter{damagedDisplay};
        EventEnds damagedEnds;
        PassRunner damagedPass{state, damagedPresenter, searches, damagedEnds};
        damagedDisplay.setText("mondgrad", shown);
        const QString program = programFolder();
        setProgramFolder(folder.path());
        const bool computed = damagedPass.berechnen({}, state.location);
        setProgramFolder(program);
        EXPECT_FALSE(computed);
        EXPECT_EQ(damagedDisplay.text("mondgrad"), shown);
        ASSERT_EQ(damagedDisplay.messages().size(), 1);
        const QString message = damagedDisplay.messages().constFirst();
        EXPECT_TRUE(message.contains(moon)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("Moshier"))) << message.toStdString();
    }
    swe::setEphePath(swe::epheFolder());
}

}  // namespace
}  // namespace kd

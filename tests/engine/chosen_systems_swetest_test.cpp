// Every offered house system and every offered ayanamsa agree with the library's own command-line
// program swetest (Debian package swetest): cusps from -house<lon>,<lat>,<letter> to 0.002", the
// sidereal Moon from -true -sid<number> to the displayed second.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/recording_display.h"
#include "engine/pass_presenter.h"
#include "engine/pass_runner.h"
#include "ephemeris/ayanamsas.h"
#include "ephemeris/house_systems.h"
#include "ephemeris/lunar_tables.h"
#include "ephemeris/swe_api.h"
#include "tests/common/process_run.h"
#include "tests/common/test_support.h"
#include "timebase/ut_moment_fields.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <map>

namespace kd {
namespace {

// Every pass and every swetest call use this one moment; swetest reads it as UT, the same moment
// SetUp puts into calcTime.
constexpr int kYear = 2026, kMonth = 12, kDay = 16, kHour = 12, kMinute = 34, kSecond = 56;

// Runs swetest at the fixed moment with true positions, no header and the program's own ephemeris
// folder, then appends the case's arguments. A nonzero exit is recorded as a failure, but the
// output is still returned for parsing.
QString swetest(const QStringList& extra) {
    QStringList args = {QStringLiteral("-b%1.%2.%3").arg(kDay).arg(kMonth).arg(kYear),
                        QStringLiteral("-ut%1:%2:%3").arg(kHour).arg(kMinute).arg(kSecond),
                        QStringLiteral("-true"), QStringLiteral("-head"),
                        QStringLiteral("-edir") + swe::epheFolder()};
    args += extra;
    const test::ProcessRun run =
        test::runProcess(QStringLiteral("swetest"), args, {.timeoutMs = 30000});
    EXPECT_EQ(run.exitCode, 0) << run.describe();
    return QString::fromLatin1(run.out);
}

// "house  1         17.3610860" → cusp 1 → degrees.
std::map<int, double> cuspRows(const QString& out) {
    // The pattern is static, so it is compiled once. It is anchored at the start of each split
    // line and takes the cusp number and its signed decimal degrees; a later row with the same
    // number overwrites an earlier one.
    static const QRegularExpression row(QStringLiteral("^house\\s+(\\d+)\\s+(-?\\d+\\.\\d+)"));
    std::map<int, double> cusps;
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const auto m = row.match(line);
        if (m.hasMatch()) cusps[m.captured(1).toInt()] = m.captured(2).toDouble();
    }
    return cusps;
}

// "Moon            19 li 29'11.2019" → whole arcseconds (the seconds cut, as the window shows).
std::optional<int> moonSeconds(const QString& out) {
    static const QStringList signs = {"ar", "ta", "ge", "cn", "le", "vi",
                                      "li", "sc", "sa", "cp", "aq", "pi"};
    static const QRegularExpression row(
        QStringLiteral("^Moon\\s+(\\d+) (\\w\\w)\\s*(\\d+)'\\s*(\\d+)\\.(\\d+)"));
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const auto m = row.match(line);
        if (!m.hasMatch()) continue;
        const int sign = static_cast<int>(signs.indexOf(m.captured(2)));
        // For 19 li 29'11.2019, li is index 6, so (6*30+19)*3600 + 29*60 + 11 = 718151 arcseconds;
        // the digits after the point are matched but dropped.
        return (sign * 30 + m.captured(1).toInt()) * 3600 + m.captured(3).toInt() * 60 +
               m.captured(4).toInt();
    }
    // An output without a Moon row gives nullopt, which the caller asserts against.
    return std::nullopt;
}

class ChosenSystems : public testing::Test {
  protected:
    // Skipping here skips every test of the fixture where swetest is missing. Live mode and a
    // fixed calcTime make each pass compute at the moment swetest is given.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("swetest")).isEmpty()) {
            GTEST_SKIP() << "swetest is not installed (tools/setup-deps.sh installs it)";
        }
        state.liveMode = true;
        state.calcTime = utMomentOf(kYear, kMonth, kDay, kHour, kMinute, kSecond);
    }

    bool passWith(const CalculationOptions& options, double lat, double lon) {
        state.location = {lat, lon};
        // The place is stored in state before it is handed to berechnen, whose bool is the pass's
        // success.
        return pass.berechnen(options, state.location);
    }

    // Members are built in declaration order: the locale first, so labels come out in German, and
    // the presenter and runner after the objects they are handed.
    test::ScopedLocale german{test::german()};
    AppState state;
    RecordingDisplay display;
    NoMoonEventSearches searches;
    EventEnds ends;
    PassPresenter presenter{display};
    PassRunner pass{state, presenter, searches, ends};
};

TEST_F(ChosenSystems, EveryHouseSystemAtThreeLatitudesAgreesWithSwetest) {
    struct Place {
        const char* name;
        double lat, lon;
    };
    const Place places[] = {
        {"Sydney", -33.87, 151.21},   // southern
        {"Mumbai", 19.08, 72.88},     // tropical
        {"Rovaniemi", 66.50, 25.73},  // just inside the polar circle
        {"Tromsø", 69.65, 18.96},     // beyond it: Placidus and Koch fall back to Porphyry
    };
    for (const HouseSystemInfo& system : offeredHouseSystems()) {
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(1, system.letter) + " " + place.name);
            ASSERT_TRUE(passWith({.houseSystem = system.letter}, place.lat, place.lon));
            // swetest takes longitude before latitude, the reverse of passWith; -fPl gives the
            // name and decimal longitude rows that cuspRows reads.
            const auto cusps = cuspRows(swetest({"-p",
                                                 QStringLiteral("-house%1,%2,%3")
                                                     .arg(place.lon)
                                                     .arg(place.lat)
                                                     .arg(QLatin1Char(system.letter)),
                                                 "-fPl"}));
            ASSERT_EQ(cusps.size(), 12u);
            // Cusps are compared in arcseconds, swetest's degrees times 3600, to within 0.002.
            for (int i = 1; i <= 12; ++i)
                EXPECT_NEAR(pass.result().cusps[i].arcsec, cusps.at(i) * 3600, 0.002)
                    << "cusp " << i;
            // The system named is the one the cusps are in.
            const char used = pass.result().houseSystem;
            EXPECT_TRUE(used == system.letter || used == kFallbackHouseSystem);
            // When the pass fell back, swetest's cusps for the chosen letter must match Porphyry
            // cusps computed directly, so swetest fell back the same way.
            if (used != system.letter) {
                // There are fourteen slots for the houses call; only indices 1 to 12 are read.
                std::array<double, 14> porphyry{};
                swe::houses(pass.result().jdUt, swe::positionFlags(), place.lat, place.lon, 'O',
                            porphyry);
                for (int i = 1; i <= 12; ++i)
                    EXPECT_NEAR(cusps.at(i), porphyry[i], 1e-6) << "fallback cusp " << i;
            }
        }
    }
}

// Placidus fails beyond the polar circle, and the window names the Porphyry it shows instead;
// any other system is named under the cusps.
TEST_F(ChosenSystems, TheWindowNamesTheSystemItShows) {
    struct Case {
        char chosen;
        double lat;
        char shown;
        const char* label;
    };
    // The shown letter is the one the result names. An empty label means nothing is written under
    // the cusps for Placidus. E is given as text and maps to the letter A.
    const Case cases[] = {{'P', 53.55, 'P', ""},
                          {'P', 69.65, 'O', "Porphyry"},
                          {'K', 69.65, 'O', "Porphyry"},
                          {'W', 53.55, 'W', "Ganzzeichen"},
                          {'W', 69.65, 'W', "Ganzzeichen"},
                          {'O', 53.55, 'O', "Porphyry"},
                          {'E', 53.55, 'A', "Äqual (vom Aszendenten)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.chosen) + " " + std::to_string(c.lat));
        const auto letter = houseSystemOfText(QString(QLatin1Char(c.chosen)));
        ASSERT_TRUE(letter);
        ASSERT_TRUE(passWith({.houseSystem = *letter}, c.lat, 9.99));
        EXPECT_EQ(pass.result().houseSystem, c.shown);
        EXPECT_EQ(display.text("haussystem"), QString::fromUtf8(c.label));
        // Fallback is judged against the mapped letter, not the typed one, so E becoming A gets no
        // polar circle tooltip.
        const bool fallback = c.shown != *letter;
        EXPECT_EQ(display.toolTip("haussystem").contains(QLatin1String("Polarkreise")), fallback);
    }
}

TEST_F(ChosenSystems, EveryAyanamsaGivesSwetestsSiderealMoon) {
    const std::vector<AyanamsaInfo> ayanamsas = offeredAyanamsas();
    ASSERT_EQ(ayanamsas.front().number, 1);  // Lahiri, the default, first
    // The library names every mode below its count; at least the well-known ones are offered.
    for (std::int32_t n : {0, 1, 3, 5, 7, 17, 27, 28, 29}) EXPECT_TRUE(isOfferedAyanamsa(n)) << n;
    for (const AyanamsaInfo& ayanamsa : ayanamsas) {
        SCOPED_TRACE(ayanamsa.number);
        ASSERT_TRUE(passWith({.ayanamsa = ayanamsa.number}, 53.55, 9.99));
        const auto moon =
            moonSeconds(swetest({"-p1", "-fPZ", QStringLiteral("-sid%1").arg(ayanamsa.number)}));
        ASSERT_TRUE(moon);
        // Whole arcseconds must match exactly, since both sides cut the fraction.
        EXPECT_EQ(pass.result()[Body::mondsideral].angle.arcsec, *moon);
        EXPECT_EQ(pass.result().ayanamsa, ayanamsa.number);
        // The nakshatra shown is the one of that sidereal Moon.
        const auto nakshatra = nakshatraOf(*moon);
        // When nakshatraOf gives nothing, the label is not checked.
        if (nakshatra) EXPECT_EQ(display.text("Label9"), nakshatra->name);
    }
}

}  // namespace
}  // namespace kd

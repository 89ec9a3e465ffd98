// The pass agrees with the library's own command-line program swetest (Debian package swetest),
// run with -true (true positions), -sid1 (Lahiri) and -house<lon>,<lat>,P.
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/recording_display.h"
#include "engine/pass_presenter.h"
#include "engine/pass_runner.h"
#include "ephemeris/lunar_tables.h"
#include "ephemeris/swe_api.h"
#include "tests/common/process_run.h"
#include "tests/common/test_support.h"
#include "timebase/ut_moment_fields.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>
#include <map>

namespace kd {
namespace {

// A UT instant by its fields and a place in degrees, north and east positive as the cases show
// (New York -74.01, Sydney -33.87). The same moment feeds the pass through `utMomentOf` and
// swetest through `-b`/`-ut`.
struct Moment {
    int year, month, day, hour, minute, second;
    double lat, lon;
};

// The date goes to swetest as day.month.year and the time as UT hours:minutes:seconds, followed by
// the caller's options. A non-zero exit code fails the running test, yet the output is still
// returned and parsed.
QString swetest(const Moment& m, const QStringList& extra) {
    QStringList args = {QStringLiteral("-b%1.%2.%3").arg(m.day).arg(m.month).arg(m.year),
                        QStringLiteral("-ut%1:%2:%3").arg(m.hour).arg(m.minute).arg(m.second),
                        QStringLiteral("-true"), QStringLiteral("-head"),
                        QStringLiteral("-edir") + swe::epheFolder()};
    args += extra;
    const test::ProcessRun run =
        test::runProcess(QStringLiteral("swetest"), args, {.timeoutMs = 30000});
    EXPECT_EQ(run.exitCode, 0) << run.describe();
    return QString::fromLatin1(run.out);
}

// "Sun              264.5670777   1.0174540" → name → {longitude, speed}
std::map<QString, std::pair<double, double>> decimalRows(const QString& out) {
    std::map<QString, std::pair<double, double>> rows;
    // The name is everything up to the whitespace before the first decimal, and the second number
    // is optional. A house line printed with `-fPl` has no speed, so its captured(3) is empty and
    // its speed reads as 0.0. A repeated name keeps the last line's values.
    static const QRegularExpression row(
        QStringLiteral("^(\\S.*?)\\s+(-?\\d+\\.\\d+)\\s*(-?\\d+\\.\\d+)?\\s*$"));
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const auto match = row.match(line);
        if (match.hasMatch()) {
            rows[match.captured(1).trimmed()] = {match.captured(2).toDouble(),
                                                 match.captured(3).toDouble()};
        }
    }
    return rows;
}

// "Sun             24 sa 34' 1.4798" → whole arcseconds (the seconds truncated).
std::map<QString, int> dmsRows(const QString& out) {
    static const QStringList signs = {"ar", "ta", "ge", "cn", "le", "vi",
                                      "li", "sc", "sa", "cp", "aq", "pi"};
    static const QRegularExpression row(
        QStringLiteral("^(\\S.*?)\\s+(\\d+) (\\w\\w)\\s*(\\d+)'\\s*(\\d+)\\.(\\d+)"));
    std::map<QString, int> rows;
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const auto m = row.match(line);
        if (!m.hasMatch()) continue;
        const int sign = static_cast<int>(signs.indexOf(m.captured(3)));
        // Example: "24 sa 34' 1.4798" has "sa" at index 8, so (8·30 + 24)·3600 + 34·60 + 1 =
        // 952441 arcseconds. Only the whole seconds before the dot count.
        rows[m.captured(1).trimmed()] = (sign * 30 + m.captured(2).toInt()) * 3600 +
                                        m.captured(4).toInt() * 60 + m.captured(5).toInt();
    }
    return rows;
}

class SwetestAgreement : public testing::TestWithParam<Moment> {
  protected:
    // Each parameter skips rather than fails when no swetest is found on the PATH.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("swetest")).isEmpty()) {
            GTEST_SKIP() << "swetest is not installed (tools/setup-deps.sh installs it)";
        }
    }
};

TEST_P(SwetestAgreement, PositionsCuspsHousesPhaseAndNakshatra) {
    const Moment& m = GetParam();
    test::ScopedLocale german(test::german());
    AppState state;
    state.liveMode = true;
    state.calcTime = utMomentOf(m.year, m.month, m.day, m.hour, m.minute, m.second);
    state.location.latitude = m.lat;
    state.location.longitude = m.lon;
    RecordingDisplay display;
    NoMoonEventSearches searches;
    EventEnds ends;
    PassPresenter presenter(display);
    PassRunner pass(state, presenter, searches, ends);
    pass.berechnen({}, state.location);

    // "0123456789tAD" asks for 13 bodies, which the size check below relies on. `-fPls` prints
    // name, decimal longitude and daily speed.
    const auto decimals = decimalRows(swetest(m, {"-p0123456789tAD", "-fPls"}));
    // `-fPZ` prints sign, degrees, minutes and seconds. The pass's Sun, Moon and sidereal Moon
    // (`-sid1`) must match these truncated whole arcseconds exactly, not within a tolerance.
    const auto dms = dmsRows(swetest(m, {"-p01", "-fPZ"}));
    const auto sidereal = dmsRows(swetest(m, {"-p1", "-fPZ", "-sid1"}));
    // A bare `-p` lists no bodies, so only the house lines of the Placidus (P) cusps at this
    // longitude and latitude come back.
    const auto houses = decimalRows(
        swetest(m, {"-p", QStringLiteral("-house%1,%2,P").arg(m.lon).arg(m.lat), "-fPl"}));
    ASSERT_EQ(decimals.size(), 13u);

    const std::pair<Body, const char*> fourDecimalBodies[] = {
        {Body::merkur, "Mercury"},     {Body::venus, "Venus"},         {Body::mars, "Mars"},
        {Body::jupiter, "Jupiter"},    {Body::saturn, "Saturn"},       {Body::uranus, "Uranus"},
        {Body::neptun, "Neptune"},     {Body::pluto, "Pluto"},         {Body::chiron, "Chiron"},
        {Body::lilith, "mean Apogee"}, {Body::mondknoten, "true Node"}};
    for (const auto& [body, name] : fourDecimalBodies) {
        const auto& [lon, speed] = decimals.at(QString::fromLatin1(name));
        // swetest prints 7 decimals of a degree (0.00036"); our text keeps 0.0001".
        EXPECT_NEAR(pass.result()[body].angle.arcsec, lon * 3600, 0.001) << name;
        // The retrograde label must be "r" exactly when swetest's speed is negative, and a single
        // space otherwise.
        EXPECT_EQ(display.text(bodyInfo(body).retroLabel), speed < 0 ? "r" : " ") << name;
    }
    EXPECT_EQ(pass.result()[Body::sonne].angle.arcsec, dms.at("Sun"));
    EXPECT_EQ(pass.result()[Body::mond].angle.arcsec, dms.at("Moon"));
    EXPECT_EQ(pass.result()[Body::mondsideral].angle.arcsec, sidereal.at("Moon"));

    // Indexed 1 to 12 like the houses; element 0 stays unused.
    std::array<double, 13> cusps{};
    for (int i = 1; i <= 12; ++i) {
        // `arg(i, 2)` pads to width 2, giving the row names "house  1" to "house 12".
        cusps[i] = houses.at(QStringLiteral("house %1").arg(i, 2)).first * 3600;
        EXPECT_NEAR(pass.result().cusps[i].arcsec, cusps[i], 0.001) << "cusp " << i;
    }

    // The house of a body: the cusp interval (lower cusp included) that holds it, around the
    // circle.
    auto houseOf = [&](double b) {
        for (int i = 1; i <= 12; ++i) {
            const double lo = cusps[i];
            const double hi = cusps[i == 12 ? 1 : i + 1];
            // When the interval crosses 0°, for example lo 330° and hi 20°, a body at 5° passes
            // through `b < hi`. A position in no interval yields 0, which would be expected as
            // "(0)".
            if (lo <= hi ? (lo <= b && b < hi) : (b >= lo || b < hi)) return i;
        }
        return 0;
    };
    const std::pair<Body, const char*> houseLabels[] = {
        {Body::sonne, "hauspossonne"},   {Body::mond, "hausposmond"},
        {Body::merkur, "hausposmerkur"}, {Body::jupiter, "hausposjupiter"},
        {Body::pluto, "hauspospluto"},   {Body::mondknoten, "hausposmondknoten"},
        {Body::lilith, "hausposlilith"}};
    for (const auto& [body, label] : houseLabels) {
        EXPECT_EQ(display.text(label),
                  QStringLiteral("(%1)").arg(houseOf(pass.result()[body].angle.arcsec)))
            << label;
    }

    // Phase and nakshatra are checked only when the lookup returns one. Both are derived from
    // swetest's own truncated arcseconds, not from the pass.
    const auto phase = lunarPhaseOf(elongationOf(dms.at("Sun"), dms.at("Moon")));
    if (phase) EXPECT_EQ(display.text("Label7"), phase->name);
    const auto nakshatra = nakshatraOf(sidereal.at("Moon"));
    if (nakshatra) EXPECT_EQ(display.text("Label9"), nakshatra->name);
}

// Ten moments spread over 1900 to 2099 in both hemispheres, at the equator and the prime meridian,
// on the leap day 2044-02-29, and at the last second of a year.
INSTANTIATE_TEST_SUITE_P(
    Century, SwetestAgreement,
    testing::Values(Moment{1900, 1, 1, 0, 0, 0, 53.55, 9.99},        // Hamburg
                    Moment{1923, 7, 14, 6, 12, 45, -33.87, 151.21},  // Sydney
                    Moment{1950, 3, 21, 23, 59, 59, 40.71, -74.01},  // New York
                    Moment{1969, 7, 20, 20, 17, 40, 28.57, -80.65},
                    Moment{1987, 11, 5, 13, 30, 0, 64.15, -21.94},  // Reykjavik
                    Moment{2000, 1, 1, 12, 0, 0, 0.0, 0.0},
                    Moment{2026, 12, 16, 12, 34, 56, 53.55, 9.99},
                    Moment{2044, 2, 29, 4, 4, 4, -54.8, -68.3},    // Ushuaia
                    Moment{2071, 9, 9, 17, 45, 12, 19.08, 72.88},  // Mumbai
                    Moment{2099, 12, 31, 23, 59, 59, -65.9, 110.5}));

}  // namespace
}  // namespace kd

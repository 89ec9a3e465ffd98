// The day's almanac as a script sees it: kalvora-daily --almanac, checked against its JSON Schema
// (python3-jsonschema) and against swetest's figures.
#include <gtest/gtest.h>

#include "tests/common/process_run.h"
#include "tests/common/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

using kd::test::ProcessRun;
using ProgramRun = kd::test::ProcessRun;

ProcessRun runAlmanac(const QStringList& args, const QString& tz) {
    return kd::test::runProgram(QStringList{QStringLiteral("--almanac")} + args,
                                {.env = {{QStringLiteral("TZ"), tz}}, .timeoutMs = 120000});
}

// python3-jsonschema's verdict on the output: empty when it validates.
QString schemaProblems(const QByteArray& json) {
    const ProcessRun p = kd::test::runProcess(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import json, sys, jsonschema\n"
                        "schema = json.load(open(sys.argv[1]))\n"
                        "jsonschema.Draft202012Validator.check_schema(schema)\n"
                        "errors = list(jsonschema.Draft202012Validator(schema).iter_errors("
                        "json.load(sys.stdin)))\n"
                        "for e in errors: print(e.json_path, e.message)\n"
                        "sys.exit(1 if errors else 0)\n"),
         kd::test::sourcePath(QStringLiteral("docs/almanac.schema.json"))},
        {.input = json});
    if (!p.started) return QStringLiteral("python3 did not start");
    if (p.exitCode == 0) return {};
    return QString::fromUtf8(p.out + p.err);
}

TEST(AlmanacCli, HamburgInDecemberFollowsTheSchemaAndSwetest) {
    const ProgramRun run =
        runAlmanac({"--date", "2026-12-16", "--lat", "53.55", "--lon", "9.99"}, "Europe/Berlin");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(schemaProblems(run.out), QString());
    const QJsonObject a = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(a.value("date").toString(), QStringLiteral("2026-12-16"));
    // swetest -rise -b16.12.2026 -geopos9.99,53.55,0: rise 07:30:57.9, set 15:00:11.8 UT.
    EXPECT_EQ(a.value("sun").toObject().value("rise").toString(),
              QStringLiteral("2026-12-16T07:30:58Z"));
    EXPECT_EQ(a.value("sun").toObject().value("set").toString(),
              QStringLiteral("2026-12-16T15:00:12Z"));
    const QJsonArray hours = a.value("planetaryHours").toArray();
    ASSERT_EQ(hours.size(), 24);
    EXPECT_EQ(hours.first().toObject().value("start"), a.value("sun").toObject().value("rise"));
    EXPECT_EQ(hours.first().toObject().value("ruler").toString(), QStringLiteral("mercury"));
    EXPECT_EQ(hours.at(12).toObject().value("start"), a.value("sun").toObject().value("set"));
    // The next sunrise: swetest 17.12.2026 07:31:45.3.
    EXPECT_EQ(hours.last().toObject().value("end").toString(),
              QStringLiteral("2026-12-17T07:31:46Z"));
    // Each list starts with the value in force at local midnight (23:00 UT the day before).
    for (const char* list : {"tithi", "nakshatra", "yoga", "karana"}) {
        SCOPED_TRACE(list);
        const QJsonArray values = a.value(QLatin1String(list)).toArray();
        ASSERT_FALSE(values.isEmpty());
        EXPECT_LE(values.first().toObject().value("start").toString(),
                  QStringLiteral("2026-12-15T23:00:00Z"));
        EXPECT_GT(values.last().toObject().value("end").toString(),
                  QStringLiteral("2026-12-16T22:59:59Z"));
    }
}

TEST(AlmanacCli, PolarNightGivesNullsAndNoHours) {
    const ProgramRun run =
        runAlmanac({"--date", "2026-12-16", "--lat", "69.65", "--lon", "18.96"}, "Europe/Oslo");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(schemaProblems(run.out), QString());
    const QJsonObject a = QJsonDocument::fromJson(run.out).object();
    EXPECT_TRUE(a.value("sun").toObject().value("rise").isNull());
    EXPECT_TRUE(a.value("sun").toObject().value("set").isNull());
    EXPECT_TRUE(a.value("planetaryHours").toArray().isEmpty());
    // No vara and no windows without a sunrise, said as for the planetary hours.
    EXPECT_TRUE(a.value("vara").isNull());
    EXPECT_TRUE(a.value("muhurta").isNull());
    EXPECT_TRUE(a.value("choghadiya").toArray().isEmpty());
    EXPECT_EQ(a.value("sunrise").toString(), QStringLiteral("limb"));
}

// --sunrise moves every rise and set and what is counted from them; the convention is named.
TEST(AlmanacCli, TheSunriseConventionMovesTheDayAndItsWindows) {
    const struct {
        const char* convention;
        const char* rise;  // swetest -rise [-disccenter | -hindu] -b16.12.2026 -geopos9.99,53.55,0
        const char* set;
    } cases[] = {
        {"limb", "2026-12-16T07:30:58Z", "2026-12-16T15:00:12Z"},    // 07:30:57.9, 15:00:11.8
        {"centre", "2026-12-16T07:33:22Z", "2026-12-16T14:57:48Z"},  // 07:33:21.9, 14:57:47.8
        {"hindu", "2026-12-16T07:38:22Z", "2026-12-16T14:52:48Z"},   // 07:38:21.8, 14:52:47.9
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.convention);
        const ProgramRun run = runAlmanac(
            {"--date", "2026-12-16", "--lat", "53.55", "--lon", "9.99", "--sunrise", c.convention},
            "Europe/Berlin");
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(schemaProblems(run.out), QString());
        const QJsonObject a = QJsonDocument::fromJson(run.out).object();
        EXPECT_EQ(a.value("sunrise").toString(), QLatin1String(c.convention));
        EXPECT_EQ(a.value("sun").toObject().value("rise").toString(), QLatin1String(c.rise));
        EXPECT_EQ(a.value("sun").toObject().value("set").toString(), QLatin1String(c.set));
        EXPECT_EQ(a.value("planetaryHours").toArray().first().toObject().value("start").toString(),
                  QLatin1String(c.rise));
        // A Wednesday: Mercury's vara; the day's choghadiya begin with Labh, the night's with
        // Udveg; Rahu kalam is the fifth eighth of the day, Abhijit the eighth fifteenth.
        EXPECT_EQ(a.value("vara").toObject().value("index").toInt(), 3);
        EXPECT_EQ(a.value("vara").toObject().value("ruler").toString(), QStringLiteral("mercury"));
        const QJsonArray chog = a.value("choghadiya").toArray();
        ASSERT_EQ(chog.size(), 16);
        EXPECT_EQ(chog.at(0).toObject().value("start").toString(), QLatin1String(c.rise));
        EXPECT_EQ(chog.at(0).toObject().value("name").toString(), QStringLiteral("labh"));
        EXPECT_TRUE(chog.at(0).toObject().value("auspicious").toBool());
        EXPECT_EQ(chog.at(8).toObject().value("start").toString(), QLatin1String(c.set));
        EXPECT_EQ(chog.at(8).toObject().value("name").toString(), QStringLiteral("udveg"));
        EXPECT_FALSE(chog.at(8).toObject().value("auspicious").toBool());
        const QJsonObject windows = a.value("muhurta").toObject();
        EXPECT_EQ(windows.value("rahuKalam").toObject().value("start"),
                  chog.at(4).toObject().value("start"));
        EXPECT_EQ(windows.value("rahuKalam").toObject().value("end"),
                  chog.at(4).toObject().value("end"));
        EXPECT_LT(windows.value("abhijit").toObject().value("start").toString(),
                  windows.value("abhijit").toObject().value("end").toString());
        EXPECT_LT(windows.value("brahma").toObject().value("end").toString(),
                  QLatin1String(c.rise));
    }
}

TEST(AlmanacCli, BadInputAndDaysOutsideTheEphemeris) {
    const struct {
        QStringList args;
        int exitCode;
        const char* mentions;
    } cases[] = {
        {{"--date", "2027-02-30", "--lat", "53.55", "--lon", "9.99"}, 2, "2027-02-30"},
        {{"--date", "16.12.2026", "--lat", "53.55", "--lon", "9.99"}, 2, "16.12.2026"},
        {{"--date", "2026-12-16", "--lat", "53.55"}, 2, "--lon"},
        {{"--date", "2026-12-16", "--lat", "95", "--lon", "9.99"}, 2, "95"},
        {{"--date", "2026-12-16", "--lat", "53.55", "--lon", "9.99", "--sunrise", "center"},
         2,
         "center"},
        {{"--date", "1700-01-01", "--lat", "53.55", "--lon", "9.99"}, 3, "Ephemeriden"},
        {{"--date", "2400-06-01", "--lat", "53.55", "--lon", "9.99"}, 3, "Ephemeriden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = runAlmanac(c.args, QStringLiteral("Europe/Berlin"));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.errText().count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(run.errText().contains(QLatin1String(c.mentions))) << run.err.toStdString();
    }
}

// Samoa skipped 30 December 2011 (tz database: Pacific/Apia went from -10 to +14 at its
// start): that day has no hours and is refused, the day after is an almanac. Near the start of the
// ephemeris files (1800-01-01 00:00 TT) the message names their span once and says why days
// inside it are refused: the searches start up to three days before the day.
TEST(AlmanacCli, DaysThatDoNotExistOrReachBeyondTheFiles) {
    const struct {
        QStringList args;
        const char* tz;
        int exitCode;
        const char* mentions;
    } cases[] = {
        {{"--date", "2011-12-30", "--lat", "-13.83", "--lon", "-171.76"},
         "Pacific/Apia",
         2,
         "2011-12-30"},
        {{"--date", "2011-12-31", "--lat", "-13.83", "--lon", "-171.76"}, "Pacific/Apia", 0, ""},
        {{"--date", "2011-12-30", "--lat", "-13.83", "--lon", "-171.76"}, "Europe/Berlin", 0, ""},
        {{"--date", "1800-01-02", "--lat", "53.55", "--lon", "9.99"},
         "Europe/Berlin",
         3,
         "drei Tage vor dem Tag"},
        {{"--date", "2399-12-30", "--lat", "53.55", "--lon", "9.99"},
         "Europe/Berlin",
         3,
         "drei Tage nach ihm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString() + " " + c.tz);
        const ProgramRun run = runAlmanac(c.args, QString::fromLatin1(c.tz));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        if (c.exitCode == 0) {
            EXPECT_TRUE(schemaProblems(run.out).isEmpty());
            continue;
        }
        EXPECT_TRUE(run.out.isEmpty());
        const QString err = run.errText();
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.mentions))) << err.toStdString();
        EXPECT_FALSE(err.contains(QLatin1String("geht heute nicht")));
        // The span of the files, once.
        EXPECT_LE(err.count(QLatin1String("reichen von")), 1) << err.toStdString();
        EXPECT_LE(err.count(QLatin1String("Ordner")), 1) << err.toStdString();
    }
}

// The setting [Almanach] vocKlassisch in the user's settings file limits the planets.
TEST(AlmanacCli, ClassicalVoidOfCourseSettingIsRead) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QDir(config.path()).mkpath(QStringLiteral("kalvora-daily"));
    QFile file(config.path() + QStringLiteral("/kalvora-daily/kalvora-daily.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Almanach]\nvocKlassisch=true\n");
    file.close();
    // 2020-06-06: an outer planet makes the Moon's last aspect in its sign; without it the
    // Moon is void of course from the evening before (swetest-independent figures are in the
    // ephemeris tests).
    QByteArray outputs[2];
    for (int classical = 0; classical < 2; ++classical) {
        qputenv("XDG_CONFIG_HOME", classical ? config.path().toUtf8() : QByteArray("/nonexistent"));
        const ProgramRun run =
            runAlmanac({"--date", "2020-06-06", "--lat", "53.55", "--lon", "9.99"},
                       QStringLiteral("Europe/Berlin"));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonArray voids =
            QJsonDocument::fromJson(run.out).object().value("voidOfCourse").toArray();
        ASSERT_FALSE(voids.isEmpty());
        outputs[classical] = QJsonDocument(voids).toJson(QJsonDocument::Compact);
    }
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_NE(outputs[0], outputs[1]);
}

// A value of [Almanach] vocKlassisch other than true or false ("nein" once switched the classical
// rule on) is named once on stderr, and the almanac and the calendar count every planet as
// without the file.
TEST(AlmanacCli, ABadClassicalVoidSettingIsNamedOnceAndTheModernRuleHolds) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QDir(config.path()).mkpath(QStringLiteral("kalvora-daily"));
    const QString path = config.path() + QStringLiteral("/kalvora-daily/kalvora-daily.conf");
    const QStringList modes[] = {
        {"--almanac", "--date", "2020-06-06", "--lat", "53.55", "--lon", "9.99"},
        {"--calendar", "--from", "2020-06-05", "--days", "3", "--kinds", "voc", "--format", "json"},
    };
    for (const QStringList& args : modes) {
        QByteArray outputs[2];
        for (const char* value : {"false", "nein"}) {
            SCOPED_TRACE(args.first().toStdString() + " " + value);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("[Almanach]\nvocKlassisch=") + value + '\n');
            file.close();
            const ProcessRun run = kd::test::runProgram(
                args,
                {.env = {{QStringLiteral("XDG_CONFIG_HOME"), config.path()}}, .timeoutMs = 120000});
            ASSERT_EQ(run.exitCode, 0) << run.describe();
            const bool bad = QByteArray(value) == "nein";
            EXPECT_EQ(run.errText().count(QStringLiteral("[Almanach] vocKlassisch=nein")),
                      bad ? 1 : 0)
                << run.describe();
            EXPECT_EQ(run.errText().isEmpty(), !bad) << run.describe();
            outputs[bad ? 1 : 0] = run.out;
        }
        EXPECT_FALSE(outputs[0].isEmpty());
        EXPECT_EQ(outputs[0], outputs[1]);
    }
}

}  // namespace

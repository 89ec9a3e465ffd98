// The house system and the ayanamsa as a script chooses them: --houses and --ayanamsa, and the
// [Berechnung] group of the settings file, for the headless mode.
#include "tests/common/process_run.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Holds what a run left behind. The exit code stays -1 unless the run sets it. The JSON object is
// empty whenever stdout is not a JSON object, which the refusal tests rely on.
struct Outcome {
    int exitCode = -1;
    QJsonObject json;
    QString err;
};

// Each test gets a fresh temporary directory as XDG_CONFIG_HOME, so the program reads only the
// settings file the test writes. The directory goes away with the fixture.
class CalculationChoice : public testing::Test {
  protected:
    // An ASSERT in SetUp stops the test before its body when no temporary directory could be made.
    void SetUp() override { ASSERT_TRUE(configHome.isValid()); }

    // The file may not exist. The first test removes it before each case and writes it only when
    // the case has text.
    QString settingsFile() const {
        return configHome.path() + QStringLiteral("/kalvora-daily/kalvora-daily.conf");
    }

    // mkpath is needed on the first write. QFile's WriteOnly truncates, so each call replaces the
    // whole file. The file is closed when f leaves scope, before any run reads it.
    void writeSettings(const QByteArray& text) {
        QDir().mkpath(configHome.path() + QStringLiteral("/kalvora-daily"));
        QFile f(settingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Each option once: a repeated one is refused.
    Outcome run(const QStringList& extra, const QString& latitude = QStringLiteral("53.55")) {
        // The moment and longitude are fixed. Only the latitude varies, so the polar test can move
        // beyond the circle. The options in extra come after these and must not repeat them.
        const QStringList args = {"--json", "--ut", "2026-12-16 12:34:56", "--lat", latitude,
                                  "--lon",  "9.99"};
        // Only XDG_CONFIG_HOME is set for the child, pointing it at this test's directory.
        const kd::test::ProcessRun p = kd::test::runProgram(args + extra, {.env = ownSettings()});
        // A non-JSON stdout becomes an empty object rather than a failure, so callers check
        // json.isEmpty().
        return {p.exitCode, QJsonDocument::fromJson(p.out).object(), p.errText()};
    }

    // The settings file of this test, nowhere else.
    QList<std::pair<QString, QString>> ownSettings() const {
        return {{QStringLiteral("XDG_CONFIG_HOME"), configHome.path()}};
    }

    QTemporaryDir configHome;
};

// The option wins over the file, the file over the defaults; the JSON names what was used.
TEST_F(CalculationChoice, OptionsThenSettingsFileThenDefaults) {
    // houseSystem, ayanamsa and ayanamsaName are what the JSON must report for the given file and
    // options.
    struct Case {
        const char* file;  // empty: no file
        QStringList options;
        const char* houseSystem;
        int ayanamsa;
        const char* ayanamsaName;
    };
    // The rows show the order one setting at a time. The fourth row's --houses C beats the file's
    // R while the file's 27 still stands. The fifth row has the file's house system with the
    // option's ayanamsa. The first row gives the defaults: Placidus and number 1.
    const Case cases[] = {
        {"", {}, "Placidus", 1, "Lahiri"},
        {"", {"--houses", "K", "--ayanamsa", "0"}, "Koch", 0, "Fagan/Bradley"},
        {"[Berechnung]\nhausSystem=R\nayanamsa=27\n", {}, "Regiomontanus", 27, "True Citra"},
        {"[Berechnung]\nhausSystem=R\nayanamsa=27\n",
         {"--houses", "C"},
         "Campanus",
         27,
         "True Citra"},
        {"[Berechnung]\nhausSystem=R\n", {"--ayanamsa", "3"}, "Regiomontanus", 3, "Raman"},
        // swetest's second letter of the equal houses.
        {"", {"--houses", "E"}, "equal", 1, "Lahiri"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.options.join(' ').toStdString());
        // The file is removed first so a previous case's file cannot leak into this one. *c.file
        // is false only for the empty string.
        QFile::remove(settingsFile());
        if (*c.file) writeSettings(c.file);
        const Outcome r = run(c.options);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        // A valid choice, from either source, must leave stderr empty.
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        EXPECT_EQ(r.json["houseSystem"].toString(), QLatin1String(c.houseSystem));
        const QJsonObject ayanamsa = r.json["ayanamsa"].toObject();
        EXPECT_EQ(ayanamsa["number"].toInt(), c.ayanamsa);
        EXPECT_EQ(ayanamsa["name"].toString(), QLatin1String(c.ayanamsaName));
    }
}

// Beyond the polar circle the JSON names the fallback, not the choice.
TEST_F(CalculationChoice, TheFallbackIsNamed) {
    // At 69.65 degrees north, Koch is asked for but Porphyry is reported.
    const Outcome r = run({"--houses", "K"}, QStringLiteral("69.65"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.json["houseSystem"].toString(), QStringLiteral("Porphyry"));
}

TEST_F(CalculationChoice, BadOptionValuesEndWithExitTwoAndOneLine) {
    // The house letters cover unknown, two letters, empty, lower case and non-ASCII. The ayanamsa
    // values cover beyond the table, negative, a name, a decimal, empty and a leading space.
    const QStringList cases[] = {
        {"--houses", "Z"},    {"--houses", "PK"},       {"--houses", ""},
        {"--houses", "p"},    {"--houses", "Ä"},        {"--ayanamsa", "47"},
        {"--ayanamsa", "-1"}, {"--ayanamsa", "Lahiri"}, {"--ayanamsa", "1.0"},
        {"--ayanamsa", ""},   {"--ayanamsa", "255"},    {"--ayanamsa", " 1"},
    };
    for (const QStringList& options : cases) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const Outcome r = run(options);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.json.isEmpty());
        // One newline means the whole complaint is a single line. options.first() is the option's
        // name, which the message must contain.
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(options.first())) << r.err.toStdString();
    }
}

// The moon calendar's nakshatra changes follow the ayanamsa as the window's search does.
TEST_F(CalculationChoice, TheMoonCalendarTakesTheAyanamsa) {
    // Runs three days of the calendar with this test's settings. It gathers the UT of each
    // nakshatra entry in output order and returns them with the exit code.
    auto nakshatraTimes = [this](const QStringList& extra) {
        const kd::test::ProcessRun p = kd::test::runProgram(
            QStringList{"--calendar", "--from", "2027-01-01", "--days", "3", "--format", "json"} +
                extra,
            {.env = ownSettings()});
        QStringList times;
        for (const QJsonValue& v : QJsonDocument::fromJson(p.out).array()) {
            if (v["kind"].toString() == QLatin1String("nakshatra")) times << v["ut"].toString();
        }
        return std::pair{p.exitCode, times};
    };
    const auto [lahiriCode, lahiri] = nakshatraTimes({});
    const auto [faganCode, fagan] = nakshatraTimes({"--ayanamsa", "0"});
    ASSERT_EQ(lahiriCode, 0);
    ASSERT_EQ(faganCode, 0);
    ASSERT_FALSE(lahiri.isEmpty());
    ASSERT_FALSE(fagan.isEmpty());
    // Ayanamsa 0 against the default 1 must move the first nakshatra change. Otherwise the later
    // comparisons would prove nothing.
    EXPECT_NE(lahiri.first(), fagan.first());
    writeSettings("[Berechnung]\nayanamsa=0\n");
    EXPECT_EQ(nakshatraTimes({}).second, fagan) << "the settings file decides without the option";
    // A bad option is refused with exit 2 even though the file holds a valid value.
    EXPECT_EQ(nakshatraTimes({"--ayanamsa", "Z"}).first, 2);
}

// The zodiac of the Moon's elements: --zodiac over [Mondkalender] tierkreis over tropical; a
// value in the file the program does not know is said once and tropical used.
TEST_F(CalculationChoice, TheMoonCalendarTakesTheZodiac) {
    // Every entry that is not "sign" counts as an element, since only those two kinds are asked
    // for. The EXPECT checks each run's exit code, and stderr is returned for the fallback case.
    auto elementTimes = [this](const QStringList& extra) {
        const kd::test::ProcessRun p =
            kd::test::runProgram(QStringList{"--calendar", "--from", "2027-01-01", "--days", "7",
                                             "--format", "json", "--kinds", "sign,element"} +
                                     extra,
                                 {.env = ownSettings()});
        QStringList signs, elements;
        for (const QJsonValue& v : QJsonDocument::fromJson(p.out).array()) {
            (v["kind"].toString() == QLatin1String("sign") ? signs : elements)
                << v["ut"].toString();
        }
        EXPECT_EQ(p.exitCode, 0) << p.errText().toStdString();
        return std::tuple{signs, elements, p.errText()};
    };
    // In the tropical zodiac the element changes exactly when the sign does, so the two lists
    // match.
    const auto [signs, tropical, quiet] = elementTimes({});
    ASSERT_FALSE(signs.isEmpty());
    EXPECT_EQ(tropical, signs);
    EXPECT_TRUE(quiet.isEmpty()) << quiet.toStdString();
    const QStringList sidereal = std::get<1>(elementTimes({"--zodiac", "sidereal"}));
    ASSERT_FALSE(sidereal.isEmpty());
    EXPECT_NE(sidereal.first(), signs.first());
    writeSettings("[Mondkalender]\ntierkreis=sidereal\n");
    EXPECT_EQ(std::get<1>(elementTimes({})), sidereal) << "the file decides without the option";
    EXPECT_EQ(std::get<1>(elementTimes({"--zodiac", "tropical"})), signs);
    // "siderisch" is not a known value. Tropical is used and exactly one stderr line names the
    // group.
    writeSettings("[Mondkalender]\ntierkreis=siderisch\n");
    const auto [unused, fallback, said] = elementTimes({});
    EXPECT_EQ(fallback, signs);
    EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("[Mondkalender]"))) << said.toStdString();
}

// A value in the file the library does not know: said once, the default used, the file kept.
TEST_F(CalculationChoice, BadSettingsFileValuesAreReportedAndLeftAlone) {
    // problems is the expected number of stderr lines, one for each bad key.
    struct Case {
        const char* file;
        const char* houseSystem;
        int ayanamsa;
        int problems;
    };
    // A good key survives next to a bad one: K with 99 gives Koch and 1. ZZ with -3 gives two
    // lines. A key under [Almanach] is ignored, so W from [Berechnung] applies with no complaint.
    const Case cases[] = {
        {"[Berechnung]\nhausSystem=Z\nayanamsa=5\n", "Placidus", 5, 1},
        {"[Berechnung]\nhausSystem=Placidus\n", "Placidus", 1, 1},
        {"[Berechnung]\nhausSystem=\n", "Placidus", 1, 1},
        {"[Berechnung]\nhausSystem=K\nayanamsa=99\n", "Koch", 1, 1},
        {"[Berechnung]\nayanamsa=Lahiri\n", "Placidus", 1, 1},
        {"[Berechnung]\nayanamsa=1,5\n", "Placidus", 1, 1},
        {"[Berechnung]\nhausSystem=ZZ\nayanamsa=-3\n", "Placidus", 1, 2},
        {"[Almanach]\nhausSystem=Z\n[Berechnung]\nhausSystem=W\n", "equal/ whole sign", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeSettings(c.file);
        const Outcome r = run({});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.json["houseSystem"].toString(), QLatin1String(c.houseSystem));
        EXPECT_EQ(r.json["ayanamsa"].toObject()["number"].toInt(), c.ayanamsa);
        EXPECT_EQ(r.err.count(u'\n'), c.problems) << r.err.toStdString();
        // Any complaint must name the [Berechnung] group.
        if (c.problems > 0)
            EXPECT_TRUE(r.err.contains(QStringLiteral("[Berechnung]"))) << r.err.toStdString();
        // Reading the file back byte for byte shows the program reports bad values without
        // rewriting them.
        QFile f(settingsFile());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(c.file)) << "the file stays as it was";
    }
}

}  // namespace

// The user's settings file as the program reads and keeps it: every group and key with its
// meaning, the defaults where the file is silent, one report for each value it cannot use.
#include "app/settings/user_settings_file.h"
#include "app/settings/setting_keys.h"
#include "app/settings/settings_file.h"
#include "tests/common/marking_translator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace kd {
namespace {

struct SettingsFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("kalvora-daily.conf"));

    void write(const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray text() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

QString joined(const QStringList& lines) {
    return lines.join(QLatin1Char('\n'));
}

// A file as the program has always written it (Qt's INI form: groups and keys in order, a blank
// line between groups), every group with values other than the defaults, and a group of another
// program beside them.
constexpr char kEveryGroup[] =
    "[Almanach]\nvocKlassisch=true\n\n"
    "[Berechnung]\nayanamsa=27\nhausSystem=W\n\n"
    "[Erinnerungen]\nnakshatra=false\nphase=true\nsign=true\nsunrise=true\nsunset=false\n"
    "vocEnd=true\nvocStart=false\nvorlaufMinuten=1440\n\n"
    "[Fremd]\nschluessel=wert\n";

UserSettings everyGroupValue() {
    UserSettings s;
    s.almanac.vocClassical = true;
    s.calculation.houseSystem = 'W';
    s.calculation.ayanamsa = 27;
    s.alerts.set(Alert{EventKind::Sign}, true);
    s.alerts.set(Alert{EventKind::Phase}, true);
    s.alerts.set(Alert{EventKind::Voc, EventEdge::End}, true);
    s.alerts.set(Alert{EventKind::Sunrise}, true);
    s.alerts.leadMinutes = 1440;
    return s;
}

TEST(UserSettingsFile, TheKeyTableNamesEveryKeyOfTheFileWithItsDefault) {
    const QStringList expected = {"Berechnung/hausSystem=P",     "Berechnung/ayanamsa=1",
                                  "Almanach/vocKlassisch=false", "Almanach/sonnenaufgang=limb",
                                  "Erinnerungen/sign=false",     "Erinnerungen/nakshatra=false",
                                  "Erinnerungen/phase=false",    "Erinnerungen/vocStart=false",
                                  "Erinnerungen/vocEnd=false",   "Erinnerungen/sunrise=false",
                                  "Erinnerungen/sunset=false",   "Erinnerungen/vorlaufMinuten=0"};
    QStringList table;
    QStringList written;
    for (const SettingKey& key : settingKeys()) {
        table << key.group + '/' + key.key + '=' + key.defaultText;
        // What the program uses without a file is what the table calls the default.
        written << key.group + '/' + key.key + '=' + key.text(UserSettings{});
    }
    EXPECT_EQ(table, expected);
    EXPECT_EQ(written, expected);
}

TEST(UserSettingsFile, WithoutTheFileOrItsGroupsEverythingIsDefault) {
    SettingsFile f;
    UserSettingsReading reading = readUserSettings(f.path);
    EXPECT_EQ(reading.settings, UserSettings{});
    EXPECT_TRUE(reading.problems.empty());
    f.write("[Fremd]\nsign=true\nhausSystem=W\n");
    reading = readUserSettings(f.path);
    EXPECT_EQ(reading.settings, UserSettings{});
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_FALSE(QFile::exists(f.dir.filePath(QStringLiteral("kalvora-daily.conf.lock"))));
}

// A stored file reads as it always meant; written back, it holds the same keys with the same
// values, and another group of the file stays as it was.
TEST(UserSettingsFile, EveryGroupRoundTripsThroughTheFile) {
    SettingsFile stored;
    stored.write(kEveryGroup);
    const UserSettingsReading reading = readUserSettings(stored.path);
    EXPECT_TRUE(reading.problems.empty()) << joined(reading.problemTexts()).toStdString();
    EXPECT_EQ(reading.settings, everyGroupValue());

    SettingsFile written;
    written.write("[Fremd]\nschluessel=wert\n");
    QString error;
    ASSERT_TRUE(writeUserSettings(written.path, reading.settings, &error)) << error.toStdString();
    EXPECT_EQ(written.text().toStdString(), std::string(kEveryGroup));
    EXPECT_EQ(readUserSettings(written.path).settings, everyGroupValue());

    // The defaults, written, read back as the defaults.
    SettingsFile defaults;
    ASSERT_TRUE(writeUserSettings(defaults.path, UserSettings{}, &error));
    EXPECT_EQ(readUserSettings(defaults.path).settings, UserSettings{});
    EXPECT_TRUE(defaults.text().contains("hausSystem=P\n")) << defaults.text().toStdString();
}

// A file with comment lines or a byte-order mark, as people write them: read as the settings it
// holds, without a report; a save keeps every comment (the mark goes) and reports success, and
// the file reads back as saved.
TEST(UserSettingsFile, CommentsAndAByteOrderMarkAreReadAndKeptThroughASave) {
    struct Case {
        const char* name;
        QByteArray text;
        QList<QByteArray> keptLines;
    };
    const Case cases[] = {
        {"hash comment on top",
         "# Kalvora Daily\n[Berechnung]\nhausSystem=W\nayanamsa=27\n[Erinnerungen]\nsign=true\n",
         {"# Kalvora Daily\n[Almanach]"}},
        {"byte-order mark",
         "\xEF\xBB\xBF[Berechnung]\nhausSystem=W\nayanamsa=27\n[Erinnerungen]\nsign=true\n",
         {}},
        {"mark, comments everywhere, one like a key",
         "\xEF\xBB\xBF; Einstellungen\n[Berechnung]\n# hausSystem=K\nhausSystem=W\n"
         "ayanamsa=27\n[Erinnerungen]\n  # sign=false\nsign=true\n",
         {"; Einstellungen\n[Almanach]", "[Berechnung]\n# hausSystem=K\n",
          "[Erinnerungen]\n  # sign=false\n"}},
    };
    UserSettings held;
    held.calculation.houseSystem = 'W';
    held.calculation.ayanamsa = 27;
    held.alerts.set(Alert{EventKind::Sign}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFile f;
        f.write(c.text);
        const UserSettingsReading reading = readUserSettings(f.path);
        EXPECT_TRUE(reading.problems.empty()) << joined(reading.problemTexts()).toStdString();
        EXPECT_EQ(reading.settings, held);

        UserSettings next = reading.settings;
        next.almanac.vocClassical = true;
        next.alerts.leadMinutes = 10;
        QString error;
        ASSERT_TRUE(writeUserSettings(f.path, next, &error)) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        const QByteArray saved = f.text();
        EXPECT_FALSE(saved.startsWith("\xEF\xBB\xBF"));
        for (const QByteArray& kept : c.keptLines)
            EXPECT_TRUE(saved.contains(kept)) << saved.toStdString();
        EXPECT_TRUE(saved.contains("vorlaufMinuten=10\n")) << saved.toStdString();
        const UserSettingsReading again = readUserSettings(f.path);
        EXPECT_TRUE(again.problems.empty()) << joined(again.problemTexts()).toStdString();
        EXPECT_EQ(again.settings, next);
        // A second save changes nothing more: the comments are not doubled.
        ASSERT_TRUE(writeUserSettings(f.path, next, &error));
        EXPECT_EQ(f.text(), saved);
    }
}

// A save that cannot be done leaves the file as it was, byte for byte, and says so: a broken
// file (Qt would write back only what it understood of it) and a folder in the file's place.
TEST(UserSettingsFile, AFailedSaveLeavesTheFileAsItWas) {
    SettingsFile broken;
    const QByteArray text = "# mine\n[Berechnung\nhausSystem=W\n[Fremd]\nwichtig=ja\n";
    broken.write(text);
    QString error;
    EXPECT_FALSE(writeUserSettings(broken.path, UserSettings{}, &error));
    EXPECT_TRUE(error.contains(broken.path)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("fehlerhaft"))) << error.toStdString();
    EXPECT_EQ(broken.text(), text);
    EXPECT_EQ(QDir(broken.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("kalvora-daily.conf")});

    // A line Qt cannot read makes the file broken for reading too.
    SettingsFile stray;
    stray.write("[Berechnung]\nhausSystem=W\nkein Schlüssel\n");
    EXPECT_EQ(readUserSettings(stray.path).settings, UserSettings{});
    EXPECT_FALSE(readUserSettings(stray.path).problems.empty());
}

// Where permissions hold (not for root), a folder that cannot be written keeps the old file.
TEST(UserSettingsFile, AFileInAFolderThatCannotBeWrittenStaysAsItWas) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    SettingsFile f;
    const QByteArray text = "# mine\n[Berechnung]\nhausSystem=W\n";
    f.write(text);
    ASSERT_TRUE(QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    QString error;
    const bool saved = writeUserSettings(f.path, UserSettings{}, &error);
    QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains(f.path)) << error.toStdString();
    EXPECT_EQ(f.text(), text);
}

struct BadValue {
    const char* group;
    const char* line;
    const char* mention;  // what the one report says
};

// Each bad value is reported once and its default stands; the good keys beside it stay.
TEST(UserSettingsFile, ABadValueOfAnyKeyIsReportedOnceAndItsDefaultUsed) {
    const BadValue cases[] = {
        {"Berechnung", "hausSystem=Z", "Häusersystem \"Z\""},
        {"Berechnung", "hausSystem=PK", "Häusersystem \"PK\""},
        {"Berechnung", "hausSystem=P,K", "Häusersystem \"P,K\""},
        {"Berechnung", "hausSystem=", "Häusersystem \"\""},
        {"Berechnung", "ayanamsa=Mond", "Ayanamsa \"Mond\""},
        {"Berechnung", "ayanamsa=-1", "Ayanamsa \"-1\""},
        {"Berechnung", "ayanamsa=9999", "Ayanamsa \"9999\""},
        {"Berechnung", "ayanamsa=1.5", "Ayanamsa \"1.5\""},
        // A typed value is not the text it turns into.
        {"Berechnung", "hausSystem=@ByteArray(W)", "Häusersystem \"W\""},
        {"Berechnung", "ayanamsa=@ByteArray(27)", "Ayanamsa \"27\""},
        {"Erinnerungen", "sign=yes", "sign=yes"},
        {"Erinnerungen", "sign=1", "sign=1"},
        {"Erinnerungen", "nakshatra=TRUE", "nakshatra=TRUE"},  // written in lower case only
        {"Erinnerungen", "phase=", "phase="},
        {"Erinnerungen", "vocStart=true,false", "vocStart=true,false"},
        {"Erinnerungen", "vocEnd=\"true, false\"", "vocEnd="},
        {"Erinnerungen", "sunset=\"\"", "sunset="},
        {"Erinnerungen", "vorlaufMinuten=-1", "vorlaufMinuten=-1"},
        {"Erinnerungen", "vorlaufMinuten=1441", "vorlaufMinuten=1441"},
        {"Erinnerungen", "vorlaufMinuten=15.5", "vorlaufMinuten=15.5"},
        {"Erinnerungen", "vorlaufMinuten=zehn", "vorlaufMinuten=zehn"},
        {"Erinnerungen", "vorlaufMinuten=", "vorlaufMinuten="},
        {"Erinnerungen", "vorlaufMinuten=99999999999", "vorlaufMinuten=99999999999"},
        {"Erinnerungen", "vorlaufMinuten=10,20", "vorlaufMinuten=10,20"},
    };
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.line);
        SettingsFile f;
        // One good key in every group beside the bad one.
        const bool badAyanamsa = QByteArray(c.line).startsWith("ayanamsa");
        QByteArray text = QByteArray("[Almanach]\nvocKlassisch=true\n[Berechnung]\n") +
                          (badAyanamsa ? "hausSystem=K\n" : "ayanamsa=3\n") +
                          "[Erinnerungen]\nsunrise=true\n";
        text.replace(QByteArray("[") + c.group + "]\n",
                     QByteArray("[") + c.group + "]\n" + c.line + '\n');
        f.write(text);
        const UserSettingsReading reading = readUserSettings(f.path);
        UserSettings expected;
        expected.almanac.vocClassical = true;
        if (badAyanamsa) {
            expected.calculation.houseSystem = 'K';
        } else {
            expected.calculation.ayanamsa = 3;
        }
        expected.alerts.set(Alert{EventKind::Sunrise}, true);
        EXPECT_EQ(reading.settings, expected);
        ASSERT_EQ(reading.problems.size(), 1u) << joined(reading.problemTexts()).toStdString();
        EXPECT_EQ(reading.problems[0].group, QLatin1String(c.group));
        EXPECT_TRUE(reading.problems[0].text.contains(QString::fromUtf8(c.mention)))
            << reading.problems[0].text.toStdString();
        EXPECT_EQ(reading.problemsIn(QLatin1String(c.group)).size(), 1);
        // Reading leaves the file as it was.
        EXPECT_EQ(f.text(), text);
    }
}

// [Almanach] vocKlassisch is a switch as those of the alerts: "true" or "false" only. Any other
// text is no choice: it is reported once, naming the key, and the rule stays the modern one.
TEST(UserSettingsFile, TheClassicalVoidRuleTakesOnlyTrueOrFalse) {
    const std::pair<const char*, bool> taken[] = {{"true", true}, {"false", false}};
    for (const auto& [value, on] : taken) {
        SCOPED_TRACE(value);
        SettingsFile f;
        f.write(QByteArray("[Almanach]\nvocKlassisch=") + value + '\n');
        const UserSettingsReading reading = readUserSettings(f.path);
        EXPECT_EQ(reading.settings.almanac.vocClassical, on);
        EXPECT_TRUE(reading.problems.empty()) << joined(reading.problemTexts()).toStdString();
    }
    const char* refused[] = {
        "nein", "no",   "off",   "ja", "yes",  "on",         "1",
        "0",    "TRUE", "False", "",   "\"\"", "true,false", "@ByteArray(true)"};
    for (const char* value : refused) {
        SCOPED_TRACE(value);
        SettingsFile f;
        f.write(QByteArray("[Almanach]\nvocKlassisch=") + value + "\n[Berechnung]\nhausSystem=W\n");
        const UserSettingsReading reading = readUserSettings(f.path);
        EXPECT_FALSE(reading.settings.almanac.vocClassical);
        EXPECT_EQ(reading.settings.calculation.houseSystem, 'W');
        ASSERT_EQ(reading.problems.size(), 1u) << joined(reading.problemTexts()).toStdString();
        EXPECT_EQ(reading.problems[0].group, QStringLiteral("Almanach"));
        EXPECT_TRUE(reading.problems[0].text.contains(QStringLiteral("[Almanach] vocKlassisch")))
            << reading.problems[0].text.toStdString();
        EXPECT_TRUE(reading.problems[0].text.contains(f.path));
    }
}

// [Almanach] sonnenaufgang names one of three conventions by its word; any other text is
// reported once, naming the key, and the upper limb stays in force.
TEST(UserSettingsFile, TheSunriseConventionTakesOnlyItsThreeWords) {
    const std::pair<const char*, SunriseConvention> taken[] = {
        {"limb", SunriseConvention::limb},
        {"centre", SunriseConvention::centre},
        {"hindu", SunriseConvention::hindu},
        {" hindu ", SunriseConvention::hindu}};
    for (const auto& [value, convention] : taken) {
        SCOPED_TRACE(value);
        SettingsFile f;
        f.write(QByteArray("[Almanach]\nsonnenaufgang=") + value + '\n');
        const UserSettingsReading reading = readUserSettings(f.path);
        EXPECT_EQ(reading.settings.almanac.sunrise, convention);
        EXPECT_TRUE(reading.problems.empty()) << joined(reading.problemTexts()).toStdString();
    }
    for (const char* value : {"center", "Hindu", "LIMB", "", "limb,hindu", "@ByteArray(hindu)"}) {
        SCOPED_TRACE(value);
        SettingsFile f;
        f.write(QByteArray("[Almanach]\nsonnenaufgang=") + value + "\nvocKlassisch=true\n");
        const UserSettingsReading reading = readUserSettings(f.path);
        EXPECT_EQ(reading.settings.almanac.sunrise, SunriseConvention::limb);
        EXPECT_TRUE(reading.settings.almanac.vocClassical);
        ASSERT_EQ(reading.problems.size(), 1u) << joined(reading.problemTexts()).toStdString();
        EXPECT_TRUE(reading.problems[0].text.contains(QStringLiteral("[Almanach] sonnenaufgang")))
            << reading.problems[0].text.toStdString();
    }
}

// A file whose form Qt cannot read ("[Berechnung" without its bracket) leaves every setting at
// its default; the calculation says so, and so do the alerts, which stay off.
TEST(UserSettingsFile, ABrokenFileGivesTheDefaultsAndSaysSoForEachPart) {
    SettingsFile f;
    const QByteArray text = "[Berechnung\nhausSystem=W\n[Erinnerungen]\nsign=true\n";
    f.write(text);
    const UserSettingsReading reading = readUserSettings(f.path);
    EXPECT_EQ(reading.settings, UserSettings{});
    ASSERT_EQ(reading.problemsIn(QStringLiteral("Berechnung")).size(), 1);
    EXPECT_TRUE(reading.problemsIn(QStringLiteral("Berechnung"))[0].contains(
        QStringLiteral("kann nicht gelesen werden")));
    ASSERT_EQ(reading.problemsIn(QStringLiteral("Erinnerungen")).size(), 1);
    EXPECT_TRUE(reading.problemsIn(QStringLiteral("Erinnerungen"))[0].contains(
        QStringLiteral("Erinnerungen bleiben aus")));
    EXPECT_EQ(reading.problems.size(), 2u);
    EXPECT_EQ(f.text(), text);
}

TEST(UserSettingsFile, AFileThatCannotBeWrittenSaysSo) {
    QTemporaryDir dir;
    // A folder where the file should be.
    const QString path = dir.filePath(QStringLiteral("kalvora-daily.conf"));
    ASSERT_TRUE(QDir().mkpath(path));
    QString error;
    EXPECT_FALSE(writeUserSettings(path, UserSettings{}, &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();

    // A file where its folder should be.
    QFile blocker(dir.filePath(QStringLiteral("kalvora-daily")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    error.clear();
    EXPECT_FALSE(writeUserSettings(dir.filePath(QStringLiteral("kalvora-daily/kalvora-daily.conf")),
                                   UserSettings{}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(UserSettingsFile, TheFileLiesInTheConfigFolderOfXdgConfigHome) {
    QTemporaryDir dir;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    const QString path = settingsFilePath();
    if (before.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", before);
    }
    EXPECT_EQ(path, dir.path() + QStringLiteral("/kalvora-daily/kalvora-daily.conf"));
}

TEST(UserSettingsFile, ItsMessagesAreTranslated) {
    const test::MarkingTranslator translator;
    SettingsFile f;
    f.write(
        "[Erinnerungen]\nsign=vielleicht\nvorlaufMinuten=viele\n"
        "[Berechnung]\nhausSystem=Z\nayanamsa=Mond\n");
    const QStringList problems = readUserSettings(f.path).problemTexts();
    ASSERT_EQ(problems.size(), 4) << joined(problems).toStdString();
    for (const QString& problem : problems)
        EXPECT_TRUE(problem.startsWith(test::MarkingTranslator::kMark)) << problem.toStdString();
    EXPECT_TRUE(problems.contains(test::MarkingTranslator::kMark +
                                  QStringLiteral("[Erinnerungen] sign=vielleicht ist weder true "
                                                 "noch false; die Erinnerung bleibt aus.")));

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("kalvora-daily.conf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QString error;
    EXPECT_FALSE(writeUserSettings(folder, UserSettings{}, &error));
    EXPECT_TRUE(error.startsWith(test::MarkingTranslator::kMark)) << error.toStdString();
}

}  // namespace
}  // namespace kd

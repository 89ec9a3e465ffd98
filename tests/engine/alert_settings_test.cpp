/*
 * Tests the reading and writing of alert settings in the INI group Erinnerungen, through a
 * QSettings opened on a file in a temporary folder. SettingsFile writes raw text and then reads it
 * back with readAlertSettings, which collects each problem in a list. The tests cover a missing
 * file or group, good and bad values, writing that keeps other groups, a write that fails, and
 * where settingsFilePath puts the file.
 */
#include "engine/alert_settings.h"
#include "base/settings_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace kd {
namespace {

struct SettingsFile {
    QTemporaryDir dir;
    // Initialised after dir, because dir is declared first, so the temporary folder exists when
    // its path is taken.
    QString path = dir.filePath(QStringLiteral("kalvora-daily.conf"));

    void write(const QByteArray& text) {
        QFile f(path);
        // Inside this void helper, a failed assertion leaves only write, not the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    AlertSettings read(QStringList* problems) {
        // A fresh QSettings on each call reads the file as it stands at that moment.
        QSettings file(path, QSettings::IniFormat);
        return readAlertSettings(file, problems);
    }
};

TEST(AlertSettingsTest, EverythingIsOffWithoutTheGroupOrTheFile) {
    SettingsFile f;
    QStringList problems;
    EXPECT_EQ(f.read(&problems), AlertSettings{});
    f.write("[Berechnung]\nsign=true\n");
    EXPECT_EQ(f.read(&problems), AlertSettings{});
    // Both reads share one list, so this shows that neither a missing file nor a missing group is
    // reported as a problem.
    EXPECT_TRUE(problems.isEmpty());
}

TEST(AlertSettingsTest, ReadsEveryKeyOfTheGroup) {
    SettingsFile f;
    f.write(
        "[Erinnerungen]\nsign=true\nnakshatra=false\nphase=true\nvocStart=true\n"
        "vocEnd=false\nsunrise=true\nsunset=true\nvorlaufMinuten=1440\n");
    QStringList problems;
    const AlertSettings s = f.read(&problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(s.wants(Alert{EventKind::Sign}));
    EXPECT_FALSE(s.wants(Alert{EventKind::Nakshatra}));
    EXPECT_TRUE(s.wants(Alert{EventKind::Phase}));
    EXPECT_TRUE(s.wants(Alert{EventKind::Voc, EventEdge::Start}));
    EXPECT_FALSE(s.wants(Alert{EventKind::Voc, EventEdge::End}));
    EXPECT_TRUE(s.wants(Alert{EventKind::Sunrise}));
    EXPECT_TRUE(s.wants(Alert{EventKind::Sunset}));
    // 1440 is accepted, while the bad cases below reject 1441 and −1.
    EXPECT_EQ(s.leadMinutes, 1440);
}

struct BadValue {
    const char* line;
    const char* mention;  // the key the one report names
};

// Each bad value is reported once and counts as off (0 minutes); the good keys beside it stay.
TEST(AlertSettingsTest, BadValuesAreReportedOnceAndCountAsOff) {
    const BadValue cases[] = {
        {"sign=yes", "sign"},
        {"sign=1", "sign"},
        {"nakshatra=TRUE", "nakshatra"},  // the values are lower case, as the file writes them
        {"phase=", "phase"},
        {"vocStart=true,false", "vocStart"},
        {"sunset=\"\"", "sunset"},
        {"vorlaufMinuten=-1", "vorlaufMinuten"},
        {"vorlaufMinuten=1441", "vorlaufMinuten"},
        {"vorlaufMinuten=15.5", "vorlaufMinuten"},
        {"vorlaufMinuten=zehn", "vorlaufMinuten"},
        {"vorlaufMinuten=", "vorlaufMinuten"},
        {"vorlaufMinuten=99999999999", "vorlaufMinuten"},
    };
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.line);
        SettingsFile f;
        // Each case starts from a new file in which sunrise=true sits next to the bad line, so the
        // expected settings have sunrise alone switched on.
        f.write(QByteArray("[Erinnerungen]\nsunrise=true\n") + c.line + '\n');
        QStringList problems;
        const AlertSettings s = f.read(&problems);
        AlertSettings expected;
        expected.set(Alert{EventKind::Sunrise}, true);
        EXPECT_EQ(s, expected);
        // Exactly one report per bad line, and it must name the key.
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].contains(QLatin1String(c.mention))) << problems[0].toStdString();
    }
}

TEST(AlertSettingsTest, WrittenSettingsReadBackAndKeepOtherGroups) {
    SettingsFile f;
    f.write("[Berechnung]\nscheinbar=true\n");
    AlertSettings s;
    s.set(Alert{EventKind::Nakshatra}, true);
    s.set(Alert{EventKind::Voc, EventEdge::End}, true);
    s.leadMinutes = 15;
    {
        // The QSettings goes out of scope before the reads, and its destructor writes the changes
        // to disk.
        QSettings file(f.path, QSettings::IniFormat);
        QString error;
        ASSERT_TRUE(writeAlertSettings(file, s, &error)) << error.toStdString();
    }
    QStringList problems;
    EXPECT_EQ(f.read(&problems), s);
    EXPECT_TRUE(problems.isEmpty());
    QFile raw(f.path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    EXPECT_TRUE(text.contains("[Berechnung]\nscheinbar=true")) << text.toStdString();
    EXPECT_TRUE(text.contains("nakshatra=true")) << text.toStdString();
    // Alerts that are off are written out explicitly as false, not left out.
    EXPECT_TRUE(text.contains("sign=false")) << text.toStdString();
    EXPECT_TRUE(text.contains("vorlaufMinuten=15")) << text.toStdString();
}

TEST(AlertSettingsTest, FileThatCannotBeWrittenSaysSo) {
    QTemporaryDir dir;
    // A folder where the file should be.
    const QString path = dir.filePath(QStringLiteral("kalvora-daily.conf"));
    // A folder takes the file's place, so the write must fail and fill in the error.
    ASSERT_TRUE(QDir().mkpath(path));
    QSettings file(path, QSettings::IniFormat);
    QString error;
    EXPECT_FALSE(writeAlertSettings(file, AlertSettings{}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(AlertSettingsTest, FileLiesInTheConfigFolderOfXdgConfigHome) {
    QTemporaryDir dir;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    const QString path = settingsFilePath();
    // An unset variable is unset again rather than set empty. Restoring it before the check keeps
    // the temporary path from reaching later tests.
    if (before.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", before);
    }
    EXPECT_EQ(path, dir.path() + QStringLiteral("/kalvora-daily/kalvora-daily.conf"));
}

}  // namespace
}  // namespace kd

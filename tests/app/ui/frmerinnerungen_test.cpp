#include "app/ui/frmerinnerungen.h"
#include "app/settings/settings_store.h"
#include "app/settings/user_settings_file.h"
#include "engine/alert_settings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <optional>

namespace kd {
namespace {

class FrmErinnerungenTest : public ::testing::Test {
  protected:
    QString settingsFile() const {
        return dir.filePath(QStringLiteral("kalvora-daily/kalvora-daily.conf"));
    }
    AlertFiles files() const {
        return {dir.filePath(QStringLiteral("autostart/kalvora-daily.desktop")),
                QStringLiteral("/opt/Kalvora Daily/kalvora-daily")};
    }
    // The window over the settings as a start of the program reads them.
    std::unique_ptr<frmerinnerungen> open() {
        store = std::make_unique<SettingsStore>(settingsFile());
        store->follow([this](const UserSettings& s) { applied = s.alerts; });
        auto window = std::make_unique<frmerinnerungen>(files(), *store, nullptr);
        window->setMessageSink([this](const QString& text) { messages << text; });
        window->show();
        return window;
    }
    QByteArray fileText(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    std::optional<AlertSettings> applied;
    QStringList messages;
};

TEST_F(FrmErinnerungenTest, EverythingIsOffAtFirst) {
    const auto window = open();
    for (const Alert kind : kAlerts) {
        EXPECT_FALSE(window->kindBox(kind)->isChecked()) << alertKey(kind).toStdString();
    }
    EXPECT_EQ(window->leadBox()->value(), 0);
    EXPECT_EQ(window->leadBox()->maximum(), 1440);
    EXPECT_FALSE(window->autostartBox()->isChecked());
}

// The list holds every alert of the catalogue, in its order, each called by its kind's one name
// (the void-of-course Moon is "Mond ohne Kurs" here as in the calendar and the day window).
TEST_F(FrmErinnerungenTest, TheListHoldsTheCataloguesAlertsByTheirOneName) {
    const auto window = open();
    QStringList names;
    QStringList captions;
    for (const QCheckBox* box :
         window->findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^chk_")))) {
        names << box->objectName();
        captions << box->text();
    }
    EXPECT_EQ(names,
              (QStringList{"chk_sign", "chk_nakshatra", "chk_phase", "chk_vocStart", "chk_vocEnd",
                           "chk_sunrise", "chk_sunset", "chk_ascending", "chk_node"}));
    // The ascending Moon's one alert covers the descending Moon too, and says so.
    EXPECT_EQ(captions,
              (QStringList{"Mondzeichen", "Nakshatra", "Mondphase", "Mond ohne Kurs beginnt",
                           "Mond ohne Kurs endet", "Sonnenaufgang", "Sonnenuntergang",
                           "Auf- und absteigender Mond", "Knotentag"}));
}

// What the user chooses lands in the file, reaches the running alerts, and is what the window
// (and the alerts) read after a restart.
TEST_F(FrmErinnerungenTest, ChoicesRoundTripThroughTheFile) {
    {
        const auto window = open();
        window->kindBox(Alert{EventKind::Nakshatra})->click();
        window->kindBox(Alert{EventKind::Voc, EventEdge::End})->click();
        window->kindBox(Alert{EventKind::Sunset})->click();
        window->leadBox()->setValue(45);
        window->autostartBox()->click();
        auto* save = window->findChild<QPushButton*>(QStringLiteral("cmdSpeichern"));
        ASSERT_NE(save, nullptr);
        save->click();
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    AlertSettings expected;
    expected.set(Alert{EventKind::Nakshatra}, true);
    expected.set(Alert{EventKind::Voc, EventEdge::End}, true);
    expected.set(Alert{EventKind::Sunset}, true);
    expected.leadMinutes = 45;
    ASSERT_TRUE(applied);
    EXPECT_EQ(*applied, expected);

    const QByteArray conf = fileText(settingsFile());
    EXPECT_TRUE(conf.contains("[Erinnerungen]")) << conf.toStdString();
    EXPECT_TRUE(conf.contains("nakshatra=true")) << conf.toStdString();
    EXPECT_TRUE(conf.contains("vorlaufMinuten=45")) << conf.toStdString();
    EXPECT_TRUE(fileText(files().autostartFile)
                    .contains("\nExec=\"/opt/Kalvora Daily/kalvora-daily\" --tray\n"));

    // The restart: a new window reads the file, as do the alerts.
    const auto again = open();
    for (const Alert kind : kAlerts) {
        EXPECT_EQ(again->kindBox(kind)->isChecked(), expected.wants(kind))
            << alertKey(kind).toStdString();
    }
    EXPECT_EQ(again->leadBox()->value(), 45);
    EXPECT_TRUE(again->autostartBox()->isChecked());
    EXPECT_EQ(readUserSettings(settingsFile()).settings.alerts, expected);

    // Switched off again, the autostart entry goes.
    again->autostartBox()->click();
    ASSERT_TRUE(again->save());
    EXPECT_FALSE(QFile::exists(files().autostartFile));
}

TEST_F(FrmErinnerungenTest, CancelWritesNothing) {
    const auto window = open();
    window->kindBox(Alert{EventKind::Sign})->click();
    auto* cancel = window->findChild<QPushButton*>(QStringLiteral("cmdAbbrechen"));
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_FALSE(QFile::exists(settingsFile()));
    EXPECT_FALSE(applied);
}

TEST_F(FrmErinnerungenTest, FileThatCannotBeWrittenIsReportedAndTheWindowStays) {
    QFile blocker(dir.filePath(QStringLiteral("kalvora-daily")));  // a file where the folder goes
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto window = open();
    window->kindBox(Alert{EventKind::Phase})->click();
    window->findChild<QPushButton*>(QStringLiteral("cmdSpeichern"))->click();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(applied);
}

// A save takes effect wholly or not at all: when either file cannot be written, the other is as
// it was, the alerts hear nothing, and the window says why and stays.
TEST_F(FrmErinnerungenTest, ASaveThatFailsHalfwayLeavesBothFilesAsTheyWere) {
    {
        // The settings cannot be written: the autostart entry the save would add is not left.
        QFile blocker(dir.filePath(QStringLiteral("kalvora-daily")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto window = open();
        window->autostartBox()->click();
        EXPECT_FALSE(window->save());
        EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(QFile::exists(files().autostartFile));
        EXPECT_FALSE(applied);
        ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("kalvora-daily"))));
    }
    {
        // The autostart entry cannot be written: the settings file keeps every byte.
        QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
        const QByteArray text = "# mine\n[Erinnerungen]\nsign=true\n";
        {
            QFile f(settingsFile());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("autostart"))).removeRecursively());
        QFile blocker(dir.filePath(QStringLiteral("autostart")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        messages.clear();
        const auto window = open();
        window->kindBox(Alert{EventKind::Phase})->click();
        window->autostartBox()->click();
        EXPECT_FALSE(window->save());
        EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(fileText(settingsFile()), text);
        EXPECT_FALSE(applied);
        EXPECT_FALSE(store->value().alerts.wants(Alert{EventKind::Phase}));
    }
}

// A settings file with a comment line on top or a byte-order mark saves as any other: no
// message, the alerts follow, the autostart entry is written, and the comment stays.
TEST_F(FrmErinnerungenTest, AFileWithACommentOrAByteOrderMarkSaves) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"comment", "# Kalvora Daily\n[Berechnung]\nhausSystem=W\n[Erinnerungen]\nsign=true\n"},
        {"byte-order mark", "\xEF\xBB\xBF[Berechnung]\nhausSystem=W\n[Erinnerungen]\nsign=true\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
        {
            QFile f(settingsFile());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
        }
        QFile::remove(files().autostartFile);
        applied.reset();
        messages.clear();
        const auto window = open();
        EXPECT_TRUE(window->kindBox(Alert{EventKind::Sign})->isChecked());
        window->kindBox(Alert{EventKind::Phase})->click();
        if (!window->autostartBox()->isChecked()) window->autostartBox()->click();
        window->findChild<QPushButton*>(QStringLiteral("cmdSpeichern"))->click();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(window->isVisible());
        ASSERT_TRUE(applied);
        EXPECT_TRUE(applied->wants(Alert{EventKind::Sign}));
        EXPECT_TRUE(applied->wants(Alert{EventKind::Phase}));
        EXPECT_TRUE(QFile::exists(files().autostartFile));

        const QByteArray saved = fileText(settingsFile());
        EXPECT_EQ(saved.startsWith("# Kalvora Daily\n"), text.startsWith('#'))
            << saved.toStdString();
        EXPECT_FALSE(saved.startsWith("\xEF\xBB\xBF"));
        const UserSettingsReading read = readUserSettings(settingsFile());
        EXPECT_TRUE(read.problems.empty());
        EXPECT_EQ(read.settings.calculation.houseSystem, 'W');
        EXPECT_EQ(read.settings.alerts, *applied);
    }
}

// Saving the alerts keeps every other setting the program holds, and the next start reads both.
TEST_F(FrmErinnerungenTest, SavingKeepsTheOtherSettings) {
    QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
    {
        QFile f(settingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Almanach]\nvocKlassisch=true\n[Berechnung]\nhausSystem=W\nayanamsa=27\n");
    }
    const auto window = open();
    window->kindBox(Alert{EventKind::Sunrise})->click();
    ASSERT_TRUE(window->save());
    const UserSettings read = readUserSettings(settingsFile()).settings;
    EXPECT_TRUE(read.almanac.vocClassical);
    EXPECT_EQ(read.calculation.houseSystem, 'W');
    EXPECT_EQ(read.calculation.ayanamsa, 27);
    EXPECT_TRUE(read.alerts.wants(Alert{EventKind::Sunrise}));
    EXPECT_EQ(read, store->value());
}

}  // namespace
}  // namespace kd

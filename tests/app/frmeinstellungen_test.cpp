// The window "Einstellungen" as the user meets it: opened from "E&xtras", a choice applies to
// the next pass, is kept in the settings file and is there again after a restart.
#include "app/ui/frmeinstellungen.h"
#include "app/ui/frminfo.h"
#include "base/settings_file.h"
#include "ephemeris/house_systems.h"
#include "tests/app/daily_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace kd::test {
namespace {

// Each test gets its own temporary folder as XDG_CONFIG_HOME, and settingsFilePath() is later
// checked to lie inside it. restart() can then start the main window again over that same folder.
class SettingsWindowTest : public DailyWindowTest {
  protected:
    // The old value is saved before it is replaced so that TearDown can put it back. restart()
    // comes last, after the variable is set, so the very first window already finds its settings
    // in the temporary folder.
    void SetUp() override {
        ASSERT_TRUE(configHome_.isValid());
        previous_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome_.path().toLocal8Bit());
        restart();
    }
    // Puts back what SetUp read; a variable that was unset before comes back set to an empty
    // value.
    void TearDown() override { qputenv("XDG_CONFIG_HOME", previous_); }

    // A new main window over the same settings folder, as the next start of the program.
    void restart() {
        // The old window goes first so that nothing of it outlives the "restart". The location and
        // the coordinates 53.55 and 9.99 are set again on every start, before live mode begins.
        window_.reset();
        makeWindow();
        state_.currentLocation = hamburg();
        state_.location = {53.55, 9.99};
        startLive();
    }

    // Opens the settings window as a user would, through the action under E&xtras, checking on the
    // way that E&xtras directly follows &TimeTable in the menu bar. The window is then looked up
    // by object name among the main window's children and must be visible.
    frmeinstellungen& openFromMenu() {
        const QList<QAction*> bar = window().menuBar()->actions();
        // "E&xtras" follows "&TimeTable" in the menu bar.
        const auto timetable = std::find(bar.begin(), bar.end(), window().menus().mnutimrtable);
        EXPECT_NE(timetable, bar.end());
        EXPECT_EQ((*(timetable + 1))->menu(), window().menus().mnuextras);
        EXPECT_EQ(window().menus().mnuextras->title(), QStringLiteral("E&xtras"));
        window().menus().mnueinstellungen->trigger();
        auto* settings = window().findChild<frmeinstellungen*>(QStringLiteral("frmeinstellungen"));
        EXPECT_NE(settings, nullptr);
        EXPECT_TRUE(settings->isVisible());
        return *settings;
    }

    // Picks an entry by its item data, not its text. When no entry holds the value, ASSERT_GE
    // fails naming it and returns before setCurrentIndex(-1) could clear the list.
    static void choose(QComboBox* list, const QVariant& value) {
        const int index = list->findData(value);
        ASSERT_GE(index, 0) << value.toString().toStdString();
        list->setCurrentIndex(index);
    }

    // Deleted with its contents when the fixture is destroyed, which is after TearDown has
    // restored the variable.
    QTemporaryDir configHome_;
    QByteArray previous_;
};

TEST_F(SettingsWindowTest, AChoiceAppliesAtOnceAndSurvivesARestart) {
    frmeinstellungen& settings = openFromMenu();
    // Defaults first: Placidus and Lahiri; every entry explains itself.
    EXPECT_EQ(settings.houseSystems()->currentText(), QStringLiteral("Placidus"));
    EXPECT_EQ(settings.ayanamsas()->currentText(), QStringLiteral("Lahiri"));
    for (int i = 0; i < settings.houseSystems()->count(); ++i)
        EXPECT_FALSE(settings.houseSystems()->itemData(i, Qt::ToolTipRole).toString().isEmpty());
    for (int i = 0; i < settings.ayanamsas()->count(); ++i)
        EXPECT_FALSE(settings.ayanamsas()->itemData(i, Qt::ToolTipRole).toString().isEmpty());
    // At least 13 house systems are offered, and each entry in both lists has a non-empty tooltip.
    EXPECT_GE(settings.houseSystems()->count(), 13);

    // House systems are keyed by a letter (a QChar) and ayanamsas by a number. The clock tick
    // followed by the scheduler tick runs the pass whose result must carry both.
    choose(settings.houseSystems(), QChar(u'W'));
    choose(settings.ayanamsas(), 27);
    // The next pass uses them.
    window().clockTick();
    window().schedulerTick();
    EXPECT_EQ(window().engine().pass().result().houseSystem, 'W');
    EXPECT_EQ(window().engine().pass().result().ayanamsa, 27);
    EXPECT_EQ(text("haussystem"), QStringLiteral("Ganzzeichen"));
    // Whole-sign cusps start at 0° of their sign.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(std::fmod(window().engine().pass().result().cusps[i].arcsec, 108000.0), 0.0) << i;
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();

    // Kept in the file under the names scripts use.
    {
        // Read in its own scope so the QSettings object is gone before anything else touches the
        // file.
        QSettings file(settingsFilePath(), QSettings::IniFormat);
        EXPECT_EQ(file.value("Berechnung/hausSystem").toString(), QStringLiteral("W"));
        EXPECT_EQ(file.value("Berechnung/ayanamsa").toInt(), 27);
    }
    EXPECT_TRUE(settingsFilePath().startsWith(configHome_.path()));

    // The engine options hold W and 27 before the dialog is opened again, so they come from the
    // file and not from the dialog.
    restart();
    EXPECT_EQ(window().engine().options().houseSystem, 'W');
    EXPECT_EQ(window().engine().options().ayanamsa, 27);
    frmeinstellungen& again = openFromMenu();
    EXPECT_EQ(again.houseSystems()->currentData().toChar(), QChar(u'W'));
    EXPECT_EQ(again.ayanamsas()->currentData().toInt(), 27);
    // The info window names them.
    window().menus().mnuinfo->trigger();
    // Ayanamsa 27 is expected to appear in the label as Wahre Chitra.
    const QString info = window().infoWindow().calculationLabel()->text();
    EXPECT_TRUE(info.contains(QStringLiteral("Ganzzeichen"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Wahre Chitra"))) << info.toStdString();
}

// An unknown letter Z beside a valid ayanamsa 7: the house system falls back to P, 7 is kept,
// exactly one message names the letter, and the file is left as it was.
TEST_F(SettingsWindowTest, AnUnknownValueInTheFileIsSaidOnceAndTheFileKept) {
    const QByteArray text = "[Berechnung]\nhausSystem=Z\nayanamsa=7\n";
    // The file is written directly, not through QSettings, so its folder is made first; the inner
    // scope closes the file before restart() reads it.
    QDir().mkpath(QFileInfo(settingsFilePath()).absolutePath());
    {
        QFile f(settingsFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    restart();
    // The message count is taken after both restart() and load(), so a second report from either
    // of them fails the size check.
    window().load();
    ASSERT_EQ(messages_.size(), 1) << messages_.join('\n').toStdString();
    EXPECT_TRUE(messages_.first().contains(QStringLiteral("Häusersystem \"Z\"")));
    EXPECT_EQ(window().engine().options().houseSystem, 'P');
    EXPECT_EQ(window().engine().options().ayanamsa, 7);
    QFile f(settingsFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte for byte, so even a rewrite with the same values laid out differently would
    // fail.
    EXPECT_EQ(f.readAll(), text);
}

}  // namespace
}  // namespace kd::test

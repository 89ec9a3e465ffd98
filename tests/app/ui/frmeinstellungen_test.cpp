// The window "Einstellungen" as the user meets it: opened from "E&xtras", a choice applies to
// the next pass, is kept in the settings file and is there again after a restart.
#include "app/ui/frmeinstellungen.h"
#include "app/settings/settings_file.h"
#include "app/ui/frminfo.h"
#include "app/ui/frmtageslauf.h"
#include "ephemeris/house_systems.h"
#include "tests/app/daily_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <algorithm>
#include <cmath>

namespace kd::test {
namespace {

class SettingsWindowTest : public DailyWindowTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(configHome_.isValid());
        previous_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome_.path().toLocal8Bit());
        restart();
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", previous_); }

    // A new main window over the same settings folder, as the next start of the program.
    void restart() {
        window_.reset();
        makeWindow();
        state_.currentLocation = hamburg();
        state_.location = {53.55, 9.99};
        startLive();
    }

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

    static void choose(QComboBox* list, const QVariant& value) {
        const int index = list->findData(value);
        ASSERT_GE(index, 0) << value.toString().toStdString();
        list->setCurrentIndex(index);
    }

    void writeSettingsFile(const QByteArray& text) {
        QDir().mkpath(QFileInfo(settingsFilePath()).absolutePath());
        QFile f(settingsFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // The day window's rows, "caption | value".
    QStringList dayRows() {
        frmtageslauf& day = window().dayCourseWindow();
        day.look();
        QStringList out;
        for (int i = 0; i < day.rows()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = day.rows()->topLevelItem(i);
            out << item->text(0) + QStringLiteral(" | ") + item->text(1);
        }
        return out;
    }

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
    EXPECT_GE(settings.houseSystems()->count(), 13);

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
        QSettings file(settingsFilePath(), QSettings::IniFormat);
        EXPECT_EQ(file.value("Berechnung/hausSystem").toString(), QStringLiteral("W"));
        EXPECT_EQ(file.value("Berechnung/ayanamsa").toInt(), 27);
    }
    EXPECT_TRUE(settingsFilePath().startsWith(configHome_.path()));

    restart();
    EXPECT_EQ(window().engine().options().houseSystem, 'W');
    EXPECT_EQ(window().engine().options().ayanamsa, 27);
    frmeinstellungen& again = openFromMenu();
    EXPECT_EQ(again.houseSystems()->currentData().toChar(), QChar(u'W'));
    EXPECT_EQ(again.ayanamsas()->currentData().toInt(), 27);
    // The info window names them.
    window().menus().mnuinfo->trigger();
    const QString info = window().infoWindow().calculationLabel()->text();
    EXPECT_TRUE(info.contains(QStringLiteral("Ganzzeichen"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Wahre Chitra"))) << info.toStdString();
}

// The sunrise choice: three entries, each explained in one line under the list; a choice is
// kept in the file, reaches the engine and moves the day window's sunrise.
TEST_F(SettingsWindowTest, TheSunriseChoiceIsExplainedKeptAndFollowed) {
    frmeinstellungen& settings = openFromMenu();
    ASSERT_EQ(settings.sunrises()->count(), 3);
    EXPECT_EQ(settings.sunrises()->currentData().toString(), QStringLiteral("limb"));
    const QStringList before = dayRows();
    for (const char* key : {"centre", "hindu"}) {
        SCOPED_TRACE(key);
        choose(settings.sunrises(), QString::fromLatin1(key));
        const QString line = settings.sunriseExplanation()->text();
        EXPECT_FALSE(line.isEmpty());
        EXPECT_EQ(line, settings.sunrises()->currentData(Qt::ToolTipRole).toString());
        EXPECT_FALSE(line.contains(QLatin1Char('\n')));
        QSettings file(settingsFilePath(), QSettings::IniFormat);
        EXPECT_EQ(file.value("Almanach/sonnenaufgang").toString(), QString::fromLatin1(key));
        EXPECT_EQ(sunriseConventionText(window().engine().almanacSettings().sunrise),
                  QString::fromLatin1(key));
    }
    EXPECT_NE(dayRows(), before);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

TEST_F(SettingsWindowTest, AnUnknownValueInTheFileIsSaidOnceAndTheFileKept) {
    const QByteArray text = "[Berechnung]\nhausSystem=Z\nayanamsa=7\n";
    QDir().mkpath(QFileInfo(settingsFilePath()).absolutePath());
    {
        QFile f(settingsFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    restart();
    window().load();
    ASSERT_EQ(messages_.size(), 1) << messages_.join('\n').toStdString();
    EXPECT_TRUE(messages_.first().contains(QStringLiteral("Häusersystem \"Z\"")));
    EXPECT_EQ(window().engine().options().houseSystem, 'P');
    EXPECT_EQ(window().engine().options().ayanamsa, 7);
    QFile f(settingsFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text);
}

// What the file holds that cannot be used is said once, at load, whichever group it is in; a
// later save says nothing of it again.
TEST_F(SettingsWindowTest, BadValuesOfEveryGroupAreSaidOnceAtLoad) {
    writeSettingsFile(
        "[Berechnung]\nhausSystem=Z\nayanamsa=7\n"
        "[Erinnerungen]\nsign=ja\nphase=true\nvorlaufMinuten=1\n");
    restart();
    window().load();
    ASSERT_EQ(messages_.size(), 2) << messages_.join('\n').toStdString();
    EXPECT_EQ(messages_.filter(QStringLiteral("Häusersystem \"Z\"")).size(), 1);
    EXPECT_EQ(messages_.filter(QStringLiteral("sign=ja")).size(), 1);
    const UserSettings& held = window().settingsStore().value();
    EXPECT_FALSE(held.alerts.wants(Alert{EventKind::Sign}));
    EXPECT_TRUE(held.alerts.wants(Alert{EventKind::Phase}));
    EXPECT_EQ(held.alerts.leadMinutes, 1);
    EXPECT_EQ(window().engine().options().ayanamsa, 7);

    choose(openFromMenu().houseSystems(), QChar(u'K'));
    EXPECT_EQ(messages_.size(), 2) << messages_.join('\n').toStdString();
    EXPECT_EQ(window().engine().options().houseSystem, 'K');
}

// A saved setting reaches the running program: the day window follows the void-of-course rule
// at its next look, as a new start with that file shows it.
TEST_F(SettingsWindowTest, ASavedSettingReachesTheDayWindowWithoutARestart) {
    // 2020-06-06 in Hamburg: an outer planet makes the Moon's last aspect in its sign, so the two
    // rules give different void-of-course times.
    clock_.set(makeDateValue(2020, 6, 6, 12, 0, 0));
    const QStringList modern = dayRows();
    ASSERT_FALSE(modern.isEmpty());

    UserSettings next = window().settingsStore().value();
    next.almanac.vocClassical = true;
    QString error;
    ASSERT_TRUE(window().settingsStore().save(next, &error)) << error.toStdString();
    const QStringList followed = dayRows();
    EXPECT_NE(followed, modern);

    restart();
    clock_.set(makeDateValue(2020, 6, 6, 12, 0, 0));
    EXPECT_TRUE(window().engine().almanacSettings().vocClassical);
    EXPECT_EQ(dayRows(), followed);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

// A settings file with a comment line on top or a byte-order mark is read as the settings it
// holds, and a choice saves without a message, keeps the comment and reads back.
TEST_F(SettingsWindowTest, AFileWithACommentOrAByteOrderMarkSaves) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"comment", "# Kalvora Daily\n[Berechnung]\nayanamsa=27\n[Erinnerungen]\nsign=true\n"},
        {"byte-order mark", "\xEF\xBB\xBF[Berechnung]\nayanamsa=27\n[Erinnerungen]\nsign=true\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        writeSettingsFile(text);
        restart();
        window().load();
        messages_.clear();
        EXPECT_EQ(window().engine().options().ayanamsa, 27);
        choose(openFromMenu().houseSystems(), QChar(u'W'));
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
        EXPECT_EQ(window().engine().options().houseSystem, 'W');

        QFile f(settingsFilePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray saved = f.readAll();
        EXPECT_EQ(saved.startsWith("# Kalvora Daily\n"), text.startsWith('#'))
            << saved.toStdString();
        EXPECT_FALSE(saved.startsWith("\xEF\xBB\xBF"));
        restart();
        EXPECT_EQ(window().engine().options().houseSystem, 'W');
        EXPECT_EQ(window().engine().options().ayanamsa, 27);
        EXPECT_TRUE(window().settingsStore().value().alerts.wants(Alert{EventKind::Sign}));
        EXPECT_TRUE(window().settingsStore().reading().problems.empty());
    }
}

// A FIFO in the settings file's place: the window opens with the defaults (the store's own test
// shows that nothing waits on it), says so once naming the path, and a choice is not saved over
// it while the choice in force stays.
TEST_F(SettingsWindowTest, AFifoAsSettingsFileGivesTheDefaultsAndOneMessage) {
    QDir().mkpath(QFileInfo(settingsFilePath()).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(settingsFilePath()).constData(), 0600), 0);
    restart();
    window().load();
    ASSERT_EQ(messages_.size(), 1) << messages_.join('\n').toStdString();
    EXPECT_TRUE(messages_.first().contains(settingsFilePath())) << messages_.first().toStdString();
    EXPECT_EQ(window().settingsStore().value(), UserSettings{});
    frmeinstellungen& settings = openFromMenu();
    choose(settings.houseSystems(), QChar(u'W'));
    EXPECT_EQ(messages_.size(), 2) << messages_.join('\n').toStdString();
    EXPECT_EQ(window().engine().options().houseSystem, 'P');
    EXPECT_TRUE(QFileInfo(settingsFilePath()).exists());
    EXPECT_FALSE(QFileInfo(settingsFilePath()).isFile());
}

// "Einstellungen" saves as "Erinnerungen" does: a file that cannot be written is said, and the
// choice in force stays in the computation and in the window.
TEST_F(SettingsWindowTest, AChoiceThatCannotBeSavedIsSaidAndTheChoiceInForceStays) {
    QFile blocker(configHome_.filePath(QStringLiteral("kalvora-daily")));  // where the folder goes
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    restart();
    frmeinstellungen& settings = openFromMenu();
    choose(settings.houseSystems(), QChar(u'W'));
    ASSERT_EQ(messages_.size(), 1) << messages_.join('\n').toStdString();
    EXPECT_TRUE(messages_.first().contains(QStringLiteral("kalvora-daily.conf")));
    EXPECT_EQ(window().engine().options().houseSystem, 'P');
    EXPECT_EQ(settings.houseSystems()->currentData().toChar(), QChar(u'P'));
}

// The program's own searches in a live window at Hamburg, 2026-12-17 04:09:00 (CET): the Moon
// is in Purvabhadra. A new ayanamsa keeps the nakshatra but moves its end; the label of the next
// change and the day window's nakshatra row follow at once, and back again. The figures are the
// first whole seconds at which swetest's sidereal Moon (-true) stands at or beyond the first
// arcsecond of the next range: -sid1 (Lahiri) 333°20'01" at 10:00:57 UT (20'00.60" a second
// earlier), 320°00'01" on 16 Dec at 08:32:49 UT; -sid27 (True Chitra) 333°20'01" at 09:59:09 UT
// (20'00.95" a second earlier), 320°00'01" at 08:30:58 UT.
TEST_F(SettingsWindowTest, ANewAyanamsaMovesTheNakshatraChangeAndTheDayWindowAtOnce) {
    window_.reset();
    window_ = std::make_unique<frmdaily>(state_, clock_, zone_, DailyEngine::SearchesFactory{});
    window_->setMessageSink([this](const QString& text) { messages_.append(text); });
    window_->setPlacesMessages(&placesMessages_);
    state_.currentLocation = hamburg();
    state_.location = {53.55, 9.99};
    startLive();
    clock_.set(makeDateValue(2026, 12, 17, 4, 9, 0));
    // The start: the clock's moment, a pass for it, then the three searches.
    window().clockTick();
    for (int step = 0; step <= 4; ++step) window().schedulerTick();

    const struct {
        int ayanamsa;
        const char* label;
        const char* row;
    } cases[] = {
        {1, "heute 11:00:57", "16.12. 09:32:49 – 11:00:57"},
        {27, "heute 10:59:09", "16.12. 09:30:58 – 10:59:09"},
        {1, "heute 11:00:57", "16.12. 09:32:49 – 11:00:57"},
    };
    frmeinstellungen& settings = openFromMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ayanamsa);
        if (window().engine().options().ayanamsa != c.ayanamsa)
            choose(settings.ayanamsas(), c.ayanamsa);
        // No tick of the clock in between: the values follow the setting itself.
        EXPECT_EQ(window().engine().options().ayanamsa, c.ayanamsa);
        EXPECT_EQ(text("labelkonstellationwechsel"), QString::fromUtf8(c.label));
        const QStringList rows = dayRows().filter(QStringLiteral("Purvabhadra"));
        ASSERT_EQ(rows.size(), 1) << dayRows().join('\n').toStdString();
        EXPECT_TRUE(rows.front().endsWith(QStringLiteral(" | ") + QString::fromUtf8(c.row)))
            << rows.front().toStdString();
    }
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

}  // namespace
}  // namespace kd::test

/*
 * Checks the main window's menus against a fixed design, and checks what each menu item does when
 * triggered. The fixture hands the window a fake tray icon before every test. Actions and menus
 * are then found by object name through findChild. entriesOf turns a list of actions into name and
 * caption pairs, so a whole menu is compared in one equality and a failure prints every entry. The
 * design tests read the bar and each submenu; the behaviour tests trigger one item and inspect the
 * places windows, the info window, the timetable and the shared state_.
 */
#include "app/ui/daily_menus.h"

#include "app/ui/frmdaily.h"
#include "app/ui/frminfo.h"
#include "places/ui/places_windows.h"
#include "tests/app/daily_fixture.h"
#include "tests/app/fake_tray_icon.h"
#include "tests/common/wait.h"
#include "timebase/ui/frmtimetable.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kd::test {
namespace {

// One entry of a menu as designed: its control name and caption, "-" for a separator line.
struct Entry {
    std::string name;
    std::string caption;
    bool operator==(const Entry&) const = default;
};

// gtest picks this overload up by argument-dependent lookup, so a failed comparison prints each
// Entry as its name and quoted caption instead of raw bytes.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.name << " \"" << e.caption << "\"";
}

std::vector<Entry> entriesOf(const QList<QAction*>& actions) {
    std::vector<Entry> entries;
    for (QAction* action : actions) {
        // For a submenu the object name is set on the QMenu, not on its menuAction, so the name is
        // read from the menu; a plain action carries its own name.
        const QObject* named = action->menu() ? static_cast<QObject*>(action->menu()) : action;
        entries.push_back({named->objectName().toStdString(),
                           action->isSeparator() ? "-" : action->text().toStdString()});
        // A separator is recorded as "-" whatever its text, so any text it carried would otherwise
        // go unnoticed; this check reports it under the separator's name.
        if (action->isSeparator()) EXPECT_TRUE(action->text().isEmpty()) << entries.back().name;
    }
    return entries;
}

class DailyMenusTest : public DailyWindowTest {
  protected:
    // The fake icon is installed before any test body runs. icon_ only observes it, because
    // ownership moves into the window.
    DailyMenusTest() {
        auto icon = std::make_unique<FakeTrayIcon>();
        icon_ = icon.get();
        window().useTrayIcon(std::move(icon));
    }

    // A missing name is reported with EXPECT rather than ASSERT, because gtest's ASSERT macros
    // cannot be used in a function that returns a value; the caller then gets null.
    QAction* item(const char* name) {
        QAction* action = window().findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // Works like item(), but looks up a QMenu by its object name.
    QMenu* menu(const char* name) {
        QMenu* found = window().findChild<QMenu*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    FakeTrayIcon* icon_ = nullptr;
};

// --- The design ---

TEST_F(DailyMenusTest, MenuBarHoldsThreeMenusTwoDirectItemsAndTheHiddenIconMenu) {
    const QList<QAction*> bar = window().menuBar()->actions();
    EXPECT_EQ(entriesOf(bar), (std::vector<Entry>{
                                  {"mnudatei", "&Datei"},
                                  {"mnuorte", "&Orte"},
                                  {"mnutimrtable", "&TimeTable"},
                                  {"mnuextras", "E&xtras"},
                                  {"mnuinfo", "&Info"},
                                  {"mnBar", "&Menu"},
                              }));
    // The size is asserted so that the indexed reads below, up to bar[5], stay in range.
    ASSERT_EQ(bar.size(), 6);
    EXPECT_NE(bar[0]->menu(), nullptr);
    EXPECT_NE(bar[1]->menu(), nullptr);
    // A bar entry without a menu is an action that runs as soon as it is clicked on the bar.
    EXPECT_EQ(bar[2]->menu(), nullptr) << "\"&TimeTable\" acts directly from the bar";
    EXPECT_NE(bar[3]->menu(), nullptr) << "\"E&xtras\" follows \"&TimeTable\"";
    EXPECT_EQ(bar[4]->menu(), nullptr) << "\"&Info\" acts directly from the bar";
    // Only the first five entries are shown. mnBar sits in the bar only so that it has a place,
    // and it serves as the tray icon's menu.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(bar[i]->isVisible()) << i;
    EXPECT_FALSE(bar[5]->isVisible()) << "the icon's menu never shows in the bar";
}

TEST_F(DailyMenusTest, MenusHoldTheirItemsAndSeparatorsInOrder) {
    EXPECT_EQ(entriesOf(menu("mnudatei")->actions()),
              (std::vector<Entry>{{"mnubeenden", "Beenden"}}));
    EXPECT_EQ(entriesOf(menu("mnuorte")->actions()),
              (std::vector<Entry>{
                  {"mnustandort", "Standort"},
                  {"bar1", "-"},
                  {"mnuortedatenbank", "Ortedatenbank öffnen"},
                  {"bar2", "-"},
                  {"mnuortedatenbankauswahl", "Ortedatenbank auswählen"},
                  {"bar4", "-"},
                  {"mnuinfoorte", "&Info Ortskoordinaten"},
              }));
    EXPECT_EQ(entriesOf(menu("mnuextras")->actions()),
              (std::vector<Entry>{{"mnutageslauf", "Tageslauf"},
                                  {"mnuhimmelsereignisse", "Himmelsereignisse"},
                                  {"mnuerinnerungen", "Erinnerungen"},
                                  {"mnueinstellungen", "Einstellungen"},
                                  {"mnumondkalender", "Mondkalender"}}));
    EXPECT_EQ(entriesOf(menu("mnBar")->actions()), (std::vector<Entry>{
                                                       {"mnuWiederherstellen", "Anzeigen"},
                                                       {"bar3", "-"},
                                                       {"mnExit", "Beenden"},
                                                   }));
}

TEST_F(DailyMenusTest, AccessKeysOfTheBarAreDistinct) {
    QList<QKeySequence> keys;
    for (QAction* action : window().menuBar()->actions()) {
        // Hidden entries are skipped, so mnBar's "&Menu" is not counted among the bar's keys.
        if (!action->isVisible()) continue;
        // mnemonic() returns Alt plus the letter after the '&', e.g. "E&xtras" gives Alt+X; a
        // caption without '&' gives an empty sequence.
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        EXPECT_FALSE(key.isEmpty()) << action->text().toStdString();
        EXPECT_FALSE(keys.contains(key)) << action->text().toStdString();
        keys.append(key);
    }
    // The keys are expected in bar order: D, O, T, X, I.
    EXPECT_EQ(keys, (QList<QKeySequence>{
                        QKeySequence(Qt::ALT | Qt::Key_D), QKeySequence(Qt::ALT | Qt::Key_O),
                        QKeySequence(Qt::ALT | Qt::Key_T), QKeySequence(Qt::ALT | Qt::Key_X),
                        QKeySequence(Qt::ALT | Qt::Key_I)}));
}

// --- What the items do ---

TEST_F(DailyMenusTest, StandortShowsTheLocationWindowAndStartsItsPlacement) {
    item("mnustandort")->trigger();

    frmstandort* location = window().placesWindows().locationWindow();
    ASSERT_NE(location, nullptr);
    EXPECT_TRUE(location->isVisible());
    EXPECT_FALSE(location->isMinimized());
    EXPECT_TRUE(location->timer3().isActive()) << "its placement beside the main window runs";
    EXPECT_TRUE(state_.locationWindowOpen);
}

TEST_F(DailyMenusTest, OrtedatenbankOeffnenShowsThePlacesBrowser) {
    item("mnuortedatenbank")->trigger();

    frmorte* browser = window().placesWindows().placesBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
}

TEST_F(DailyMenusTest, OrtedatenbankAuswaehlenClosesTheBrowserThenShowsTheChooser) {
    PlacesWindows& places = window().placesWindows();
    // The browser is opened first so the test can see the chooser close it. The QPointer turns
    // null if the browser is deleted, so the check below accepts either a deleted or a hidden
    // browser.
    QPointer<QWidget> browser = places.openPlacesBrowser();
    ASSERT_TRUE(browser && browser->isVisible());

    item("mnuortedatenbankauswahl")->trigger();

    EXPECT_TRUE(browser.isNull() || !browser->isVisible()) << "the browser closes first";
    EXPECT_EQ(places.placesBrowser(), nullptr);
    ASSERT_NE(places.databaseChooser(), nullptr);
    EXPECT_TRUE(places.databaseChooser()->isVisible());
}

TEST_F(DailyMenusTest, InfoOrtskoordinatenShowsTheCoordinatesHint) {
    QString title, text;
    // The hint is modal: a timer inside its event loop reads and answers it.
    QTimer answer;
    answer.setInterval(10);
    // The handler polls every 10 ms until a QMessageBox is the active modal widget. It stops the
    // timer before accepting, so only one box is read.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        answer.stop();
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    answer.start();

    item("mnuinfoorte")->trigger();  // returns once the hint is answered

    EXPECT_EQ(title, QStringLiteral("Ortskoordinaten"));
    EXPECT_EQ(text, coordinatesHintText());
}

TEST_F(DailyMenusTest, TimeTableOpensTheTimetableAndLeavesLiveMode) {
    // Live mode is started first, so the trigger can be seen to leave it.
    startLive();
    item("mnutimrtable")->trigger();

    EXPECT_TRUE(window().timetableWindow().isOpen());
    EXPECT_TRUE(window().timetableWindow().isVisible());
    EXPECT_TRUE(state_.timetableOpen);
    EXPECT_FALSE(state_.liveMode);
    EXPECT_TRUE(text("LabelNowD").isEmpty()) << "the clock shows the chosen moment at once";
}

TEST_F(DailyMenusTest, InfoShowsTheInfoWindow) {
    // The info window is created only when first shown, so it is null before the item is
    // triggered.
    EXPECT_EQ(window().loadedInfoWindow(), nullptr);

    item("mnuinfo")->trigger();

    ASSERT_NE(window().loadedInfoWindow(), nullptr);
    EXPECT_TRUE(window().loadedInfoWindow()->isVisible());
}

// The info window names the next eclipse seen from the location, counted from the moment the
// main window shows. swetest -solecl -local -geopos10.0,53.55,0 -b15.3.2026: the partial eclipse
// of 12 August 2026, maximum 18:07:48.1 UT (20:07:49 summer time).
TEST_F(DailyMenusTest, InfoNamesTheNextEclipseSeenFromTheLocation) {
    // The location is set before triggering, so the info window counts the eclipse from this
    // place.
    state_.location = {53.55, 10.0};
    item("mnuinfo")->trigger();
    ASSERT_NE(window().loadedInfoWindow(), nullptr);
    EXPECT_EQ(window().loadedInfoWindow()->eclipseLabel()->text(),
              QStringLiteral("Nächste Finsternis hier: Sonnenfinsternis (partiell), Maximum "
                             "12.08.2026 20:07:49"));
}

}  // namespace
}  // namespace kd::test

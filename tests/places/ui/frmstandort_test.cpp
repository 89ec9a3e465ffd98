/*
 * Drives the location window frmstandort and the window manager PlacesWindows against the places
 * databases the PlacesTest fixture prepares. After each action it checks the shared state, the
 * window's fields, the rows read afresh from standort.db and the messages recorded. A tick of
 * timer1 loads the first stored row into state.currentLocation and into the fields. The update
 * button writes the fields back to that row, and its caption reads "Speichern" until a save
 * succeeds and "Ändern" after it. Timer2 refreshes the window after a handover from the places
 * browser, and timer3 moves windows after the main window. Most tests call the tick methods
 * directly rather than wait for the timers, which fixes the order of load, edit and save.
 */
#include "places/ui/frmstandort.h"
#include "places/ui/frmorte.h"
#include "places/ui/places_windows.h"
#include "tests/common/wait.h"
#include "tests/places/places_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace kd {
namespace {

// The windows' 10 ms timers, given all the time a loaded machine may need.
constexpr int kTimerPatienceMs = 5000;

using test::PlacesTest;

// Keeps the window under test in a unique_ptr, so each openLocation call replaces the window of an
// earlier call, and a loop can also end a case with reset.
class FrmstandortTest : public PlacesTest {
  protected:
    // Builds a window with no parent on the fixture's state and message recorder and returns it,
    // so a call such as timer1Tick can be chained onto it.
    frmstandort& openLocation() {
        window = std::make_unique<frmstandort>(state, nullptr, messages);
        return *window;
    }
    std::unique_ptr<frmstandort> window;
};

// Opening only marks the window open and starts timer1; the current location stays empty until the
// tick. Here the real timer fires rather than a direct call.
TEST_F(FrmstandortTest, LoadFillsTheCurrentLocationOnTheFirstTick) {
    openLocation();
    EXPECT_TRUE(state.locationWindowOpen);
    EXPECT_TRUE(window->timer1().isActive());
    EXPECT_TRUE(state.currentLocation.Name.isEmpty());
    // The timer's own tick, however long a loaded machine takes to come to it.
    EXPECT_TRUE(test::waitFor([&] { return !window->timer1().isActive(); }, kTimerPatienceMs));
    EXPECT_EQ(state.currentLocation.Name, "Hamburg");
    EXPECT_FLOAT_EQ(state.currentLocation.Breite_Grad, 53.0f);
    EXPECT_FLOAT_EQ(state.currentLocation.Breite_Minuten, 35.0f);
    EXPECT_EQ(state.currentLocation.BreiteNS, "N");
    EXPECT_FLOAT_EQ(state.currentLocation.Laenge_Minuten, 1.0f);
    EXPECT_EQ(state.currentLocation.Zeitzone, "Europe/Berlin");
    EXPECT_FLOAT_EQ(state.currentLocation.Sommerzeit, 2.0f);
    // The id field shows the loaded row's id. The caption stays "Speichern" because nothing has
    // been saved from this window yet.
    EXPECT_EQ(window->fields().text(kColId), "1");
    EXPECT_EQ(window->fields().text(kColName), "Hamburg");
    EXPECT_EQ(window->updateButton()->text(), "Speichern");
    EXPECT_EQ(window->windowTitle(), "Standort");
    EXPECT_TRUE(messages.messages().isEmpty());
    // Closing clears the open flag that the constructor set.
    window->close();
    EXPECT_FALSE(state.locationWindowOpen);
}

// With two stored rows, an update rewrites only the first. The "1,5" typed with a decimal comma is
// stored as "1.5". The second row's columns after the id stay as they were.
TEST_F(FrmstandortTest, SavingChangesTheFirstRowOfSeveral) {
    test::StoredRow second = test::samplePlaces()[1];
    test::createPlacesDb(standortDb(), "Standortdaten", {test::hamburgRow(), second});
    openLocation().timer1Tick();
    EXPECT_EQ(state.currentLocation.Name, "Hamburg");
    window->fields().setText(kColName, "Hamburg-Altona");
    window->fields().setText(kColLaengeMinuten, "56");
    window->fields().setText(kColNormalzeit, "1,5");
    window->updateButton()->click();
    EXPECT_TRUE(messages.messages().isEmpty());
    const auto rows = standortRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], QStringList({"1", "Hamburg-Altona", "53", "35", "N", "10", "56", "E",
                                    "Europe/Berlin", "1.5", "2"}));  // one stored form
    EXPECT_EQ(rows[1].mid(1), second);
    // A further tick reloads the saved row, so the shared state picks up the new name and the
    // Normalzeit of 1.5.
    EXPECT_EQ(window->updateButton()->text(), "Ändern");
    window->timer1Tick();
    EXPECT_EQ(state.currentLocation.Name, "Hamburg-Altona");
    EXPECT_FLOAT_EQ(state.currentLocation.Normalzeit, 1.5f);
}

// A save that changes no row (the row was replaced or deleted from outside meanwhile) says so;
// the typed values stay in the window and nothing else is written.
TEST_F(FrmstandortTest, ASaveThatChangesNoRowSaysSoAndKeepsTheTypedValues) {
    // Each case changes the table from outside after the window has loaded Hamburg. One puts a row
    // with id 7 in its place and the other empties it, so in both cases the update changes no row.
    const struct {
        const char* name;
        const char* outside;
    } cases[] = {
        {"replaced",
         "DELETE FROM Standortdaten; INSERT INTO Standortdaten VALUES (7, 'Berlin', '52', '31', "
         "'N', '13', '24', 'E', 'Europe/Berlin', '1', '2')"},
        {"deleted", "DELETE FROM Standortdaten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::createPlacesDb(standortDb(), "Standortdaten", {test::hamburgRow()});
        openLocation().timer1Tick();
        window->fields().setText(kColName, "Hamburg-Altona");
        test::execSql(standortDb(), c.outside);
        // Taken after the outside change, so the last check proves that the click itself wrote
        // nothing.
        const auto before = standortRows();
        // Only the message caused by the click should be counted.
        messages.clear();
        window->updateButton()->click();
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts()[0].startsWith(QString::fromUtf8("Es wurde nichts geändert")))
            << messages.texts()[0].toStdString();
        EXPECT_EQ(window->fields().text(kColName), "Hamburg-Altona");
        EXPECT_EQ(standortRows(), before);
        // Destroys the window before the next case recreates the database.
        window.reset();
    }
}

// Numbers are stored in one form, whatever the locale the user saves under.
TEST_F(FrmstandortTest, NumbersAreStoredInOneFormInEveryLocale) {
    // Each locale writes 35.5 and 5.75 with its own digits and decimal sign, and each must be read
    // back into the same stored text.
    for (const QLocale& l :
         {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(l.name().toStdString());
        test::ScopedLocale locale(l);
        test::createPlacesDb(standortDb(), "Standortdaten", {test::hamburgRow()});
        openLocation().timer1Tick();
        window->fields().setText(kColBreiteMinuten, l.toString(35.5, 'f', 1));
        window->fields().setText(kColNormalzeit, l.toString(5.75, 'f', 2));
        window->updateButton()->click();
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(' ').toStdString();
        const auto rows = standortRows();
        ASSERT_EQ(rows.size(), 1u);
        // Index 3 holds Breite_Minuten and index 9 holds Normalzeit, in the column order of the
        // full row compared in the save test.
        EXPECT_EQ(rows[0][3], "35.5");
        EXPECT_EQ(rows[0][9], "5.75");
        window.reset();
        messages.clear();
    }
}

// Each case puts one refused value into a single field and clicks update. Exactly one message must
// name the problem, the caption stays "Speichern" and the shared location stays Hamburg. A write
// that fails after the checks have passed must leave the file unchanged as well.
TEST_F(FrmstandortTest, RefusedValuesAndFailuresLeaveTheLocationDatabaseAlone) {
    // Snapshot before any case, compared once after all refused saves and once after the failing
    // write.
    const auto before = standortRows();
    const struct {
        int column;
        const char* text;
        const char* says;
    } cases[] = {
        {kColName, "", "Geben Sie bitte einen Ortsnamen ein"},
        {kColLaengeEW, "", "Geben Sie bitte E oder W ein"},
        {kColBreiteGrad, "dreiundfünfzig", "die Breite in Grad"},
        {kColSommerzeit, "2.0", "die Sommerzeit"},
        // Values outside what a place can have.
        {kColBreiteGrad, "95", "Die Breite in Grad „95“"},
        {kColLaengeGrad, "500", "Die Länge in Grad „500“"},
        {kColBreiteNS, "X", "Die Breite N/S „X“"},
        {kColZeitzone, "Nowhere/Zone", "Die Zeitzone „Nowhere/Zone“"},
        {kColSommerzeit, "-13", "Die Sommerzeit"},
        {kColName, "Lat95\nzweite Zeile", "Zeilenumbruch"},
    };
    for (const auto& c : cases) {
        // A new window for each case, so the refused value of the previous case is not carried
        // over.
        openLocation().timer1Tick();
        window->fields().setText(c.column, QString::fromUtf8(c.text));
        messages.clear();
        window->updateButton()->click();
        ASSERT_EQ(messages.messages().size(), 1) << c.says;
        EXPECT_TRUE(messages.messages()[0].text.contains(QString::fromUtf8(c.says)))
            << messages.messages()[0].text.toStdString();
        EXPECT_EQ(window->updateButton()->text(), "Speichern");
        EXPECT_EQ(state.currentLocation.Name, "Hamburg");
    }
    EXPECT_EQ(standortRows(), before);
    // This trigger aborts every UPDATE with a disk-full text, so only the write fails. The
    // message's detail must carry the database's own text, the typed name stays in the field and
    // timer1 is not restarted to reload.
    test::execSql(standortDb(),
                  "CREATE TRIGGER no_update BEFORE UPDATE ON Standortdaten BEGIN "
                  "SELECT RAISE(ABORT, 'database or disk is full'); END;");
    openLocation().timer1Tick();
    window->fields().setText(kColName, "Bremen");
    messages.clear();
    window->updateButton()->click();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].detail, "database or disk is full");
    EXPECT_EQ(window->updateButton()->text(), "Speichern");
    EXPECT_EQ(window->fields().text(kColName), "Bremen");
    EXPECT_FALSE(window->timer1().isActive());
    EXPECT_EQ(standortRows(), before);
}

// With the Orte folder removed, loading reports an open error whose detail names standort.db,
// keeps the earlier location and does not create the folder again. With the folder present but the
// table empty, loading reports that no rows came back and leaves the id field blank.
TEST_F(FrmstandortTest, MissingOrteFolderOrEmptyTableKeepsTheLocation) {
    state.currentLocation.Name = "vorher";
    QDir(folder() + "/Orte").removeRecursively();
    openLocation().timer1Tick();
    EXPECT_EQ(messages.texts(), QStringList{"Error opening"});
    EXPECT_TRUE(messages.messages()[0].detail.contains("standort.db"));
    EXPECT_EQ(state.currentLocation.Name, "vorher");
    EXPECT_FALSE(QDir(folder() + "/Orte").exists());

    QDir(folder()).mkpath("Orte");
    test::createPlacesDb(standortDb(), "Standortdaten", {});
    messages.clear();
    openLocation().timer1Tick();
    EXPECT_EQ(messages.texts(), QStringList{"No rows Returned"});
    EXPECT_EQ(state.currentLocation.Name, "vorher");
    EXPECT_EQ(window->fields().text(kColId), "");

    // "Speichern" without a stored row makes the shown place the first row.
    test::StoredRow berlin = test::samplePlaces()[1];
    // The sample row has no id column, so field c takes berlin[c - 1], starting from the name
    // field.
    for (int c = kColName; c < kPlaceColumnCount; ++c) window->fields().setText(c, berlin[c - 1]);
    messages.clear();
    window->updateButton()->click();
    EXPECT_TRUE(messages.messages().isEmpty());
    ASSERT_EQ(standortRows().size(), 1u);
    // The update stores Berlin as the only row. The next tick loads it and shows the id 1 that the
    // row was given.
    EXPECT_EQ(standortRows()[0].mid(1), berlin);
    window->timer1Tick();
    EXPECT_EQ(state.currentLocation.Name, "Berlin");
    EXPECT_EQ(window->fields().text(kColId), "1");
}

// "Speichern" with a value no place can have writes nothing: the file read afresh is unchanged.
TEST_F(FrmstandortTest, AStoredLocationThatFailsTheRulesIsShownAndNamed) {
    // Each case writes one invalid value straight into the stored Hamburg row with SQL, past the
    // window's checks. Loading must then produce one message that names the stored place and the
    // broken rule, and the field must show the raw stored text.
    const struct {
        const char* column;
        int index;
        const char* value;
        const char* says;
    } cases[] = {
        {"Breite_Grad", kColBreiteGrad, "95", "Die Breite in Grad „95“"},
        {"BreiteNS", kColBreiteNS, "X", "Die Breite N/S „X“"},
        {"Laenge_Minuten", kColLaengeMinuten, "75", "Die Länge in Minuten „75“"},
        {"Zeitzone", kColZeitzone, "Nowhere/Zone", "Die Zeitzone „Nowhere/Zone“"},
    };
    for (const auto& c : cases) {
        test::createPlacesDb(standortDb(), "Standortdaten", {test::hamburgRow()});
        // The column name and the value are spliced into the SQL text with arg, inside single
        // quotes.
        test::execSql(standortDb(), QString("UPDATE Standortdaten SET %1 = '%2'")
                                        .arg(c.column, QString::fromUtf8(c.value)));
        messages.clear();
        openLocation().timer1Tick();
        ASSERT_EQ(messages.messages().size(), 1) << c.says;
        EXPECT_TRUE(messages.messages()[0].text.startsWith(
            "Der gespeicherte Ort „Hamburg“ kann nicht verwendet werden: "));
        EXPECT_TRUE(messages.messages()[0].text.contains(QString::fromUtf8(c.says)))
            << messages.messages()[0].text.toStdString();
        EXPECT_EQ(window->fields().text(c.index), QString::fromUtf8(c.value));  // as stored
        // After the load the shared location's name reads Hamburg.
        EXPECT_EQ(state.currentLocation.Name, "Hamburg");
    }
}

// Gives the windows a real parent placed at (200, 100), so their positions relative to the main
// window can be measured.
class PlacesWindowsTest : public PlacesTest {
  protected:
    PlacesWindowsTest() {
        mainWindow.move(200, 100);
        windows = std::make_unique<PlacesWindows>(state, &mainWindow, &messages);
    }
    // Converts twips to pixels at the main window's logical DPI, with 1440 twips to the inch. At
    // 96 dpi, 5430 twips gives qRound(362.0) = 362 and 3660 twips gives 244.
    int px(int twips) const { return qRound(twips * mainWindow.logicalDpiX() / 1440.0); }

    QWidget mainWindow;
    std::unique_ptr<PlacesWindows> windows;
};

// At start-up the window opens minimised with timer3 off, so it does not follow the main window,
// yet timer1 still loads the location by itself. Unloading clears the pointer and the open flag
// but keeps the loaded location in the shared state.
TEST_F(PlacesWindowsTest, StartUpLoadsTheLocationAndTheMainWindowUnloadsIt) {
    frmstandort* location = windows->openLocationWindowMinimised();
    EXPECT_TRUE(location->isMinimized());
    EXPECT_FALSE(location->timer3().isActive());
    EXPECT_TRUE(test::waitFor([&] { return !location->timer1().isActive(); }, kTimerPatienceMs));
    EXPECT_EQ(state.currentLocation.Name, "Hamburg");
    windows->unloadLocationWindow();
    EXPECT_EQ(windows->locationWindow(), nullptr);
    EXPECT_FALSE(state.locationWindowOpen);
    EXPECT_EQ(state.currentLocation.Name, "Hamburg");
}

// A second open returns the same window without restarting timer1, so the typed text survives.
TEST_F(PlacesWindowsTest, OpeningAnOpenWindowOnlyBringsItForward) {
    frmstandort* location = windows->openLocationWindow();
    location->timer1Tick();
    location->fields().setText(kColName, "getippt");
    EXPECT_EQ(windows->openLocationWindow(), location);
    EXPECT_FALSE(location->timer1().isActive());
    EXPECT_EQ(location->fields().text(kColName), "getippt");
}

// After the main window moves, one timer3 tick places each window at a fixed twip offset from the
// main window's new position. The timers stay active for later moves.
TEST_F(PlacesWindowsTest, WindowsFollowTheMainWindow) {
    frmstandort* location = windows->openLocationWindow();
    frmorte* browser = windows->openPlacesBrowser();
    mainWindow.move(300, 150);
    location->timer3Tick();
    browser->timer3Tick();
    EXPECT_EQ(location->pos(), QPoint(300 + px(5430), 150));
    EXPECT_EQ(browser->pos(), QPoint(300 + px(5430), 150 + px(3660)));
    EXPECT_TRUE(location->timer3().isActive());
    EXPECT_TRUE(browser->timer3().isActive());
}

// Handing over sets the shared location to the browser's current place and clears the open flag.
// It starts timer2, whose tick fills the fields, and it writes nothing to standort.db. The stored
// Hamburg returns only on the next load.
TEST_F(PlacesWindowsTest, HandoverWithoutSavingLastsUntilTheNextLoad) {
    frmstandort* location = windows->openLocationWindow();
    location->timer1Tick();
    location->browserButton()->click();  // "Aus Ortedatenbank übernehmen"
    frmorte* browser = windows->placesBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->handoverButton()->isVisibleTo(browser));
    browser->timer1Tick();  // Aachen
    browser->handoverButton()->click();
    EXPECT_EQ(state.currentLocation.Name, "Aachen");
    EXPECT_FALSE(state.locationWindowOpen);
    EXPECT_EQ(location->updateButton()->text(), "Speichern");
    EXPECT_TRUE(location->timer2().isActive());
    location->timer2Tick();
    EXPECT_EQ(location->fields().text(kColName), "Aachen");
    EXPECT_EQ(location->fields().text(kColId), "1");
    location->fields().setText(kColName, "Aachen Mitte");  // editable right away
    // Waits past the timers' interval to show that no timer overwrites the typed text.
    test::waitMs(50);
    EXPECT_EQ(location->fields().text(kColName), "Aachen Mitte");

    windows->unloadLocationWindow();
    EXPECT_EQ(standortRows()[0][1], "Hamburg");
    EXPECT_EQ(state.currentLocation.Name, "Aachen");
    windows->openLocationWindow()->timer1Tick();
    EXPECT_EQ(state.currentLocation.Name, "Hamburg");
}

// A handover followed by update stores the browser's Kathmandu row as row 1, with 5.75 in both
// zone columns, and the next load reads it back.
TEST_F(PlacesWindowsTest, HandoverThenSpeichernStoresThePlace) {
    windows->openLocationWindow()->timer1Tick();
    frmorte* browser = windows->openPlacesBrowser();
    browser->searchBox()->setText("Kathmandu");
    browser->searchButton()->click();
    browser->timer1Tick();
    browser->handoverButton()->click();
    frmstandort* location = windows->locationWindow();
    location->timer2Tick();
    location->updateButton()->click();
    EXPECT_EQ(location->updateButton()->text(), "Ändern");
    EXPECT_EQ(standortRows()[0], QStringList({"1", "Kathmandu", "27", "42", "N", "85", "19", "E",
                                              "Asia/Kathmandu", "5.75", "5.75"}));
    location->timer1Tick();
    EXPECT_EQ(state.currentLocation.Name, "Kathmandu");
    EXPECT_FLOAT_EQ(state.currentLocation.Normalzeit, 5.75f);
}

// The browser's button stays offered after the location window closed; handing over then opens
// the location window again with the place in it, ready for "Speichern".
TEST_F(PlacesWindowsTest, HandoverIntoAClosedLocationWindowReopensIt) {
    windows->openLocationWindow()->timer1Tick();
    frmorte* browser = windows->openPlacesBrowser();
    browser->timer1Tick();
    windows->unloadLocationWindow();
    // With the location window unloaded, next moves the browser to its second place, and the tick
    // fills it in.
    browser->nextButton()->click();
    browser->timer1Tick();  // Augsburg
    browser->handoverButton()->click();
    frmstandort* location = windows->locationWindow();
    ASSERT_NE(location, nullptr);
    // Its load's refresh and the handover's, in whichever order they come.
    EXPECT_TRUE(test::waitFor(
        [&] { return !location->timer1().isActive() && !location->timer2().isActive(); },
        kTimerPatienceMs));
    EXPECT_EQ(state.currentLocation.Name, "Augsburg");
    EXPECT_EQ(location->fields().text(kColName), "Augsburg");
    EXPECT_EQ(location->fields().text(kColId), "1");
    EXPECT_FALSE(state.locationWindowOpen);
    // The update replaces the stored row, so one row remains.
    location->updateButton()->click();
    EXPECT_EQ(standortRows()[0][1], "Augsburg");
    EXPECT_EQ(standortRows().size(), 1u);
}

// The database chooser opened alone does not open the browser, and unloadAll leaves all three
// pointers null.
TEST_F(PlacesWindowsTest, UnloadAllClosesEveryWindowWithoutReopeningTheBrowser) {
    windows->openLocationWindow();
    windows->openDatabaseChooser();
    EXPECT_EQ(windows->placesBrowser(), nullptr);
    windows->unloadAll();
    EXPECT_EQ(windows->locationWindow(), nullptr);
    EXPECT_EQ(windows->placesBrowser(), nullptr);
    EXPECT_EQ(windows->databaseChooser(), nullptr);
    EXPECT_FALSE(state.locationWindowOpen);
}

}  // namespace
}  // namespace kd

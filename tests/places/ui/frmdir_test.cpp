/*
 * Tests the database chooser that PlacesWindows opens. The chooser lists the files in Orte/daten,
 * and each timer1 tick takes the current entry into state.placesDbFile. Each timer2 tick moves it
 * to follow the main window, and closing it reopens the places browser it closed. The fixture adds
 * atlas.db and hauptstaedte.db beside de_welt.db, so name order and a later pick can be told
 * apart. The tests call the ticks directly, so each step happens at a known point.
 */
#include "places/ui/frmdir.h"
#include "places/ui/frmorte.h"
#include "places/ui/places_windows.h"
#include "tests/places/places_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace kd {
namespace {

using test::PlacesTest;

class FrmdirTest : public PlacesTest {
  protected:
    FrmdirTest() {
        // Both extra files use the program's table layout and hold a single sample row each.
        test::createPlacesDb(placesDb("atlas.db"), "Ortsdaten", {test::samplePlaces()[6]});
        // samplePlaces()[1] is Berlin, which the browser later finds in this file.
        test::createPlacesDb(placesDb("hauptstaedte.db"), "Ortsdaten", {test::samplePlaces()[1]});
        // PlacesWindows gets mainWindow as the window the chooser follows and messages as the
        // place its reports go.
        windows = std::make_unique<PlacesWindows>(state, &mainWindow, &messages);
    }
    // Returns the entry texts in the order the list shows them.
    QStringList listed(frmdir* chooser) const {
        QStringList names;
        for (int i = 0; i < chooser->fileList()->count(); ++i)
            names << chooser->fileList()->item(i)->text();
        return names;
    }

    QWidget mainWindow;
    std::unique_ptr<PlacesWindows> windows;
};

TEST_F(FrmdirTest, TheFirstFileInNameOrderIsTakenEvenWithoutAPick) {
    frmdir* chooser = windows->openDatabaseChooser();
    EXPECT_EQ(chooser->windowTitle(), "Ortedatenbank auswählen");
    EXPECT_EQ(listed(chooser), QStringList({"atlas.db", "de_welt.db", "hauptstaedte.db"}));
    EXPECT_EQ(state.placesDbFile, "de_welt.db");
    // With no row picked, the tick takes the first entry, atlas.db, which sorts before de_welt.db.
    chooser->timer1Tick();
    EXPECT_EQ(state.placesDbFile, "atlas.db");
    EXPECT_TRUE(chooser->timer1().isActive());
    EXPECT_TRUE(chooser->timer2().isActive());
}

TEST_F(FrmdirTest, TheLastSelectionCountsAndClosingBringsTheBrowserWithIt) {
    windows->openPlacesBrowser();
    frmdir* chooser = windows->openDatabaseChooser();
    // The browser is gone as soon as the chooser opens.
    EXPECT_EQ(windows->placesBrowser(), nullptr);  // closed, so that its next load takes the file
    chooser->fileList()->setCurrentRow(1);
    chooser->timer1Tick();
    chooser->fileList()->setCurrentRow(2);
    // Each tick takes the row current at that moment, so the later pick replaces de_welt.db.
    chooser->timer1Tick();
    EXPECT_EQ(state.placesDbFile, "hauptstaedte.db");
    // Closing the chooser reopens the browser on the chosen file. Its load looks for names
    // starting with A, and Berlin is not one, so the only message is that nothing was found.
    chooser->close();
    frmorte* browser = windows->placesBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(QDir::fromNativeSeparators(browser->databasePath()), placesDb("hauptstaedte.db"));
    // Hauptstaedte holds no name beginning with A.
    EXPECT_EQ(messages.texts(), QStringList{"No rows Returned"});
    // An empty search lists every row, and the tick shows the first one, Berlin.
    browser->searchBox()->setText("");
    browser->searchButton()->click();
    browser->timer1Tick();
    EXPECT_EQ(browser->fields().text(kColName), "Berlin");
}

TEST_F(FrmdirTest, FollowsTheMainWindow) {
    mainWindow.move(40, 60);
    frmdir* chooser = windows->openDatabaseChooser();
    chooser->timer2Tick();
    // The offset is scaled by logical DPI over 1440. At 96 dpi the scale is 1/15, so 1000 and 500
    // become 67 and 33, and the expected position is (107, 93).
    const double scale = mainWindow.logicalDpiX() / 1440.0;
    EXPECT_EQ(chooser->pos(), QPoint(40 + qRound(1000 * scale), 60 + qRound(500 * scale)));
}

TEST_F(FrmdirTest, AMissingOrEmptyFolderIsToldAndChangesNothing) {
    QDir(folder() + "/Orte/daten").removeRecursively();
    // The first pass has no folder and the second an empty one. Each expects one message with its
    // own wording, and the stored file name stays the same.
    for (bool folderExists : {false, true}) {
        if (folderExists) QDir(folder()).mkpath("Orte/daten");
        messages.clear();
        frmdir* chooser = windows->openDatabaseChooser();
        EXPECT_EQ(chooser->fileList()->count(), 0);
        chooser->timer1Tick();
        EXPECT_EQ(state.placesDbFile, "de_welt.db");
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(
            messages.messages()[0].text.contains(folderExists ? "keine Ortedatenbank" : "fehlt"))
            << messages.messages()[0].text.toStdString();
        // Closes the chooser, so the next pass opens a fresh one that reads the folder again.
        windows->unloadAll();
    }
}

}  // namespace
}  // namespace kd

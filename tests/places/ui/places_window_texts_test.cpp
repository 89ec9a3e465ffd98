// The places windows in another language: every caption and message comes through the
// translation system, and the buttons whose caption tells their state still work.
#include "places/ui/frmdir.h"
#include "places/ui/frmorte.h"
#include "places/ui/frmstandort.h"
#include "places/ui/places_windows.h"
#include "tests/common/marking_translator.h"
#include "tests/places/places_fixture.h"

#include <QDir>
#include <QPushButton>

#include <memory>

namespace kd {
namespace {

using test::MarkingTranslator;
using test::untranslatedTexts;

class PlacesWindowTextsTest : public test::PlacesTest {
  protected:
    MarkingTranslator marking_;
};

TEST_F(PlacesWindowTextsTest, LocationWindowAndItsSavedCaption) {
    frmstandort window(state, nullptr, messages);
    window.timer1Tick();
    EXPECT_EQ(test::listed(untranslatedTexts(window)), "");
    EXPECT_EQ(window.updateButton()->text(), "»Speichern");
    window.updateButton()->click();
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(window.updateButton()->text(), "»Ändern");
}

TEST_F(PlacesWindowTextsTest, PlacesBrowserWithItsHandoverButton) {
    state.locationWindowOpen = true;  // the browser then offers the handover
    frmorte window(state, nullptr, messages);
    window.timer1Tick();
    EXPECT_EQ(test::listed(untranslatedTexts(window)), "");
    EXPECT_EQ(window.handoverButton()->text(), "»Ort an Standort übergeben");
}

// The add button reads "add" until it is pressed and "save" while a new record is typed; the
// second press must still save when both captions are in another language.
TEST_F(PlacesWindowTextsTest, InsertionAndDeletionInAnotherLanguage) {
    frmorte window(state, nullptr, messages);
    window.timer1Tick();
    window.addButton()->click();
    EXPECT_EQ(window.addButton()->text(), "»Speichern");
    test::typeInto(window.fields(),
                   {"Arnsberg", "51", "24", "N", "8", "4", "E", "Europe/Berlin", "1", "2"});
    window.addButton()->click();
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(placesRows().size(), test::samplePlaces().size() + 1);
    EXPECT_EQ(placesRows().back()[1], "Arnsberg");
    EXPECT_EQ(window.addButton()->text(), "»Hinzufügen");

    window.deleteButton()->click();
    ASSERT_EQ(messages.questions().size(), 1);
    EXPECT_EQ(messages.questions()[0].title, "»Ort löschen");
    EXPECT_EQ(messages.questions()[0].text, "»Möchten Sie den Ort Arnsberg löschen?");
    EXPECT_EQ(placesRows().size(), test::samplePlaces().size());
}

TEST_F(PlacesWindowTextsTest, DatabaseChooserAndItsMessages) {
    QWidget mainWindow;
    PlacesWindows windows(state, &mainWindow, &messages);
    QDir(folder() + "/Orte/daten").removeRecursively();
    for (bool folderExists : {false, true}) {
        if (folderExists) QDir(folder()).mkpath("Orte/daten");
        messages.clear();
        frmdir* chooser = windows.openDatabaseChooser();
        EXPECT_EQ(test::listed(untranslatedTexts(*chooser)), "");
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages()[0].text.startsWith(MarkingTranslator::kMark));
        EXPECT_EQ(messages.messages()[0].detail, "»Die Ortedatenbank „de_welt.db“ bleibt gewählt.");
        windows.unloadAll();
    }
}

}  // namespace
}  // namespace kd

/*
 * Tests the places browser window frmorte on a temporary copy of the sample database. The tests
 * cover loading, GLOB search, paging, insertion, change, deletion, validation, error reports and
 * the handover of a place to the location window. The helpers act like a user: they set a box or
 * click a button, then call timer1Tick by hand, because paging and searching leave the refresh of
 * the fields to timer1. timer2Tick updates the handover button. Each outcome is checked in up to
 * four places: the window's fields and list, state.selectedPlace and state.currentLocation, the
 * file read afresh with placesRows, and the messages RecordingMessages captured instead of
 * showing.
 */
#include "places/place_checks.h"
#include "places/ui/frmorte.h"
#include "tests/places/places_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace kd {
namespace {

using test::PlacesTest;

class FrmorteTest : public PlacesTest {
  protected:
    // Each call builds a new window over the fixture's state and messages. The first tick does the
    // initial load, so a test can change the file first and then open.
    frmorte& open() {
        window = std::make_unique<frmorte>(state, nullptr, messages);
        window->timer1Tick();
        return *window;
    }
    // Clicks "Suche" and then ticks, so the first hit is already in the fields when this returns.
    void search(const QString& text) {
        window->searchBox()->setText(text);
        window->searchButton()->click();
        window->timer1Tick();
    }
    // Reads the name field as shown, which after an edit can differ from what is stored.
    QString shownName() const { return window->fields().text(kColName); }
    QStringList listedNames() const {
        QStringList names;
        for (int i = 0; i < window->list().count(); ++i)
            names << window->list().row(i).cells[kColName];
        return names;
    }
    // Builds the text "position von count", for example "1 von 4".
    QString position() const {
        return window->positionBox()->text() + " von " + window->countBox()->text();
    }
    // Fills the ten fields after the id; the id field is left as it is.
    void typeRecord(const test::StoredRow& row) { test::typeInto(window->fields(), row); }

    std::unique_ptr<frmorte> window;
};

TEST_F(FrmorteTest, LoadListsNamesBeginningWithACapitalAAndShowsTheFirst) {
    open();
    // The load lists only names whose first letter is a capital A, in database order, so Bad
    // Aibling is left out.
    EXPECT_EQ(listedNames(), QStringList({"Aachen", "Augsburg", "Amsterdam", "Aue"}));
    EXPECT_EQ(shownName(), "Aachen");
    EXPECT_EQ(window->fields().text(kColId), "1");
    EXPECT_EQ(window->fields().text(kColBreiteGrad), "50");
    EXPECT_EQ(position(), "1 von 4");
    EXPECT_EQ(window->searchBox()->text(), "A*");
    // selectedPlace follows the record shown, with the cells turned into numbers: Aachen's 46
    // minutes become 46.0.
    EXPECT_EQ(state.selectedPlace.Name, "Aachen");
    EXPECT_FLOAT_EQ(state.selectedPlace.Breite_Minuten, 46.0f);
    EXPECT_EQ(window->windowTitle(), "Ortedatenbank");
    // The handover button stays hidden while the location window is closed.
    EXPECT_FALSE(window->handoverButton()->isVisibleTo(window.get()));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// "Suche" looks for "*text*" under GLOB: case-sensitive, with *, ? and [...] as wildcards, and
// every other character (quotes, percent signs, SQL) taken as it stands.
TEST_F(FrmorteTest, SearchMatchesTheGlobPatternAroundTheText) {
    open();
    // The search text is wrapped as *text*. So "A*" becomes *A** and finds Bad Aibling too, "[[]"
    // is a class holding only "[", and "" becomes ** and lists all eleven rows in database order.
    const struct {
        const char* text;
        QStringList names;
    } cases[] = {
        {"A*", {"Aachen", "Augsburg", "Bad Aibling", "Amsterdam", "Aue"}},  // a capital A anywhere
        {"burg", {"Augsburg", "Hamburg"}},
        {"Berlin", {"Berlin"}},
        {"?amburg", {"Hamburg"}},
        {"[BH]", {"Berlin", "Hamburg", "Bad Aibling", "O'Brien"}},
        {"[[]", {"Ort [Test]"}},
        {"Aa", {"Aachen"}},
        {"'", {"O'Brien"}},
        {"%", {"100% Ort"}},
        {"[[]Test]", {"Ort [Test]"}},
        {"5,75", {}},  // only names are searched
        {"",
         {"Aachen", "Berlin", "Augsburg", "Hamburg", "Bad Aibling", "Amsterdam", "Kathmandu", "Aue",
          "O'Brien", "100% Ort", "Ort [Test]"}},
    };
    for (const auto& c : cases) {
        // Clearing the messages first means only this search's messages are checked.
        messages.clear();
        search(QString::fromUtf8(c.text));
        // No expected names means no hits, so only the message can be checked.
        if (c.names.isEmpty()) {
            EXPECT_EQ(messages.texts(), QStringList{"keine Datensätze gefunden"}) << c.text;
        } else {
            EXPECT_EQ(listedNames(), c.names) << c.text;
            EXPECT_EQ(shownName(), c.names.first()) << c.text;
            // Every successful search shows its first hit.
            EXPECT_EQ(position(), QString("1 von %1").arg(c.names.size())) << c.text;
            EXPECT_TRUE(messages.messages().isEmpty()) << c.text;
        }
    }
}

TEST_F(FrmorteTest, SearchIsCaseSensitive) {
    open();
    search("Berlin");
    messages.clear();
    search("berlin");
    EXPECT_EQ(messages.texts(), QStringList{"keine Datensätze gefunden"});
    // Without hits the fields keep the previous record, and so does the handover's source.
    EXPECT_EQ(shownName(), "Berlin");
    EXPECT_EQ(state.selectedPlace.Name, "Berlin");
    // The list is emptied even though the fields keep Berlin, and timer1 is not started, so
    // nothing overwrites them.
    EXPECT_EQ(window->list().count(), 0);
    EXPECT_FALSE(window->timer1().isActive());
}

TEST_F(FrmorteTest, SearchTextsThatLookLikeSqlChangeNothing) {
    open();
    // Taken after the load, so later reads show whether any search wrote to the file.
    const auto before = placesRows();
    // None of these texts occurs in a name, and their quotes and keywords are matched as plain
    // characters. Each search only reports that nothing was found.
    for (const char* text : {"'; DROP TABLE Ortsdaten; --", "\" OR 1=1 --", "' OR '1'='1", "[",
                             "[]", "%'; DELETE FROM Ortsdaten; --"}) {
        messages.clear();
        search(QString::fromUtf8(text));
        EXPECT_EQ(messages.texts(), QStringList{"keine Datensätze gefunden"}) << text;
    }
    // Every row is compared cell by cell, so a dropped or changed row would show.
    EXPECT_EQ(placesRows(), before);
}

// 5000 "[" and 5000 "*" once held the window for seconds; the box takes only what a name could
// match, and the search ends at once with the list of what the shortened text finds.
TEST_F(FrmorteTest, SearchTextIsLimitedInLength) {
    open();
    // The box itself cuts the 10000 characters down to kMaxSearchTextLength.
    window->searchBox()->setText(QString(5000, '[') + QString(5000, '*'));
    EXPECT_EQ(window->searchBox()->text().size(), frmorte::kMaxSearchTextLength);
    messages.clear();
    // No tick is needed: the search runs during the click and reports at once.
    window->searchButton()->click();
    EXPECT_EQ(messages.texts(), QStringList{"keine Datensätze gefunden"});
    search("*");
    // "*" becomes *** and lists every sample row, so the length limit left the box usable.
    EXPECT_EQ(window->list().count(), int(test::samplePlaces().size()));
}

TEST_F(FrmorteTest, PagingStaysInsideTheListAndStepsFromATypedPosition) {
    open();
    // The all-rows order is Aachen, Berlin, Augsburg, Hamburg, Bad Aibling, Amsterdam, Kathmandu,
    // Aue, O'Brien, 100% Ort, Ort [Test].
    search("");  // all 11 rows
    struct Step {
        // A pointer to one of frmorte's button getters, so one table can drive all four buttons.
        QPushButton* (frmorte::*button)() const;
        const char* typed;  // typed into Text1 first, or null
        const char* shown;
    };
    // When typed is set, the text goes into positionBox before the click, and the step starts from
    // it: "5" then ">" gives 6. Results are held inside 1..11, so "0" then ">" gives 1 and "99"
    // gives 11. Text that is no whole number (twenty digits, letters, empty) steps from the record
    // shown.
    const Step steps[] = {
        {&frmorte::previousButton, nullptr, "1 von 11"},  // "<" on the first record
        {&frmorte::nextButton, nullptr, "2 von 11"},
        {&frmorte::lastButton, nullptr, "11 von 11"},
        {&frmorte::nextButton, nullptr, "11 von 11"},  // ">" on the last record
        {&frmorte::firstButton, nullptr, "1 von 11"},
        {&frmorte::nextButton, "5", "6 von 11"},
        {&frmorte::previousButton, "5", "4 von 11"},
        {&frmorte::previousButton, "1", "4 von 11"},  // Text1 holds 1: only the refresh
        {&frmorte::nextButton, "0", "1 von 11"},
        {&frmorte::nextButton, "99", "11 von 11"},
        {&frmorte::nextButton, "-3", "11 von 11"},
        // No whole number: steps from the shown record.
        {&frmorte::previousButton, "99999999999999999999", "10 von 11"},
        {&frmorte::nextButton, "abc", "11 von 11"},
        {&frmorte::previousButton, "", "10 von 11"},
    };
    for (const Step& s : steps) {
        if (s.typed) window->positionBox()->setText(QString::fromUtf8(s.typed));
        (window.get()->*s.button)()->click();
        // A click only starts timer1; the fields change on the tick.
        EXPECT_TRUE(window->timer1().isActive());
        window->timer1Tick();
        EXPECT_EQ(position(), QString::fromUtf8(s.shown)) << (s.typed ? s.typed : "");
    }
    // The last step leaves position 10, which in the all-rows order is 100% Ort.
    EXPECT_EQ(shownName(), "100% Ort");
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(FrmorteTest, PagingDiscardsUnsavedEdits) {
    open();
    // The edit is only in the field; nothing has been saved.
    window->fields().setText(kColName, "Geändert");
    window->previousButton()->click();
    window->timer1Tick();
    // "<" on the first record only refreshes, and the refresh overwrites the typed name.
    EXPECT_EQ(shownName(), "Aachen");
    // The file still holds the stored name.
    EXPECT_EQ(placesRows()[0][1], "Aachen");
}

TEST_F(FrmorteTest, InsertionTakesTwoPressesAndTheNewRecordIsTheOneShown) {
    open();
    // The first press clears the fields and turns the button into "Speichern". Deletion and change
    // stay off until the insertion ends.
    window->addButton()->click();
    EXPECT_EQ(window->addButton()->text(), "Speichern");
    EXPECT_FALSE(window->deleteButton()->isEnabled());
    EXPECT_FALSE(window->updateButton()->isEnabled());
    EXPECT_EQ(shownName(), "");
    EXPECT_EQ(window->fields().text(kColId), "1");  // the hidden id stays
    // Nothing is written until the second press.
    EXPECT_EQ(placesRows().size(), test::samplePlaces().size());

    typeRecord({"Arnsberg", "51", "24", "N", "8", "4", "E", "Europe/Berlin", "1", "2"});
    window->addButton()->click();
    EXPECT_TRUE(messages.messages().isEmpty());
    const auto rows = placesRows();
    ASSERT_EQ(rows.size(), test::samplePlaces().size() + 1);
    // The new row gets id 12, the next after the eleven sample rows.
    EXPECT_EQ(rows.back(), QStringList({"12", "Arnsberg", "51", "24", "N", "8", "4", "E",
                                        "Europe/Berlin", "1", "2"}));
    EXPECT_EQ(window->addButton()->text(), "Hinzufügen");
    EXPECT_TRUE(window->deleteButton()->isEnabled());
    EXPECT_TRUE(window->updateButton()->isEnabled());
    EXPECT_EQ(shownName(), "Arnsberg");
    EXPECT_EQ(window->fields().text(kColId), "12");
    EXPECT_EQ(state.selectedPlace.Name, "Arnsberg");
    // The fields are filled by the insertion itself, not by a later tick.
    EXPECT_FALSE(window->timer1().isActive());
    // The reload is the search again; the new record is the selected row.
    EXPECT_EQ(listedNames(),
              QStringList({"Aachen", "Augsburg", "Bad Aibling", "Amsterdam", "Aue", "Arnsberg"}));

    // "Ändern" right after acts on the new record, not on the one shown before.
    window->fields().setText(kColNormalzeit, "5,5");
    // This change is written to the row with id 12.
    window->updateButton()->click();
    EXPECT_EQ(placesRows().back()[9], "5.5");  // stored with a point
    // Aachen's Normalzeit is untouched, so only the new row was written.
    EXPECT_EQ(placesRows()[0][9], "1");

    // And so does "&Löschen" after another insertion.
    window->addButton()->click();
    typeRecord({"Alpen", "51", "35", "N", "6", "31", "E", "Europe/Berlin", "1", "2"});
    window->addButton()->click();
    // The question names the newly inserted Alpen.
    window->deleteButton()->click();
    ASSERT_EQ(messages.questions().size(), 1);
    EXPECT_EQ(messages.questions()[0].text, "Möchten Sie den Ort Alpen löschen?");
    // The question was answered yes here, so Alpen is gone and Arnsberg is last again.
    EXPECT_EQ(placesRows().back()[1], "Arnsberg");
}

// SQLite hands out 64-bit row ids: one above 2^24, which a 32-bit float cannot hold, reaches
// the selected place exactly.
TEST_F(FrmorteTest, ARowIdAboveTwoToTheTwentyFourthIsKeptExactly) {
    // Raises the highest id to 16777217, so the next inserted row is given 16777218.
    test::execSql(placesDb(), QStringLiteral("UPDATE Ortsdaten SET id = 16777217 WHERE id = 11"));
    open();
    window->addButton()->click();
    typeRecord({"Arnsberg", "51", "24", "N", "8", "4", "E", "Europe/Berlin", "1", "2"});
    window->addButton()->click();
    ASSERT_TRUE(messages.messages().isEmpty());
    // The id is checked in the file, in the field and in selectedPlace.id, and must match exactly
    // in each.
    EXPECT_EQ(placesRows().back()[0], "16777218");
    EXPECT_EQ(window->fields().text(kColId), "16777218");
    EXPECT_EQ(state.selectedPlace.id, 16777218);
}

TEST_F(FrmorteTest, PagingDuringAPendingInsertionEndsIt) {
    open();
    window->addButton()->click();
    // Paging while "Speichern" is pending ends the insertion without writing, and the tick shows
    // the second listed row.
    window->nextButton()->click();
    window->timer1Tick();
    EXPECT_EQ(window->addButton()->text(), "Hinzufügen");
    EXPECT_EQ(shownName(), "Augsburg");
    EXPECT_FALSE(window->deleteButton()->isEnabled());  // until the next load, search or insertion
    EXPECT_FALSE(window->updateButton()->isEnabled());
    // A search enables change and deletion again.
    search("Aue");
    EXPECT_TRUE(window->updateButton()->isEnabled());
}

// Each field in turn empty, or for a number field not a number: the save stops with the field's
// message and the database stays as it was.
TEST_F(FrmorteTest, ValidationStopsInsertionAndChangeWithTheFirstFaultyField) {
    // Every case starts from this valid row and spoils one field.
    const test::StoredRow valid = {"Arnsberg",      "51", "24", "N", "8", "4", "E",
                                   "Europe/Berlin", "1",  "2"};
    // The messages are in field order, name first, matching the ten columns after the id.
    const char* emptyMessages[] = {"Geben Sie bitte einen Ortsnamen ein",
                                   "Geben Sie bitte die Breite in Grad ein",
                                   "Geben Sie bitte die Breite in Minuten ein",
                                   "Geben Sie bitte N oder S ein",
                                   "Geben Sie bitte die Länge in Grad ein",
                                   "Geben Sie bitte die Länge in Minuten ein",
                                   "Geben Sie bitte E oder W ein",
                                   "Geben Sie bitte die Zeitzone ein",
                                   "Geben Sie bitte die Normalzeit ein",
                                   "Geben Sie bitte die Sommerzeit ein"};
    // nullptr marks a text field, which is only tried empty.
    const char* numberNames[] = {nullptr,
                                 "die Breite in Grad",
                                 "die Breite in Minuten",
                                 nullptr,
                                 "die Länge in Grad",
                                 "die Länge in Minuten",
                                 nullptr,
                                 nullptr,
                                 "die Normalzeit",
                                 "die Sommerzeit"};
    open();
    const auto before = placesRows();
    // The first pass saves by insertion, the second by "Ändern" on the shown record.
    for (bool insertion : {true, false}) {
        if (!insertion) search("A*");  // ends the pending insertion, enables "Ändern"
        for (int field = 0; field < 10; ++field) {
            // "abc", "5.5" with a point, a single blank and "1e50" must each be refused as no
            // number.
            const QStringList bad =
                numberNames[field] ? QStringList{"", "abc", "5.5", " ", "1e50"} : QStringList{""};
            for (const QString& text : bad) {
                // A refused save leaves "Speichern" pending, as checked below, so the button is
                // clicked again only when it shows something else.
                if (insertion && window->addButton()->text() != "Speichern")
                    window->addButton()->click();
                test::StoredRow row = valid;
                // Index field of StoredRow is field column field+1, because the row has no id.
                row[field] = text;
                typeRecord(row);
                messages.clear();
                (insertion ? window->addButton() : window->updateButton())->click();
                ASSERT_EQ(messages.messages().size(), 1) << field << " " << text.toStdString();
                const QString shown = messages.messages()[0].text;
                if (text.isEmpty()) {
                    EXPECT_EQ(shown, QString::fromUtf8(emptyMessages[field]));
                } else {
                    EXPECT_TRUE(shown.contains(QString::fromUtf8(numberNames[field])))
                        << shown.toStdString();
                    EXPECT_TRUE(shown.contains("keine Zahl")) << shown.toStdString();
                }
                EXPECT_EQ(window->fields().text(field + 1), text);  // the typed text stays
                if (insertion) EXPECT_EQ(window->addButton()->text(), "Speichern");
            }
        }
    }
    // Neither pass, with all its refused saves, changed the file.
    EXPECT_EQ(placesRows(), before);
}

TEST_F(FrmorteTest, BlanksInATextFieldPassAndLettersAreStoredUpperCase) {
    open();
    window->addButton()->click();
    // A name or zone of blanks is not empty and passes. "s" and "w" become upper case, and "-3,5"
    // is stored as -3.5.
    typeRecord({"   ", "51", "24", "s", "8", "4", "w", " ", "-3,5", "-2,5"});
    window->addButton()->click();
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(placesRows().back().mid(1),
              QStringList({"   ", "51", "24", "S", "8", "4", "W", " ", "-3.5", "-2.5"}));
}

TEST_F(FrmorteTest, QuotesPercentBracketsAndSqlInTheNameAreStoredAsTyped) {
    open();
    const QString nasty = "O'Neil \"%_[*]?\"; DROP TABLE Ortsdaten; --";
    // A name of exactly kMaxPlaceNameLength characters, each of which takes two bytes in UTF-8.
    const QString longName = QString(kMaxPlaceNameLength, QChar(u'ü'));
    for (const QString& name : {nasty, longName}) {
        window->addButton()->click();
        typeRecord({name, "1", "2", "N", "3", "4", "E", "Etc/GMT-1", "0", "0"});
        window->addButton()->click();
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("|").toStdString();
        const QStringList stored = placesRows().back();
        EXPECT_EQ(stored[1], name);
    }
    EXPECT_EQ(placesRows().size(), test::samplePlaces().size() + 2);
    // Found again by its own text.
    search("'Neil \"%_[[]*]?");
    EXPECT_EQ(shownName(), nasty);
}

// Values no place can have are refused by insertion and change alike, before anything is
// written; the file read afresh holds what it held.
TEST_F(FrmorteTest, RefusedPlaceValuesLeaveTheDatabaseUnchanged) {
    const test::StoredRow valid = {"Arnsberg",      "51", "24", "N", "8", "4", "E",
                                   "Europe/Berlin", "1",  "2"};
    // Each case puts one value no place can have into an otherwise valid row, and names the words
    // the refusal message must contain.
    const struct {
        int column;
        const char* text;
        const char* says;
    } cases[] = {
        {kColBreiteGrad, "95", "Die Breite in Grad"},
        {kColLaengeGrad, "500", "Die Länge in Grad"},
        {kColBreiteMinuten, "75", "Die Breite in Minuten"},
        {kColLaengeMinuten, "-30", "Die Länge in Minuten"},
        {kColBreiteNS, "X", "Die Breite N/S"},
        {kColLaengeEW, "Q", "Die Länge E/W"},
        {kColZeitzone, "Nowhere/Zone", "Die Zeitzone"},
        {kColNormalzeit, "15", "Die Normalzeit"},
        {kColName, "Lat\n95", "Zeilenumbruch"},
    };
    open();
    const auto before = placesRows();
    for (bool insertion : {true, false}) {
        if (!insertion) search("A*");
        for (const auto& c : cases) {
            if (insertion && window->addButton()->text() != "Speichern")
                window->addButton()->click();
            test::StoredRow row = valid;
            // column - 1 because StoredRow starts after the id.
            row[c.column - 1] = QString::fromUtf8(c.text);
            typeRecord(row);
            messages.clear();
            (insertion ? window->addButton() : window->updateButton())->click();
            ASSERT_EQ(messages.messages().size(), 1) << c.text;
            EXPECT_TRUE(messages.messages()[0].text.contains(QString::fromUtf8(c.says)))
                << messages.messages()[0].text.toStdString();
            // The refused text stays in its field for the user to correct.
            EXPECT_EQ(window->fields().text(c.column), QString::fromUtf8(c.text));
        }
    }
    // None of the refused saves wrote anything.
    EXPECT_EQ(placesRows(), before);
}

TEST_F(FrmorteTest, AStoredPlaceThatFailsTheRulesIsShownButNeverHandedOver) {
    // Out of range, and cells that are no number at all (never shown or used as 0).
    const struct {
        const char* value;  // SQL
        const char* shown;
        const char* says;
    } cases[] = {
        {"'95'", "95", "Die Breite in Grad „95“"},
        {"'abc'", "abc", "Die Breite in Grad „abc“ ist keine Zahl"},
        {"NULL", "", "Die Breite in Grad „“ ist keine Zahl"},
        {"''", "", "Die Breite in Grad „“ ist keine Zahl"},
        {"x'3533'", "(Binärdaten)", "Die Breite in Grad „(Binärdaten)“ ist keine Zahl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Writes the raw SQL value straight into Aachen's row, bypassing the window's own checks.
        test::execSql(placesDb(),
                      QStringLiteral("UPDATE Ortsdaten SET Breite_Grad = %1 WHERE Name = 'Aachen'")
                          .arg(c.value));
        // The location window is open with Hamburg as the current location, so a handover would be
        // visible.
        state.locationWindowOpen = true;
        state.currentLocation.Name = "Hamburg";
        open();
        EXPECT_EQ(shownName(), "Aachen");
        EXPECT_EQ(window->fields().text(kColBreiteGrad),
                  QString::fromUtf8(c.shown));  // shown as stored
        bool handedOver = false;
        QObject::connect(window.get(), &frmorte::handoverRequested, [&] { handedOver = true; });
        // Makes the handover button visible.
        window->timer2Tick();
        messages.clear();
        window->handoverButton()->click();
        EXPECT_FALSE(handedOver);
        // The refusal leaves the current location untouched.
        EXPECT_EQ(state.currentLocation.Name, "Hamburg");
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages()[0].text.contains(QString::fromUtf8(c.says)))
            << messages.messages()[0].text.toStdString();
    }
}

TEST_F(FrmorteTest, ChangeWritesTheShownRecordAndListsItAlone) {
    open();
    window->nextButton()->click();
    window->timer1Tick();  // Augsburg, id 3
    window->fields().setText(kColName, "Augsburg (Schwaben)");
    window->fields().setText(kColNormalzeit, "1,5");
    // The update starts timer1, and the tick that follows shows the list narrowed to the changed
    // record.
    window->updateButton()->click();
    EXPECT_TRUE(window->timer1().isActive());
    window->timer1Tick();
    EXPECT_EQ(position(), "1 von 1");
    EXPECT_EQ(shownName(), "Augsburg (Schwaben)");
    const auto rows = placesRows();
    EXPECT_EQ(rows[2], QStringList({"3", "Augsburg (Schwaben)", "48", "22", "N", "10", "54", "E",
                                    "Europe/Berlin", "1.5", "2"}));
    EXPECT_EQ(rows[0][1], "Aachen");
    EXPECT_EQ(state.selectedPlace.Name, "Augsburg (Schwaben)");
    EXPECT_FLOAT_EQ(state.selectedPlace.Normalzeit, 1.5f);
    EXPECT_TRUE(messages.messages().isEmpty());
    // The wider search shows the changed row among all five names with a capital A.
    search("A");
    EXPECT_EQ(window->list().count(), 5);
}

TEST_F(FrmorteTest, ChangeOfARecordDeletedMeanwhileSaysNothingWasChanged) {
    open();
    // The row behind the shown record is deleted from outside the window.
    test::execSql(placesDb(), "DELETE FROM Ortsdaten WHERE id = 1");
    window->fields().setText(kColName, "Aachen-Mitte");
    // The update matches no row, and this is reported as nothing changed.
    window->updateButton()->click();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith(QString::fromUtf8("Es wurde nichts geändert")))
        << messages.texts()[0].toStdString();
    // No refresh is started, so the edited text stays in the fields.
    EXPECT_FALSE(window->timer1().isActive());
    EXPECT_EQ(shownName(), "Aachen-Mitte");
}

TEST_F(FrmorteTest, DeletionAsksAndReturnsToTheNamesBeginningWithA) {
    open();
    window->nextButton()->click();
    window->timer1Tick();  // Augsburg
    // The first question is answered no, and nothing is deleted.
    messages.answerQuestionsWith(false);
    window->deleteButton()->click();
    ASSERT_EQ(messages.questions().size(), 1);
    EXPECT_EQ(messages.questions()[0].title, "Ort löschen");
    EXPECT_EQ(messages.questions()[0].text, "Möchten Sie den Ort Augsburg löschen?");
    EXPECT_EQ(placesRows().size(), test::samplePlaces().size());

    messages.answerQuestionsWith(true);
    // The second is answered yes, and the row goes.
    window->deleteButton()->click();
    EXPECT_EQ(placesRows().size(), test::samplePlaces().size() - 1);
    for (const QStringList& row : placesRows()) EXPECT_NE(row[1], "Augsburg");
    // The list returns to the load's names that start with A.
    EXPECT_EQ(listedNames(), QStringList({"Aachen", "Amsterdam", "Aue"}));
    window->timer1Tick();
    EXPECT_EQ(shownName(), "Aachen");
    EXPECT_EQ(position(), "1 von 3");
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(FrmorteTest, DeletingTheLastListedRecordAsksForANewSearch) {
    open();
    search("Kathmandu");
    // Kathmandu is the only listed row; deleting it empties the selection.
    window->deleteButton()->click();
    EXPECT_EQ(messages.texts(), QStringList{"Sie haben den letzten Datensatz der Auswahl gelöscht! "
                                            "Geben Sie bitte einen neuen Suchbegriff ein!"});
    // The box is set to "*", while the list holds the load's names that start with A.
    EXPECT_EQ(window->searchBox()->text(), "*");
    EXPECT_EQ(listedNames(), QStringList({"Aachen", "Augsburg", "Amsterdam", "Aue"}));
    // Paging stays off until a new search.
    EXPECT_FALSE(window->nextButton()->isEnabled());
    EXPECT_FALSE(window->firstButton()->isEnabled());
    EXPECT_TRUE(window->deleteButton()->isEnabled());
    window->timer1Tick();
    EXPECT_EQ(shownName(), "Aachen");
    for (const QStringList& row : placesRows()) EXPECT_NE(row[1], "Kathmandu");
    search("");
    EXPECT_TRUE(window->nextButton()->isEnabled());
}

TEST_F(FrmorteTest, ListOfOneAtLoadDisablesDeletionAndAnEmptyListDeletesNothing) {
    // Replaces the file with a table of one row, Aachen.
    test::createPlacesDb(placesDb(), "Ortsdaten", {test::samplePlaces()[0]});
    open();
    // With only one row listed at load, deletion starts disabled.
    EXPECT_FALSE(window->deleteButton()->isEnabled());
    search("zzz");
    // The search enabled the button, but with no hits there is nothing to ask about.
    window->deleteButton()->click();  // enabled by the search, but nothing is listed
    EXPECT_TRUE(messages.questions().isEmpty());
    EXPECT_EQ(placesRows().size(), 1u);
}

// A statement that fails (here: refused by the database, as a full disk or a read-only file
// would) is reported with a German sentence and SQLite's text as the detail, and nothing is shown
// as done.
TEST_F(FrmorteTest, FailingStatementsAreReportedAndNeverShownAsDone) {
    // Each trigger aborts one kind of write with its own SQLite text, so every report can be
    // matched to its statement.
    test::execSql(placesDb(),
                  "CREATE TRIGGER no_insert BEFORE INSERT ON Ortsdaten BEGIN "
                  "SELECT RAISE(ABORT, 'disk I/O error'); END;"
                  "CREATE TRIGGER no_update BEFORE UPDATE ON Ortsdaten BEGIN "
                  "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END;"
                  "CREATE TRIGGER no_delete BEFORE DELETE ON Ortsdaten BEGIN "
                  "SELECT RAISE(ABORT, 'database is locked'); END;");
    open();
    const auto before = placesRows();

    window->addButton()->click();
    typeRecord({"Arnsberg", "51", "24", "N", "8", "4", "E", "Europe/Berlin", "1", "2"});
    window->addButton()->click();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, "SQLite Error");
    EXPECT_TRUE(
        messages.messages()[0].text.startsWith(QString::fromUtf8("Die Datenbank „de_welt.db“")))
        << messages.messages()[0].text.toStdString();
    EXPECT_EQ(messages.messages()[0].detail, "disk I/O error");
    // The failed insertion stays pending with the typed record.
    EXPECT_EQ(window->addButton()->text(), "Speichern");
    EXPECT_EQ(shownName(), "Arnsberg");

    // A search ends the pending insertion and enables change.
    search("A*");
    messages.clear();
    window->fields().setText(kColName, "Aachen-Neu");
    window->updateButton()->click();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].detail, "attempt to write a readonly database");
    EXPECT_EQ(shownName(), "Aachen-Neu");
    // selectedPlace keeps the stored name, because the change failed.
    EXPECT_EQ(state.selectedPlace.Name, "Aachen");
    EXPECT_FALSE(window->timer1().isActive());

    messages.clear();
    // The question is answered yes, and then the delete fails.
    window->deleteButton()->click();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].detail, "database is locked");
    EXPECT_EQ(placesRows(), before);
}

// Root may write any file, so as root the save runs as the user "nobody" for that moment.
class AsUnprivilegedUser {
  public:
    // Remembers whether the process ran as root; only then does it switch.
    AsUnprivilegedUser() : wasRoot_(geteuid() == 0) {
        // switched_ is set only when seteuid succeeds, so the destructor restores only what was
        // changed.
        if (wasRoot_) switched_ = seteuid(65534) == 0;
    }
    ~AsUnprivilegedUser() {
        if (switched_) EXPECT_EQ(seteuid(0), 0);
    }
    // False only when root could not switch; otherwise the write checks below mean something.
    bool ok() const { return !wasRoot_ || switched_; }

  private:
    bool wasRoot_;
    bool switched_ = false;
};

TEST_F(FrmorteTest, ReadOnlyDatabaseFileIsReportedAndLeftAlone) {
    open();
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto enterable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // The folders stay writable for their owner, so only the file's own permissions refuse the
    // writes.
    for (const QString& dir : {folder(), folder() + "/Orte", folder() + "/Orte/daten"}) {
        QFile::setPermissions(dir, enterable | QFile::WriteOwner);
    }
    QFile::setPermissions(placesDb(), readable);
    window->fields().setText(kColName, "Aachen-Neu");
    {
        // The scope ends before the checks, so root is back when the assertions run.
        AsUnprivilegedUser user;
        ASSERT_TRUE(user.ok());
        // The change and the insertion are each refused, which gives the two messages checked
        // below.
        window->updateButton()->click();
        window->addButton()->click();
        test::typeInto(window->fields(), {"Neu", "1", "2", "N", "3", "4", "E", "UTC", "0", "0"});
        window->addButton()->click();
    }
    ASSERT_EQ(messages.messages().size(), 2) << messages.texts().join("|").toStdString();
    for (const auto& m : messages.messages()) {
        EXPECT_EQ(m.title, "SQLite Error");
        EXPECT_EQ(m.text, QString::fromUtf8(
                              "Die Datenbank „de_welt.db“ darf nicht geschrieben werden. Prüfen "
                              "Sie bitte die Schreibrechte der Datei und ihres Ordners."));
        EXPECT_EQ(m.detail, "attempt to write a readonly database");
    }
    EXPECT_EQ(window->addButton()->text(), "Speichern");
    EXPECT_EQ(placesRows()[0][1], "Aachen");
    EXPECT_EQ(placesRows().size(), test::samplePlaces().size());
}

TEST_F(FrmorteTest, LockedDatabaseIsReportedAfterWaiting) {
    open();
    // With a rollback journal, BEGIN EXCLUSIVE below locks the whole file against the window's
    // write.
    test::execSql(placesDb(), "PRAGMA journal_mode = DELETE");
    // Another program holds the write lock.
    auto other = PlacesDatabase::open(placesDb());
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->change({"BEGIN EXCLUSIVE", {}}).ok());
    window->fields().setText(kColName, "Aachen-Neu");
    // The update waits for the lock and then reports it.
    window->updateButton()->click();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, "SQLite Error");
    EXPECT_EQ(
        messages.messages()[0].text,
        QString::fromUtf8(
            "Die Datenbank „de_welt.db“ ist gerade von einem anderen Programm gesperrt. "
            "Schließen Sie bitte das andere Programm oder versuchen Sie es gleich noch einmal."));
    EXPECT_EQ(messages.messages()[0].detail, "database is locked");
    EXPECT_EQ(shownName(), "Aachen-Neu");
    // Releases the lock; the file still holds the stored name.
    other->change({"ROLLBACK", {}});
    other.reset();
    EXPECT_EQ(placesRows()[0][1], "Aachen");
}

TEST_F(FrmorteTest, BadDatabaseFilesKeepTheWindowUsable) {
    const struct {
        const char* file;
        QByteArray content;  // null: no file at all
        const char* title;
        const char* says;
    } cases[] = {
        {"fehlt.db", QByteArray(), "Kalvora Daily", "Error opening"},
        {"text.db", "Name;Breite\nHamburg;53\n", "SQLite Error", "keine SQLite-Datenbank"},
        {"alt.db",
         QByteArray("** This file contains an SQLite 2.1 database **") + QByteArray(1000, 0),
         "SQLite Error", "SQLite-2-Format"},
        {"../standort.db", QByteArray(), "Kalvora Daily", "Error opening"},
        {"fifo.db", "FIFO", "Kalvora Daily", "Error opening"},  // must not wait for a writer
        {"ordner.db", "FOLDER", "Kalvora Daily", "Error opening"},
        {"andere.db", "OTHER TABLE", "SQLite Error", "keine Orte-Datenbank dieses Programms"},
        {"kaputt.db", "DAMAGED", "SQLite Error", "ist beschädigt"},
    };
    for (const auto& c : cases) {
        // The special contents mark kinds of file that cannot be written as plain bytes.
        if (c.content == "FIFO") {
            // A named pipe under a .db name.
            ASSERT_EQ(mkfifo(placesDb(c.file).toLocal8Bit().constData(), 0644), 0);
        } else if (c.content == "FOLDER") {
            QDir().mkpath(placesDb(c.file));
        } else if (c.content == "OTHER TABLE") {
            test::execSql(placesDb(c.file), "CREATE TABLE Orte (Name TEXT)");
        } else if (c.content == "DAMAGED") {
            // A real places database whose second page (the table's first) is overwritten.
            ASSERT_TRUE(QFile::copy(placesDb(), placesDb(c.file)));
            QFile f(placesDb(c.file));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // 4096 is where the second page starts; it is overwritten with one page of filler
            // bytes.
            ASSERT_TRUE(f.seek(4096));
            f.write(QByteArray(4096, '\xee'));
        } else if (!c.content.isNull()) {
            QFile f(placesDb(c.file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        // A name such as "../standort.db" reaches outside Orte/daten and must be refused like a
        // missing file.
        state.placesDbFile = QString::fromUtf8(c.file);
        messages.clear();
        open();
        ASSERT_EQ(messages.messages().size(), 1) << c.file;
        EXPECT_EQ(messages.messages()[0].title, QString::fromUtf8(c.title)) << c.file;
        EXPECT_TRUE(messages.messages()[0].text.contains(QString::fromUtf8(c.says))) << c.file;
        // After the error the list is empty, and paging, refresh and deletion do nothing.
        EXPECT_EQ(window->list().count(), 0);
        window->nextButton()->click();  // paging and the refresh do nothing
        window->timer1Tick();
        EXPECT_EQ(shownName(), "");
        window->deleteButton()->click();
        EXPECT_TRUE(messages.questions().isEmpty());
    }
    // None of the bad files touched the location database.
    EXPECT_EQ(standortRows().size(), 1u);
}

TEST_F(FrmorteTest, HandoverButtonIsOfferedWhileTheLocationWindowIsOpen) {
    open();
    state.locationWindowOpen = true;
    // The button appears on the next timer2 tick after the location window opens.
    window->timer2Tick();
    EXPECT_TRUE(window->handoverButton()->isVisibleTo(window.get()));
    EXPECT_EQ(window->handoverButton()->text(), "Ort an Standort übergeben");

    window->nextButton()->click();
    window->timer1Tick();  // Augsburg
    window->fields().setText(kColName, "nicht gespeichert");
    // A marker id, to show that the handover keeps the location's own id.
    state.currentLocation.id = 7;
    int handovers = 0;
    QObject::connect(window.get(), &frmorte::handoverRequested, [&] { ++handovers; });
    // The handover emits handoverRequested once and copies the record as last shown.
    window->handoverButton()->click();
    EXPECT_EQ(handovers, 1);
    EXPECT_EQ(state.currentLocation.Name, "Augsburg");  // as last shown, not as edited
    EXPECT_FLOAT_EQ(state.currentLocation.Laenge_Minuten, 54.0f);
    EXPECT_EQ(state.currentLocation.id, 7);
    // The handover closes the location window in state.
    EXPECT_FALSE(state.locationWindowOpen);
    window->timer2Tick();
    EXPECT_TRUE(window->handoverButton()->isVisibleTo(window.get()));  // never hidden again
}

}  // namespace
}  // namespace kd

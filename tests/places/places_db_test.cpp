/*
 * Tests the places database layer against the fixture's temporary files. fillList runs a
 * PlaceStatement on a file, fills a PlaceList and sends every problem as a message to the
 * fixture's sink instead of failing outright. The tests check row order and selection, the texts
 * and titles of those messages, and that a broken or missing file is neither created nor changed.
 * They also cover runChange with its statuses, reportFailure, ListView_Scroll, placesDbPath and
 * listPlacesDatabases. Selection positions count from 1.
 */
#include "places/place_list.h"
#include "places/place_statements.h"
#include "places/places_paths.h"
#include "tests/places/places_fixture.h"

#include "tests/common/table_translator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace kd {
namespace {

using test::PlacesTest;

class PlacesDbTest : public PlacesTest {
  protected:
    // Fills the fixture's list from de_welt.db unless a path is given, with a German no-rows text,
    // and returns the number of rows loaded.
    int fill(const PlaceStatement& query, const QString& path = {}) {
        return fillList(list, path.isEmpty() ? placesDb() : path, query,
                        "keine Datensätze gefunden", messages);
    }
    // The list lives for the whole test, so a later fill shows what happens to rows an earlier
    // fill left.
    PlaceList list;
};

TEST_F(PlacesDbTest, FillListLoadsRowsInDatabaseOrderWithTheFirstSelected) {
    // "A*" matches the four sample names that start with A, and they come in insertion order, not
    // sorted. Bad Aibling is not among them.
    EXPECT_EQ(fill(ortsdatenMatching("A*")), 4);
    ASSERT_EQ(list.count(), 4);
    const QStringList names = {list.row(0).cells[kColName], list.row(1).cells[kColName],
                               list.row(2).cells[kColName], list.row(3).cells[kColName]};
    EXPECT_EQ(names, QStringList({"Aachen", "Augsburg", "Amsterdam", "Aue"}));
    EXPECT_EQ(list.selectedPosition(), 1);
    // Ids are assigned from 1 in the order the fixture inserted the samples.
    EXPECT_EQ(list.row(0).cells[kColId], "1");
    EXPECT_EQ(list.row(0).cells[kColSommerzeit], "2");
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PlacesDbTest, NoRowsGivesTheCallersMessageAndAnEmptyList) {
    // The first fill loads rows, so the empty result below shows that old rows and the selection
    // are cleared.
    fill(ortsdatenMatching("A*"));
    EXPECT_EQ(fill(ortsdatenMatching("Zz*")), 0);
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.hasSelection());
    EXPECT_EQ(messages.texts(), QStringList{"keine Datensätze gefunden"});
}

TEST_F(PlacesDbTest, ListViewScrollTakesOutOfRangePositionsAsTheLastRow) {
    fill(ortsdatenMatching("*"));
    const int n = list.count();
    const struct {
        qint64 position;
        int selected;
    } cases[] = {{1, 1}, {3, 3}, {0, n}, {-5, n}, {n, n}, {n + 1, n}, {1LL << 40, n}};
    for (const auto& c : cases) {
        ListView_Scroll(list, c.position, true);
        EXPECT_EQ(list.selectedPosition(), c.selected) << c.position;
    }
    ListView_Scroll(list, 2, false);  // brought into view only
    // The selection is still the last row from the final case above.
    EXPECT_EQ(list.selectedPosition(), n);

    PlaceList empty;
    // Scrolling a list with no rows must not make a selection.
    ListView_Scroll(empty, 1, true);
    EXPECT_FALSE(empty.hasSelection());
}

// A table whose columns take any kind of value (a foreign or damaged database): every cell reads
// as SQLite's own text of it, read here through sqlite3_column_text, and a blob as the marker.
TEST_F(PlacesDbTest, EveryKindOfCellReadsAsSqlitesOwnText) {
    // Columns without a declared type keep each inserted value's own SQLite type, so integers,
    // reals, texts and NULL really reach the reader.
    const QString path = placesDb("typen.db");
    test::execSql(path,
                  "CREATE TABLE Standortdaten (id, Name, Breite_Grad, Breite_Minuten, BreiteNS, "
                  "Laenge_Grad, Laenge_Minuten, LaengeEW, Zeitzone, Normalzeit, Sommerzeit)");
    // Per row one value in every column: integers at every edge of their text, reals, texts.
    const QStringList values = {
        "0",
        "7",
        "-1",
        "10",
        "-10",
        "9999999999",
        "9223372036854775807",
        "-9223372036854775807 - 1",
        "1000000000000000000",
        "-1000000000000000000",
        "0.5",
        "-0.0",
        "1e300",
        "'12'",
        "'Zürich'",
        "''",
        "NULL",
    };
    for (const QString& value : values) {
        // Each value fills every column, the id included. "-9223372036854775807 - 1" is an
        // expression, so its value is computed when the row is inserted.
        test::execSql(path, QString("INSERT INTO Standortdaten VALUES (%1)")
                                .arg(QStringList(kPlaceColumnCount, value).join(", ")));
    }
    // The last row carries a blob in the name column, the one cell expected to differ from
    // SQLite's text.
    test::execSql(path,
                  "INSERT INTO Standortdaten VALUES (1, x'00ff', 2, 3, 4, 5, 6, 7, 8, 9, 10)");

    // 17 value rows plus the blob row give 18.
    ASSERT_EQ(fill(allStandortdaten(), path), values.size() + 1);
    // readTable reads the same file through sqlite3_column_text, giving the reference text for
    // every cell.
    const std::vector<QStringList> expected = test::readTable(path, "Standortdaten");
    ASSERT_EQ(int(expected.size()), list.count());
    for (int r = 0; r < list.count(); ++r) {
        const PlaceRow row = list.row(r);
        for (int c = 0; c < kPlaceColumnCount; ++c) {
            const QString want =
                r == values.size() && c == kColName ? QString("(Binärdaten)") : expected[r][c];
            EXPECT_EQ(row.cells[c], want) << "row " << r << ", column " << c;
        }
    }
    EXPECT_EQ(list.row(0).cells[kColId], "0");
    // Row 7 holds the computed expression, read as the smallest 64-bit integer.
    EXPECT_EQ(list.row(7).cells[kColId], "-9223372036854775808");
}

TEST_F(PlacesDbTest, MissingFileIsErrorOpeningAndNoFileIsCreated) {
    const QString missing = folder() + "/Orte/daten/fehlt.db";
    EXPECT_EQ(fill(ortsdatenMatching("*"), missing), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, "Error opening");
    EXPECT_TRUE(messages.messages()[0].detail.contains("fehlt.db"));
    // Opening for reading must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(missing));

    // A change to the missing file must also report that it cannot open and must not create the
    // file.
    const ChangeOutcome change = runChange(missing, insertPlace(PlaceTable::ortsdaten, {}));
    EXPECT_EQ(change.status, DbStatus::cannotOpen);
    EXPECT_FALSE(QFile::exists(missing));
}

// Files that are no places database: each gets its own clear message titled "SQLite Error".
TEST_F(PlacesDbTest, FilesThatAreNoDatabaseSaySo) {
    const QString path = placesDb("kaputt.db");
    const struct {
        QByteArray content;
        const char* says;
    } cases[] = {
        {"Hamburg;53;35;N\nBerlin;52;31;N\n", "ist keine SQLite-Datenbank"},
        {QByteArray("** This file contains an SQLite 2.1 database **") + QByteArray(2000, '\0'),
         "alten SQLite-2-Format"},
    };
    for (const auto& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        // Cleared per case, so each case is checked for exactly one message of its own.
        messages.clear();
        EXPECT_EQ(fill(ortsdatenMatching("*"), path), 0);
        ASSERT_EQ(messages.messages().size(), 1) << c.says;
        EXPECT_EQ(messages.messages()[0].title, "SQLite Error");
        EXPECT_TRUE(messages.messages()[0].text.contains(QString::fromUtf8(c.says)))
            << messages.messages()[0].text.toStdString();
        EXPECT_TRUE(messages.messages()[0].text.contains("kaputt.db"));
        QFile check(path);
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        // Neither reading nor the error path writes anything into the file.
        EXPECT_EQ(check.readAll(), c.content);  // left as it was
    }
}

TEST_F(PlacesDbTest, TruncatedDatabaseShowsSqlitesErrorText) {
    std::vector<test::StoredRow> many;
    // 3000 rows with long names make a file large enough that cutting it to a third loses most of
    // the table.
    for (int i = 0; i < 3000; ++i) {
        many.push_back({QString("Ort %1 mit einem längeren Namen").arg(i), "1", "2", "N", "3", "4",
                        "E", "Europe/Berlin", "1", "2"});
    }
    const QString path = placesDb("gross.db");
    test::createPlacesDb(path, "Ortsdaten", many);
    QFile file(path);
    ASSERT_TRUE(file.resize(file.size() / 3));
    EXPECT_EQ(fill(ortsdatenMatching("*"), path), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, "SQLite Error");
    EXPECT_FALSE(messages.messages()[0].text.isEmpty());
    EXPECT_EQ(list.count(), 0);
}

TEST_F(PlacesDbTest, ATableOfAnotherLayoutSaysSoInGermanWithSqlitesTextAsDetail) {
    // With Ortsdaten renamed, the query's table is missing. The German sentence names the file,
    // and SQLite's own error becomes the detail.
    test::execSql(placesDb(), "ALTER TABLE Ortsdaten RENAME TO Anderes");
    fill(ortsdatenMatching("*"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, "SQLite Error");
    EXPECT_TRUE(messages.messages()[0].text.startsWith(
        QString::fromUtf8("Die Datei „de_welt.db“ ist keine Orte-Datenbank dieses Programms")));
    EXPECT_EQ(messages.messages()[0].detail, "no such table: Ortsdaten");
}

// A statement that would never end (here a recursive count without a limit) is stopped after
// about a second; the list keeps the rows and the selection it had.
TEST_F(PlacesDbTest, AQueryRunningPastItsDeadlineIsStoppedAndTheListStays) {
    fill(ortsdatenMatching("A*"));
    ListView_Scroll(list, 3, true);
    messages.clear();
    // The WHERE clause is never true, so the recursion never yields a row and never ends on its
    // own. The eleven columns match the width of a place row.
    const PlaceStatement endless{
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
        "SELECT x, x, x, x, x, x, x, x, x, x, x FROM c WHERE x < 0",
        {}};
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(fill(endless), 0);
    // The 50 ms margin allows for timer coarseness. The upper bound only separates being stopped
    // from running to some natural end.
    EXPECT_GE(timer.elapsed(), kQueryTimeLimitMs - 50);
    EXPECT_LT(timer.elapsed(), 30 * kQueryTimeLimitMs);  // stopped, not run out
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.startsWith("Die Suche dauerte länger als eine Sekunde"))
        << messages.texts().join("|").toStdString();
    // The four "A*" rows and the selection set to 3 above are still there after the stopped query.
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.selectedPosition(), 3);
    // The connection's next query is not stopped by the old deadline.
    messages.clear();
    EXPECT_EQ(fill(ortsdatenMatching("A*")), 4);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PlacesDbTest, MoreThan32767MatchesKeepTheFirstAndSaySo) {
    // kMaxListRows + 3 copies of the Hamburg row, each renamed "Ort i" so that the kept rows can
    // be identified.
    std::vector<test::StoredRow> many(kMaxListRows + 3, test::hamburgRow());
    for (int i = 0; i < int(many.size()); ++i) many[i][0] = QString("Ort %1").arg(i);
    const QString path = placesDb("viele.db");
    test::createPlacesDb(path, "Ortsdaten", many);
    EXPECT_EQ(fill(ortsdatenMatching("*"), path), kMaxListRows);
    // The last kept row is "Ort kMaxListRows - 1", so the first rows in database order are kept
    // and the surplus is dropped.
    EXPECT_EQ(list.row(kMaxListRows - 1).cells[kColName], QString("Ort %1").arg(kMaxListRows - 1));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.contains("32767"))
        << messages.texts().join("|").toStdString();
}

TEST_F(PlacesDbTest, InsertGivesTheKeyTheDatabaseAssigned) {
    PlaceRecord record;
    record.Name = "Neuort";
    record.Normalzeit = 5.5f;
    const ChangeOutcome outcome = runChange(placesDb(), insertPlace(PlaceTable::ortsdaten, record));
    ASSERT_TRUE(outcome.ok());
    // The fixture inserted 11 samples, so the id column, an INTEGER PRIMARY KEY, assigns 12.
    EXPECT_EQ(outcome.insertedId, qint64(test::samplePlaces().size()) + 1);
    const QStringList stored = placesRows().back();
    EXPECT_EQ(stored[0], QString::number(outcome.insertedId));
    EXPECT_EQ(stored[1], "Neuort");
    // Index 9 of the stored row is Normalzeit, since index 0 is the id. 5.5f is written with a
    // point.
    EXPECT_EQ(stored[9], "5.5");  // the one stored form
}

// A change of a row that is no longer there changes nothing and says so; it is never "done".
TEST_F(PlacesDbTest, AChangeThatChangesNoRowIsNoSuccess) {
    PlaceRecord record;
    record.Name = "Neuort";
    const struct {
        const char* name;
        PlaceStatement statement;
        DbStatus status;
    } cases[] = {
        {"update of a missing id", updatePlace(PlaceTable::ortsdaten, record, 9999),
         DbStatus::unchanged},
        {"delete of a missing id", deleteOrtsdaten("9999"), DbStatus::unchanged},
        {"update of a present id", updatePlace(PlaceTable::ortsdaten, record, 1), DbStatus::ok},
        {"a transaction", {"BEGIN IMMEDIATE", {}}, DbStatus::ok},
    };
    for (const auto& c : cases) {
        const ChangeOutcome outcome = runChange(placesDb(), c.statement);
        EXPECT_EQ(outcome.status, c.status) << c.name;
        if (c.status == DbStatus::unchanged) {
            messages.clear();
            // reportFailure turns the unchanged outcome into one German message.
            reportFailure(outcome, messages);
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_TRUE(messages.messages()[0].text.startsWith(
                QString::fromUtf8("Es wurde nichts geändert")));
        }
    }
}

// The empty list's short message keeps the sentence that says what it means in any language:
// the message is recognised as the translated one, not by its English source.
TEST_F(PlacesDbTest, NoRowsMessageKeepsItsExplanationWhenTranslated) {
    // leer.db has the Ortsdaten table but no rows.
    test::createPlacesDb(placesDb("leer.db"), "Ortsdaten", {});
    // Both the short text and the German explanation are mapped. The explanation's %1 must come
    // back filled with the file name.
    const test::TableTranslator english{
        {"kd::PlaceList", "No rows Returned", "No rows returned"},
        {"kd::PlaceList",
         "In der Datenbank „%1“ ist kein Ort gespeichert, der zur Abfrage passt. Geben Sie bitte "
         "einen Ort ein und speichern Sie ihn, oder wählen Sie eine andere Datenbank.",
         "No place in “%1” matches."}};
    // The message is passed in through noRowsReturnedMessage(), which carries the explanation as
    // its detail.
    EXPECT_EQ(fillList(list, placesDb("leer.db"), ortsdatenMatching("*"), noRowsReturnedMessage(),
                       messages),
              0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, "No rows returned");
    EXPECT_EQ(messages.messages().first().detail, "No place in “leer.db” matches.");
}

TEST_F(PlacesDbTest, PathsComeOnlyFromTheProgramFolderAndAPlainFileName) {
    // The separators are normalised before comparing with the fixture's path, because placesDbPath
    // may return native separators.
    EXPECT_EQ(QDir::fromNativeSeparators(placesDbPath("de_welt.db")), placesDb());
    for (const char* bad :
         {"", ".", "..", "../standort.db", "/etc/passwd", "daten/x.db", "..\\x.db"}) {
        EXPECT_TRUE(placesDbPath(QString::fromUtf8(bad)).isEmpty()) << bad;
    }
    // An empty path opens nothing (SQLite would make a temporary database of it).
    EXPECT_EQ(fillList(list, placesDbPath("../standort.db"), ortsdatenMatching("*"), "x", messages),
              0);
    // An empty path is reported as an opening error, like a missing file.
    EXPECT_EQ(messages.texts(), QStringList{"Error opening"});
}

TEST_F(PlacesDbTest, ChooserListingIsTheDbFilesInNameOrder) {
    test::createPlacesDb(placesDb("b.db"), "Ortsdaten", {});
    test::createPlacesDb(placesDb("Alt.db"), "Ortsdaten", {});
    // A text file and a folder whose name ends in .db are placed beside the databases; neither may
    // be listed.
    QFile(placesDb("notiz.txt")).open(QIODevice::WriteOnly);
    QDir(folder()).mkpath("Orte/daten/ordner.db");
    bool found = false;
    EXPECT_EQ(listPlacesDatabases(&found), QStringList({"Alt.db", "b.db", "de_welt.db"}));
    EXPECT_TRUE(found);

    // With the Orte folder gone, the listing is empty and found is false.
    QDir(folder() + "/Orte").removeRecursively();
    EXPECT_TRUE(listPlacesDatabases(&found).isEmpty());
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace kd

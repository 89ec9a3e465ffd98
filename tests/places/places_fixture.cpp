/*
 * Provides helpers for the places tests: sample rows, direct SQLite access for building and
 * reading database files, and the PlacesTest fixture. The SQLite helpers open their own connection
 * through the Db guard on each call, so what they write is on disk before the code under test
 * opens the file. The fixture builds a Standortdaten database holding Hamburg and an Ortsdaten
 * database holding the sample rows in a temporary folder. It then points the program folder there
 * and restores the previous folder when the test ends.
 */
#include "tests/places/places_fixture.h"

#include "base/program_folder.h"

#include <QDir>

#include <sqlite3.h>

namespace kd::test {

void typeInto(PlaceFieldsView& view, const StoredRow& row) {
    // The column constants count from the id, and stored rows start at the name, hence c - 1.
    for (int c = kColName; c < kPlaceColumnCount; ++c) view.setText(c, row[c - 1]);
}

std::vector<StoredRow> samplePlaces() {
    // Order matters: ids 1..11 follow this order, and "A*" must match in it. The names include an
    // apostrophe, a percent sign and brackets, and Kathmandu stores comma decimals.
    return {
        {"Aachen", "50", "46", "N", "6", "5", "E", "Europe/Berlin", "1", "2"},
        {"Berlin", "52", "31", "N", "13", "24", "E", "Europe/Berlin", "1", "2"},
        {"Augsburg", "48", "22", "N", "10", "54", "E", "Europe/Berlin", "1", "2"},
        {"Hamburg", "53", "35", "N", "10", "1", "E", "Europe/Berlin", "1", "2"},
        {"Bad Aibling", "47", "52", "N", "12", "1", "E", "Europe/Berlin", "1", "2"},
        {"Amsterdam", "52", "22", "N", "4", "53", "E", "Europe/Amsterdam", "1", "2"},
        {"Kathmandu", "27", "42", "N", "85", "19", "E", "Asia/Kathmandu", "5,75", "5,75"},
        {"Aue", "50", "35", "N", "12", "42", "E", "Europe/Berlin", "1", "2"},
        {"O'Brien", "40", "0", "N", "80", "0", "W", "America/New_York", "-5", "-4"},
        {"100% Ort", "10", "0", "S", "20", "0", "W", "Etc/GMT+2", "-2", "-2"},
        {"Ort [Test]", "1", "0", "N", "1", "0", "E", "UTC", "0", "0"},
    };
}

StoredRow hamburgRow() {
    return {"Hamburg", "53", "35", "N", "10", "1", "E", "Europe/Berlin", "1", "2"};
}

namespace {
// Closes its connection when it goes out of scope, also when an ASSERT leaves the helper early.
struct Db {
    sqlite3* db = nullptr;
    explicit Db(const QString& path, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    }
    ~Db() { sqlite3_close(db); }
};
}  // namespace

void execSql(const QString& path, const QString& sql) {
    Db db(path);
    char* error = nullptr;
    const int rc = sqlite3_exec(db.db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // A failing ASSERT ends only this helper. It reports SQLite's error and the statement, and the
    // calling test keeps running.
    ASSERT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in " << sql.toStdString();
}

void createPlacesDb(const QString& path, const QString& table, const std::vector<StoredRow>& rows) {
    // Any older file at this path is removed, so CREATE TABLE starts from an empty database.
    QFile::remove(path);
    Db db(path);
    // Syncing is switched off, and all inserts run in one transaction, to keep building files of
    // thousands of rows fast.
    sqlite3_exec(db.db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    // Every column is TEXT except the INTEGER PRIMARY KEY id, which SQLite assigns in insert
    // order.
    const QString create =
        QStringLiteral(
            "CREATE TABLE %1 (id INTEGER PRIMARY KEY, Name TEXT, Breite_Grad TEXT, Breite_Minuten "
            "TEXT, "
            "BreiteNS TEXT, Laenge_Grad TEXT, Laenge_Minuten TEXT, LaengeEW TEXT, Zeitzone TEXT, "
            "Normalzeit TEXT, Sommerzeit TEXT)")
            .arg(table);
    ASSERT_EQ(sqlite3_exec(db.db, create.toUtf8().constData(), nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_exec(db.db, "BEGIN", nullptr, nullptr, nullptr);
    const QByteArray insert =
        QStringLiteral(
            "INSERT INTO %1 (Name, Breite_Grad, Breite_Minuten, BreiteNS, Laenge_Grad, "
            "Laenge_Minuten, "
            "LaengeEW, Zeitzone, Normalzeit, Sommerzeit) VALUES (?,?,?,?,?,?,?,?,?,?)")
            .arg(table)
            .toUtf8();
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.db, insert.constData(), -1, &stmt, nullptr), SQLITE_OK);
    for (const StoredRow& row : rows) {
        for (int i = 0; i < row.size(); ++i) {
            const QByteArray text = row[i].toUtf8();
            // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, since the
            // buffer ends with this loop step.
            sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE);
        // The reset lets the one prepared statement be reused for the next row.
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db.db, "COMMIT", nullptr, nullptr, nullptr);
}

std::vector<QStringList> readTable(const QString& path, const QString& table) {
    std::vector<QStringList> rows;
    // A missing file gives no rows rather than an error.
    if (!QFile::exists(path)) return rows;
    Db db(path, SQLITE_OPEN_READONLY);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = QStringLiteral("SELECT * FROM %1").arg(table).toUtf8();
    if (sqlite3_prepare_v2(db.db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) return rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            // The text is fetched before the byte count, so the count is that of the text form. A
            // NULL cell gives a null pointer and 0 bytes, which reads as an empty string.
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                     sqlite3_column_bytes(stmt, c));
        }
        rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    return rows;
}

// The current program folder is saved before the fixture redirects it to the temporary folder.
PlacesTest::PlacesTest() : savedFolder_(programFolder()) {
    EXPECT_TRUE(dir_.isValid());
    QDir(dir_.path()).mkpath("Orte/daten");
    createPlacesDb(standortDb(), "Standortdaten", {hamburgRow()});
    createPlacesDb(placesDb(), "Ortsdaten", samplePlaces());
    // The program folder is switched only after both files exist. The chosen database is
    // de_welt.db, the file placesDb() names.
    setProgramFolder(dir_.path());
    state.placesDbFile = "de_welt.db";
}

PlacesTest::~PlacesTest() {
    // Restores the saved folder, so later tests see the program folder they had before.
    setProgramFolder(savedFolder_);
}

}  // namespace kd::test

#include "places/places_db.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <array>
#include <chrono>

#include <utility>

namespace kd {
namespace {

bool bindAll(sqlite3_stmt* stmt, const QList<QVariant>& params) {
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& value = params[i];
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
            rc = sqlite3_bind_int64(stmt, i + 1, value.toLongLong());
        } else {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) return false;
    }
    return true;
}

// A blob is no text: it reads as this marker, which no number or place rule takes.
QByteArray blobMarker() {
    return QCoreApplication::translate("kd::PlacesDatabase", "(Binärdaten)").toUtf8();
}

// Room for the decimal text of every integer cell of one row, valid while the row is handed on.
using IntegerTexts = std::array<std::array<char, 20>, kPlaceColumnCount>;

// An integer as SQLite writes it as text: its decimal digits, with a minus sign when negative.
QByteArrayView decimalText(sqlite3_int64 value, std::array<char, 20>& room) {
    // The magnitude as unsigned, so that the smallest integer has one too.
    auto magnitude = static_cast<sqlite3_uint64>(value);
    if (value < 0) magnitude = ~magnitude + 1;
    char* const end = room.data() + room.size();
    char* start = end;
    do {
        *--start = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--start = '-';
    return QByteArrayView(start, end - start);
}

// One cell as UTF-8 text. The value is read straight from the statement: the connection has no
// mutex of its own and is used by one thread only, where SQLite makes no difference between a
// column's value and a protected one. An integer is written here, into the row's own room,
// rather than by SQLite into a buffer it allocates for it; every other kind is SQLite's text.
QByteArrayView cellBytes(sqlite3_value* value, const QByteArray& marker,
                         std::array<char, 20>& integerRoom) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_BLOB:
            return marker;
        case SQLITE_INTEGER:
            return decimalText(sqlite3_value_int64(value), integerRoom);
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            if (!text) return {};
            return QByteArrayView(text, sqlite3_value_bytes(value));
        }
    }
}

// What to tell the user about a file SQLite does not take for a database.
QString notADatabaseText(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    QByteArray head;
    if (file.open(QIODevice::ReadOnly)) head = file.read(48);
    if (head.startsWith("** This file contains an SQLite 2")) {
        return QCoreApplication::translate(
                   "kd::PlacesDatabase",
                   "Die Datei „%1“ ist eine Datenbank im alten SQLite-2-Format. "
                   "Dieses Programm liest nur SQLite-3-Datenbanken.")
            .arg(name);
    }
    return QCoreApplication::translate("kd::PlacesDatabase",
                                       "Die Datei „%1“ ist keine SQLite-Datenbank.")
        .arg(name);
}

// What SQLite's error means for the user and what to do, by its primary result code; its own
// English text goes into the message's detail.
QString sqliteProblemText(int code, const QString& sqliteText, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    auto say = [&](const char* text) {
        return QCoreApplication::translate("kd::PlacesDatabase", text).arg(name);
    };
    switch (code) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return say(QT_TRANSLATE_NOOP(
                "kd::PlacesDatabase",
                "Die Datenbank „%1“ ist gerade von einem anderen Programm gesperrt. "
                "Schließen Sie bitte das andere Programm oder versuchen Sie es gleich noch "
                "einmal."));
        case SQLITE_FULL:
            return say(QT_TRANSLATE_NOOP(
                "kd::PlacesDatabase",
                "Der Datenträger der Datenbank „%1“ ist voll. Geben Sie bitte Platz frei "
                "und versuchen Sie es noch einmal."));
        case SQLITE_CORRUPT:
            return say(QT_TRANSLATE_NOOP(
                "kd::PlacesDatabase",
                "Die Datenbank „%1“ ist beschädigt. Ersetzen Sie sie bitte durch eine "
                "Sicherung oder durch die mit dem Programm gelieferte Datei."));
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return say(QT_TRANSLATE_NOOP(
                "kd::PlacesDatabase",
                "Die Datenbank „%1“ darf nicht geschrieben werden. Prüfen Sie bitte die "
                "Schreibrechte der Datei und ihres Ordners."));
        case SQLITE_CANTOPEN:
            return say(QT_TRANSLATE_NOOP(
                "kd::PlacesDatabase",
                "Die Datenbank „%1“ fehlt oder kann nicht geöffnet werden. Prüfen Sie "
                "bitte, ob die Datei vorhanden und lesbar ist."));
        case SQLITE_IOERR:
            return say(QT_TRANSLATE_NOOP(
                "kd::PlacesDatabase",
                "Die Datenbank „%1“ ließ sich nicht lesen oder schreiben (ein Fehler des "
                "Datenträgers). Prüfen Sie bitte den Datenträger und versuchen Sie es noch "
                "einmal."));
        default:
            break;
    }
    if (sqliteText.contains(QLatin1String("no such table")) ||
        sqliteText.contains(QLatin1String("no such column"))) {
        return say(QT_TRANSLATE_NOOP(
            "kd::PlacesDatabase",
            "Die Datei „%1“ ist keine Orte-Datenbank dieses Programms: Ihr fehlt eine "
            "Tabelle oder Spalte. Wählen Sie bitte eine Datenbank aus dem Ordner Orte."));
    }
    return say(QT_TRANSLATE_NOOP(
        "kd::PlacesDatabase",
        "Die Datenbank „%1“ meldet einen Fehler. Prüfen Sie bitte die Datei oder ersetzen "
        "Sie sie durch die mit dem Programm gelieferte."));
}

// Stops a statement that runs past its deadline (SQLite then reports SQLITE_INTERRUPT).
class QueryDeadline {
  public:
    explicit QueryDeadline(sqlite3* db) : db_(db) {
        sqlite3_progress_handler(db_, kInstructionsPerCheck, &QueryDeadline::check, this);
    }
    ~QueryDeadline() { sqlite3_progress_handler(db_, 0, nullptr, nullptr); }
    QueryDeadline(const QueryDeadline&) = delete;
    QueryDeadline& operator=(const QueryDeadline&) = delete;

  private:
    static constexpr int kInstructionsPerCheck = 10000;
    static int check(void* self) {
        return std::chrono::steady_clock::now() > static_cast<QueryDeadline*>(self)->end_ ? 1 : 0;
    }
    sqlite3* db_;
    std::chrono::steady_clock::time_point end_ =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kQueryTimeLimitMs);
};

}  // namespace

std::optional<PlacesDatabase> PlacesDatabase::open(const QString& path) {
    SqliteConnection connection(path);
    if (!connection.isOpen()) return std::nullopt;
    return PlacesDatabase(path, std::move(connection));
}

PlacesDatabase::PlacesDatabase(QString path, SqliteConnection connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

DbOutcome PlacesDatabase::failure() const {
    DbOutcome outcome;
    outcome.status = DbStatus::failed;
    outcome.path = path_;
    const int code = connection_.errorCode() & 0xff;
    if (code == SQLITE_CANTOPEN) outcome.status = DbStatus::cannotOpen;
    if (code == SQLITE_INTERRUPT) {
        outcome.status = DbStatus::interrupted;
        outcome.error = connection_.errorText();
        return outcome;
    }
    outcome.errorDetail = connection_.errorText();
    outcome.error = code == SQLITE_NOTADB ? notADatabaseText(path_)
                                          : sqliteProblemText(code, connection_.errorText(), path_);
    return outcome;
}

QueryOutcome PlacesDatabase::query(const PlaceStatement& statement, int maxRows,
                                   const RowReceiver& receive) {
    QueryOutcome outcome;
    outcome.path = path_;
    SqliteStatement stmt(connection_, statement.sql);
    if (!stmt.isPrepared() || !bindAll(stmt.get(), statement.params)) {
        static_cast<DbOutcome&>(outcome) = failure();
        return outcome;
    }
    const int columns = std::min(sqlite3_column_count(stmt.get()), int(kPlaceColumnCount));
    const QueryDeadline deadline(connection_.get());
    int rc;
    int rows = 0;
    PlaceCells cells{};
    IntegerTexts integerTexts;
    const QByteArray marker = blobMarker();
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (rows >= maxRows) {
            outcome.truncated = true;
            return outcome;
        }
        for (int c = 0; c < columns; ++c) {
            cells[c] = cellBytes(sqlite3_column_value(stmt.get(), c), marker, integerTexts[c]);
        }
        receive(cells);
        ++rows;
    }
    if (rc != SQLITE_DONE) static_cast<DbOutcome&>(outcome) = failure();
    return outcome;
}

ChangeOutcome PlacesDatabase::change(const PlaceStatement& statement) {
    ChangeOutcome outcome;
    outcome.path = path_;
    SqliteStatement stmt(connection_, statement.sql);
    if (!stmt.isPrepared() || !bindAll(stmt.get(), statement.params)) {
        static_cast<DbOutcome&>(outcome) = failure();
        return outcome;
    }
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        static_cast<DbOutcome&>(outcome) = failure();
        return outcome;
    }
    outcome.insertedId = sqlite3_last_insert_rowid(connection_.get());
    outcome.changedRows = sqlite3_changes(connection_.get());
    // Every change of a row the windows make is to one row: none means the row was no longer
    // there. (Other statements, such as a transaction's, change no row.)
    const QString verb = statement.sql.section(QLatin1Char(' '), 0, 0).toUpper();
    const bool rowChange = verb == QLatin1String("INSERT") || verb == QLatin1String("UPDATE") ||
                           verb == QLatin1String("DELETE");
    if (rowChange && outcome.changedRows != 1) {
        outcome.status = DbStatus::unchanged;
        outcome.error = QCoreApplication::translate(
                            "kd::PlacesDatabase",
                            "Es wurde nichts geändert: Der Ort ist in der Datenbank „%1“ nicht "
                            "mehr vorhanden; ein anderes Programm hat ihn inzwischen geändert oder "
                            "gelöscht. Ihre Eingaben bleiben im Fenster. Schließen Sie bitte das "
                            "Fenster, öffnen Sie es wieder und versuchen Sie es erneut.")
                            .arg(QFileInfo(path_).fileName());
    }
    return outcome;
}

QueryOutcome runQuery(const QString& path, const PlaceStatement& statement, int maxRows,
                      const RowReceiver& receive) {
    auto db = PlacesDatabase::open(path);
    if (!db) return cannotOpenOutcome<QueryOutcome>(path);
    return db->query(statement, maxRows, receive);
}

ChangeOutcome runChange(const QString& path, const PlaceStatement& statement) {
    auto db = PlacesDatabase::open(path);
    if (!db) return cannotOpenOutcome<ChangeOutcome>(path);
    return db->change(statement);
}

void reportFailure(const DbOutcome& outcome, UserMessages& messages) {
    switch (outcome.status) {
        case DbStatus::ok:
            return;
        case DbStatus::cannotOpen:
            messages.inform(kProgramTitle,
                            QCoreApplication::translate("kd::PlacesDatabase", "Error opening"),
                            QCoreApplication::translate(
                                "kd::PlacesDatabase",
                                "Die Datenbank „%1“ fehlt oder kann nicht geöffnet werden.")
                                .arg(outcome.path));
            return;
        case DbStatus::interrupted:
            messages.inform(
                kProgramTitle,
                QCoreApplication::translate("kd::PlacesDatabase",
                                            "Die Suche dauerte länger als eine Sekunde und wurde "
                                            "abgebrochen. Geben Sie bitte einen einfacheren "
                                            "Suchbegriff ein."),
                outcome.error);
            return;
        case DbStatus::failed:
            messages.inform(QCoreApplication::translate("kd::PlacesDatabase", "SQLite Error"),
                            outcome.error, outcome.errorDetail);
            return;
        case DbStatus::unchanged:
            messages.inform(kProgramTitle, outcome.error);
            return;
    }
}

}  // namespace kd

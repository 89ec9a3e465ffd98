#include "places/sqlite_handles.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <utility>

namespace kd {
namespace {
// A second program (or a second window of this one) may hold a write lock for a moment.
constexpr int kBusyTimeoutMs = 2000;
}  // namespace

SqliteConnection::SqliteConnection(const QString& path) {
    if (path.isEmpty()) return;  // SQLite would make a private temporary database of ""
    // Only a regular file is a database: a FIFO, a device or a folder counts as one that cannot
    // be opened (reading a FIFO could wait for ever).
    if (!QFileInfo(path).isFile()) return;
    const QByteArray file = path.toUtf8();
    sqlite3* db = nullptr;
    // Only the user interface thread touches a connection, so it needs no mutex of its own.
    const int rc = sqlite3_open_v2(file.constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);  // SQLite hands out a handle even when opening fails
        return;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    db_ = db;
}

SqliteConnection::~SqliteConnection() {
    close();
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

void SqliteConnection::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

QString SqliteConnection::errorText() const {
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
}

int SqliteConnection::errorCode() const {
    return db_ ? (sqlite3_errcode(db_) & 0xff) : SQLITE_CANTOPEN;
}

SqliteStatement::SqliteStatement(const SqliteConnection& connection, const QString& sql) {
    if (!connection.isOpen()) return;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection.get(), text.constData(), int(text.size()), &stmt_, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

}  // namespace kd

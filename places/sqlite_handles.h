#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace kd {

// Owns one connection of SQLite's C API and closes it when it goes.
class SqliteConnection {
  public:
    // Opens an existing database file for reading and writing. Never creates a file: a missing
    // one leaves the connection closed. A file that cannot be written is opened for reading.
    explicit SqliteConnection(const QString& path);
    ~SqliteConnection();
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    sqlite3* get() const { return db_; }
    QString errorText() const;  // SQLite's text for the last failed call on this connection
    int errorCode() const;      // its primary result code

  private:
    void close();
    sqlite3* db_ = nullptr;
};

// Owns one prepared statement and finalises it when it goes.
class SqliteStatement {
  public:
    SqliteStatement(const SqliteConnection& connection, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool isPrepared() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace kd

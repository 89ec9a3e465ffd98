#pragma once

#include "places/place_row.h"
#include "base/user_messages.h"
#include "places/sqlite_handles.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

namespace kd {

// One statement with its values; every value from outside enters as a bound parameter
// (a QString binds as text, an integer as integer, a null QVariant as NULL).
struct PlaceStatement {
    QString sql;
    QList<QVariant> params;
};

// interrupted: the statement ran longer than kQueryTimeLimitMs and was stopped.
// unchanged: a change ran but changed no row (or more than one), for example because another
// program changed or deleted the row meanwhile.
enum class DbStatus { ok, cannotOpen, failed, interrupted, unchanged };

// The longest a query may run before it is stopped, so that no search holds up the window.
inline constexpr int kQueryTimeLimitMs = 1000;

struct DbOutcome {
    DbStatus status = DbStatus::ok;
    QString path;
    QString error;        // what happened and what to do, in German
    QString errorDetail;  // SQLite's own text, when it said something
    bool ok() const { return status == DbStatus::ok; }
};

struct QueryOutcome : DbOutcome {
    bool truncated = false;  // more rows matched than were asked for
};

struct ChangeOutcome : DbOutcome {
    qint64 insertedId = 0;  // the key the database gave an inserted row
    int changedRows = 0;
};

// The outcome for a file that could not be opened.
template <typename Outcome>
Outcome cannotOpenOutcome(const QString& path) {
    Outcome outcome;
    outcome.status = DbStatus::cannotOpen;
    outcome.path = path;
    return outcome;
}

// Receives one result row as UTF-8 cells (a missing column or NULL is an empty cell); the
// cells are valid only during the call.
using PlaceCells = std::array<QByteArrayView, kPlaceColumnCount>;
using RowReceiver = std::function<void(const PlaceCells& cells)>;

// One open database file. Every access of the program opens the file, runs one statement and
// closes it again (runQuery, runChange); the deletion keeps its connection open while it asks.
class PlacesDatabase {
  public:
    static std::optional<PlacesDatabase> open(const QString& path);

    // Hands over the result rows in the order returned, at most maxRows of them. A query that runs
    // longer than kQueryTimeLimitMs is stopped (status interrupted; some rows may have been
    // handed over).
    QueryOutcome query(const PlaceStatement& statement, int maxRows, const RowReceiver& receive);
    ChangeOutcome change(const PlaceStatement& statement);

  private:
    PlacesDatabase(QString path, SqliteConnection connection);
    DbOutcome failure() const;

    QString path_;
    SqliteConnection connection_;
};

QueryOutcome runQuery(const QString& path, const PlaceStatement& statement, int maxRows,
                      const RowReceiver& receive);
ChangeOutcome runChange(const QString& path, const PlaceStatement& statement);

// "Error opening" for a file that cannot be opened, a German note for a stopped query, the
// failure's text titled "SQLite Error" otherwise; nothing for success.
void reportFailure(const DbOutcome& outcome, UserMessages& messages);

}  // namespace kd
